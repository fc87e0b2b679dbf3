/*
 * Builds the sensor status and analog discretes pages of the FMCS BITE. For the first, small
 * functions turn the raw failure, power and test flags of each unit into one of four Health
 * values, and DrawHealth writes these in a left and a right column. For the second, four sheet
 * functions write names with states, some read from the aircraft systems and others fixed. Nothing
 * here changes aircraft state, and both pages choose their sheet by a number kept per CDU.
 */
#include "cdu/maintenance/bite_page.h"
#include "cdu/maintenance/headings.h"
#include "state/pages/bite_pages.h"
#include "state/panels/transfer.h"
#include "state/perf/ground_tests.h"
#include "state/persistence/options.h"
#include "state/systems/air_conditioning.h"
#include "state/systems/anti_ice.h"
#include "state/systems/bleed_air.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/equipment/fuel.h"
#include "state/systems/equipment/instruments.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/nav_receiver_test.h"
#include "variants/variant_profile.h"

namespace {

// SENSOR STATUS

enum class Health { Ok, Fail, Test, Unknown };
// Indexed by Health, so the texts have to stay in the order of the enumerators.
constexpr EnumArray<Health, const char*> kHealthText{" OK", "FAIL", "TEST", "----"};

Health OkUnless(bool failed) { return failed ? Health::Fail : Health::Ok; }

// To the FMC it is the silent sensor that has failed.
Health SensorHealth(UnitStatus status) {
    // Failed gives dashes and Unpowered gives FAIL, while any other status reads OK.
    return status == UnitStatus::Failed ? Health::Unknown : OkUnless(status == UnitStatus::Unpowered);
}

// Lack of power counts only for a unit that is inoperative: it then shows dashes, while an
// inoperative unit with power shows FAIL. A unit that is not inoperative reads OK whatever its
// power flag says.
Health ComputerHealth(bool inoperative, bool powered) {
    return inoperative && !powered ? Health::Unknown : OkUnless(inoperative);
}

Health VorHealth(Side side) {
    // An invalid signal is tested first, so FAIL wins over a running test.
    if (g_NavInvalid[side]) return Health::Fail;
    // The test type is checked as well, so that an ILS test, which belongs to the MMR line, does
    // not show as a VOR test.
    return g_VorTestTimer[side].Running() && !g_NavTestIsIls[side] ? Health::Test : Health::Ok;
}

Health DmeHealth(Side side) { return SensorHealth(g_NavReceiverStatus[side]); }

Health AdirsHealth(Side side) {
    // A test in either half of the unit, inertial or air data, is enough, and TEST hides a failed
    // or unpowered status for as long as it lasts.
    const bool underTest =
        g_IrsTestPhase[side] != AdiruTestPhase::Idle || g_AirDataTestPhase[side] != AdiruTestPhase::Idle;
    return underTest ? Health::Test : SensorHealth(g_AdiruStatus[side]);
}

Health MmrHealth(Side side) {
    constexpr double kTestShownSeconds = 6.5;
    // TEST shows only during the first 6.5 seconds: in a test of 10 seconds it gives way once less
    // than 3.5 are left. The test has to be longer than 6.5 seconds, as otherwise a timer with
    // nothing left would pass too.
    const bool testBegins = g_IlsTestTimer[side].TicksLeft() >= Seconds(Variant().ilsTestSeconds - kTestShownSeconds);
    if (!g_LocalizerInvalid[side] && g_NavTestIsIls[side] && testBegins) return Health::Test;
    return SensorHealth(g_NavControlStatus[side]);
}

Health DeuHealth(Side side) { return ComputerHealth(g_DeuInoperative[side], g_DeuPowered[side]); }
Health FmcHealth(Side side) { return ComputerHealth(g_FmcInoperative[side], g_FmcPowered[side]); }

// For units that are not fitted in pairs, the right column is left to its default and shows
// dashes.
void DrawHealth(const PageWriter& page, int row, const char* unit, Health left, Health right = Health::Unknown) {
    Write(page, {{row, 0, Small(unit)}, {row, 9, Small(kHealthText[left])}, {row, 19, Small(kHealthText[right])}});
}

// For paired units: the same function is asked once for each side.
void DrawHealth(const PageWriter& page, int row, const char* unit, Health (*healthOf)(Side)) {
    DrawHealth(page, row, unit, healthOf(Side::Left), healthOf(Side::Right));
}

// Each FMC hears the clock of its own side.
void DrawClockHealth(const PageWriter& page, int row) {
    const bool failed = g_ClockUnpowered || g_ClockFailed;
    // A failed or unpowered clock reads FAIL for the left FMC but dashes for the right one. The
    // column of the other side shows dashes in both cases.
    if (g_BiteFmcSide[page.cdu] == Side::Left) return DrawHealth(page, row, "CLOCK", OkUnless(failed));
    DrawHealth(page, row, "CLOCK", Health::Unknown, failed ? Health::Unknown : Health::Ok);
}

void DrawSensorStatus(const PageWriter& page) {
    page.Title(FmcTitle(page.cdu, "SENSOR STATUS"), 1);
    const int sheet = g_SensorStatusPage[page.cdu];
    page.PageNumber(sheet, 2);
    if (sheet == 1) {
        DrawHealth(page, 2, "VOR", VorHealth);
        DrawHealth(page, 3, "DME", DmeHealth);
        DrawHealth(page, 6, "ADIRS", AdirsHealth);
        DrawHealth(page, 7, "MMR", MmrHealth);
        // Either flight control computer being unavailable fails the single DFCS line.
        DrawHealth(page, 8, "DFCS", OkUnless(Any(g_FccUnavailable)));
        DrawHealth(page, 10, "FQIS", OkUnless(g_FqisFailed));
        DrawClockHealth(page, 11);
    } else if (sheet == 2) {
        DrawHealth(page, 4, "ACARS", ComputerHealth(g_AcarsFailed, g_AcarsPowered));
        DrawHealth(page, 6, "CDS DEU", DeuHealth);
        DrawHealth(page, 7, "FMC", FmcHealth);
        page.Left(9, Small("ETI HRS"));
    }
}

// ANALOG DISC

const char* OnOrOff(bool on) { return on ? "ON" : "OFF"; }

// The value is set by its right edge, at the last column unless another is given, so texts of
// different length line up on the right.
void DrawDiscrete(const PageWriter& page, int row, const CduText& name, const CduText& value,
                  int column = PageWriter::kLastColumn) {
    page.Left(row, Small(name));
    page.Right(row, Small(value), column);
}

// The left state ends at leftColumn and the right state at the last column, so leftColumn has to
// leave room for OFF to its right.
void DrawTwinDiscrete(const PageWriter& page, int row, const char* name, const PerSide<bool>& on, int leftColumn) {
    DrawDiscrete(page, row, name, OnOrOff(on[Side::Left]), leftColumn);
    page.Right(row, Small(OnOrOff(on[Side::Right])));
}

void DrawAirDiscretes(const PageWriter& page) {
    constexpr EnumArray<PackFlow, const char*> kFlowText{"--", "LO", "HI"};
    constexpr int kLeftColumn = 16;
    // States that belong to neither side are set between the two columns.
    constexpr int kMiddleColumn = 19;
    Write(page, {{1, 14, Small("LEFT")}, {1, 19, Small("RIGHT")}});
    DrawTwinDiscrete(page, 2, "ECS PACK", g_PackOperating, kLeftColumn);
    DrawDiscrete(page, 3, "ECS PACK H/L", kFlowText[g_PackFlow[Side::Left]], kLeftColumn);
    page.Right(3, Small(kFlowText[g_PackFlow[Side::Right]]));
    DrawDiscrete(page, 4, "ISOL VALVE", g_IsolationValveOpen ? "OP" : "CL", kMiddleColumn);
    DrawTwinDiscrete(page, 5, "COWL A/ICE", g_EngAntiIceOpen, kLeftColumn);
    DrawDiscrete(page, 6, "WING A/ICE", OnOrOff(g_WingAntiIceOpen), kMiddleColumn);
    DrawDiscrete(page, 7, "OLEO SWITCH", OnGround() ? "GRD" : "AIR", kMiddleColumn);
}

void DrawUnitDiscretes(const PageWriter& page) {
    const CduText scales = DegreeSign() + "C/" + DegreeSign() + "F DEFAULT";
    DrawDiscrete(page, 3, "JAA FLT RULES", "DISABLE");
    // This line and the temperature scale on row 9 hang on the same call, so they change together:
    // DISABLE goes with F and ENABLE with C.
    DrawDiscrete(page, 4, "KILOGRAM OPTION", UsesFahrenheit() ? "DISABLE" : "ENABLE");
    DrawDiscrete(page, 5, "MAG/TRUE", "MAG");
    DrawDiscrete(page, 6, "SRCE/DEST IDENT", ChosenFmcName(page.cdu));
    DrawDiscrete(page, 7, "ASPIRATED TAT", "ENABLE");
    DrawDiscrete(page, 9, scales, DegreeSign() + (UsesFahrenheit() ? "F" : "C"));
    DrawDiscrete(page, 10, "PERF CODE", "1");
}

void DrawSourceDiscretes(const PageWriter& page) {
    // Indexed by the transfer switch position, so the order has to follow the Transfer
    // enumerators.
    constexpr EnumArray<Transfer, const char*> kSourceText{"LEFT", "NORMAL", "RIGHT"};
    DrawDiscrete(page, 2, "FMC SOURCE SEL", kSourceText[g_FmcTransferSwitch]);
    DrawDiscrete(page, 4, "MODEL/ENG", "VALID");
    page.Right(6, Small("NO.1 NO.2"));
    DrawTwinDiscrete(page, 7, "ENGINE BLEED", g_EngineBleedAir, 17);
    DrawDiscrete(page, 9, "SEL CONFIG MODE", "DISABLE");
}

// Only the ACARS line depends on an option. The other states are fixed text.
void DrawFeatureDiscretes(const PageWriter& page) {
    DrawDiscrete(page, 2, "VOR INHIBIT", "DISABLE");
    DrawDiscrete(page, 3, "FLIGHT NUMBER", "ENABLE");
    DrawDiscrete(page, 4, "TOGA RW POS UPD", "ENABLE");
    DrawDiscrete(page, 5, "TAKEOFF PROFILE", "ENABLE");
    DrawDiscrete(page, 7, "TAKEOFF SPEEDS", "DISABLE");
    DrawDiscrete(page, 8, "NAVAID SUPPRESS", "ENABLE");
    DrawDiscrete(page, 9, "SEL CRS INHIBIT", "DISABLE");
    DrawDiscrete(page, 10, "ACARS INSTALLED", OnOrOff(g_Options.acars));
}

void DrawAnalogDiscretes(const PageWriter& page) {
    // The order of the functions is the order of the sheets, and the page total is taken from the
    // table, so a sheet is added by adding its function here.
    static constexpr void (*kSheets[])(const PageWriter&) = {DrawAirDiscretes, DrawUnitDiscretes, DrawSourceDiscretes,
                                                             DrawFeatureDiscretes};
    const int sheet = g_AnalogDiscPage[page.cdu];
    page.Title(FmcTitle(page.cdu, "ANALOG DISC"), 2);
    page.PageNumber(sheet, std::ssize(kSheets), kInsetPageNumberColumn);
    // Sheets count from 1 and the table from 0, so sheet 4 calls kSheets[3]. The check comes first
    // so that a number without a sheet draws the title alone and does not index past the table.
    if (IsSheet(sheet, std::ssize(kSheets))) kSheets[sheet - 1](page);
}

} // namespace

std::vector<BitePage> FmcsStatusPages() {
    using enum InitRefPage;
    return {
        {.id = FmcsSensorStatus,
         .texts = {{1, 2, Small("LRU")}, {1, 9, Small("LEFT")}, {1, 19, Small("RIGHT")}},
         .moves = {BackTo(FmcsBite1)},
         .live = DrawSensorStatus},
        {.id = FmcsAnalogDiscretes, .moves = {BackTo(FmcsBite1)}, .live = DrawAnalogDiscretes},
    };
}
