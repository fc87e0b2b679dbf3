/*
 * Builds the IR and ADR ground test pages and runs their start, stop and leave keys. The page on
 * show decides which of the two tests a key works on, and the unit chosen earlier on that CDU
 * decides which countdowns it touches. Starting a test only starts countdowns; the test phases are
 * read from shared state, and while a phase says so the live pages show fixed test figures in
 * place of the aircraft's values. All five pages share the same prompts, whose conditions are
 * worked out from speed, IRS state and countdowns.
 */
#include <algorithm>
#include <cmath>

#include "airframe/flight_mechanics.h"
#include "cdu/fields.h"
#include "cdu/maintenance/bite_page.h"
#include "cdu/maintenance/headings.h"
#include "nav/geodesy.h"
#include "outputs/sounds.h"
#include "state/core/aircraft_position.h"
#include "state/nav/wind.h"
#include "state/pages/bite_pages.h"
#include "state/pages/bite_tests.h"
#include "state/perf/ground_tests.h"
#include "state/sim/flight.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

using enum CduKey;

namespace {

// Each test outlasts the time after which its first page asks for the data to be checked, by five
// seconds: 15 against 10, and 12 against 7.
constexpr int kInertialTestTicks = Seconds(15);
constexpr int kAirDataTestTicks = Seconds(12);
constexpr double kTestBelowKt = 20;
constexpr double kAirDataIntroBelowKt = 30;
constexpr double kNoTotalAirTemperature = -100; // as the simulator gives it

bool IsChosen(Side cdu, Side unit) {
    // Both matches either side, so the loops over the two units need no case of their own for it.
    return IsOneOf(g_BiteAdirsUnit[cdu], unit == Side::Left ? AdirsUnit::Left : AdirsUnit::Right, AdirsUnit::Both);
}

bool AnyChosen(Side cdu, auto condition) {
    return std::ranges::any_of(kSides, [&](Side unit) { return IsChosen(cdu, unit) && condition(unit); });
}

bool OnAirDataTest(Side cdu) {
    return IsOneOf(ShownPage(cdu), InitRefPage::AdrGroundTest1, InitRefPage::AdrGroundTest2);
}

Countdown& TestCountdown(Side cdu, Side unit) {
    // Countdowns belong to the units, not to the CDUs, so a test started on one CDU also counts as
    // running on the other. The choice rests on the page shown, so this holds only while a test
    // page is up.
    return OnAirDataTest(cdu) ? g_AdrGroundTestCountdown[unit] : g_IrGroundTestCountdown[unit];
}

bool TestAvailable(Side cdu) {
    // The first ADR page has a looser speed limit than the rest: at 25 kt it still offers the
    // test, while the second page shows it as inoperative.
    if (ShownPage(cdu) == InitRefPage::AdrGroundTest1) return GroundSpeedKt() < kAirDataIntroBelowKt;
    const auto notInAttitude = [](Side unit) { return g_IrsState[unit] != IrsState::Attitude; };
    // For the inertial test one chosen unit outside attitude mode is enough, even if the other is
    // in it.
    return GroundSpeedKt() < kTestBelowKt && (OnAirDataTest(cdu) || AnyChosen(cdu, notInAttitude));
}

bool TestRuns(Side cdu) {
    // One running unit is enough, so with both chosen the pages offer STOP until neither runs.
    return AnyChosen(cdu, [cdu](Side unit) { return TestCountdown(cdu, unit).Running(); });
}

// Exactly one of these three conditions holds at a time, so TEST INOP, START and STOP never appear
// together.
bool TestInoperative(Side cdu) { return !TestAvailable(cdu); }
bool CanStart(Side cdu) { return TestAvailable(cdu) && !TestRuns(cdu); }
bool CanStop(Side cdu) { return TestAvailable(cdu) && TestRuns(cdu); }

void StartTest(const LineSelect& select) {
    const int ticks = OnAirDataTest(select.cdu) ? kAirDataTestTicks : kInertialTestTicks;
    for (Side unit : kSides) {
        // A unit that is off is passed over. If no chosen unit is on, nothing starts and the START
        // prompt stays.
        if (IsChosen(select.cdu, unit) && g_IrsState[unit] != IrsState::Off)
            TestCountdown(select.cdu, unit).Start(ticks);
    }
}

void StopTest(const LineSelect& select) {
    for (Side unit : kSides) {
        if (IsChosen(select.cdu, unit)) TestCountdown(select.cdu, unit).Stop();
    }
    // The overspeed sound is stopped only while an air data unit is in its starting phase. Later
    // in the test, or on the inertial pages, the key leaves it alone.
    const bool clacking =
        IsOneOf(AdiruTestPhase::Starting, g_AirDataTestPhase[Side::Left], g_AirDataTestPhase[Side::Right]);
    if (OnAirDataTest(select.cdu) && clacking) StopSound(Sound::Overspeed);
}

void LeaveTest(const LineSelect& select) {
    // Back to where the test was chosen: both units come from the ADIRS index, a single one from
    // its ground test menu. A running test is not stopped by leaving.
    select.Show(g_BiteAdirsUnit[select.cdu] == AdirsUnit::Both ? InitRefPage::AdirsIndex
                                                               : InitRefPage::AdirsGroundTest);
}

std::vector<BiteMove> TestMoves() {
    // The inoperative row has neither page nor action, so its key does nothing. INDEX has no
    // condition and works during a test too.
    return {While(TestInoperative, {L5, " TEST INOP"}),
            While(CanStart, {L5, "<TEST START", kStay, StartTest}),
            While(CanStop, {R5, "TEST STOP>", kStay, StopTest}),
            {L6, "<INDEX", kStay, LeaveTest}};
}

// With both units chosen, the page follows the left one.
bool ShowsTestValues(Side cdu, const PerSide<AdiruTestPhase>& phases) {
    return phases[g_BiteAdirsUnit[cdu] == AdirsUnit::Right ? Side::Right : Side::Left] == AdiruTestPhase::ValuesShown;
}

std::string WholeFigure(double value) { return FormatFigure("%.0f", value); }

// The figure is written over "000", so that a short one keeps its leading zeros: 5 reads "005", -5 "0-5".
std::string OverZeros(const std::string& figure) {
    constexpr std::size_t kCells = 3;
    // The min keeps the unsigned subtraction from wrapping round: a figure of four characters gets
    // no zeros instead of a huge number of them.
    return std::string(kCells - std::min(kCells, figure.size()), '0') + figure;
}
std::string DirectionFigure(double degrees) { return OverZeros(WholeFigure(degrees)); }

// The unit follows the figure, which ends in that column.
void DrawReading(const PageWriter& page, int row, const char* label, int column, const std::string& figure,
                 const CduText& unit) {
    page.Left(row, label);
    page.Right(row, figure, column);
    page.Left(row, unit, column + 1);
}

void DrawAttitude(const PageWriter& page) {
    const bool test = ShowsTestValues(page.cdu, g_IrsTestPhase);
    const auto angle = [&](int row, const char* label, double testDeg, double liveDeg) {
        DrawReading(page, row, label, 14, WholeFigure(test ? testDeg : liveDeg), DegreeSign());
    };
    // The sources count nose down and left bank as positive; the minus signs make nose up and
    // right bank positive, as the test figures 5 and 45 are.
    angle(4, "PITCH ANG", 5, -IndicatorPitchDownDeg());
    // The simulator gives the bank as 0 to 360; taken as it comes, a small bank to the right would read -350.
    angle(5, "ROLL ANG", 45, -IndicatorBankLeftDeg());
    angle(6, "TRU HDG", 10, TrueHeadingDeg());
    angle(7, "TRK ANG", 0, g_DriftAngle);
    angle(8, "MAG HDG", 15, MagneticHeadingDeg());
}

std::string DriftFigure() {
    if (!IsValidPosition(g_IrsMixedPosition)) return "---";
    // The figure is the course between the mixed IRS position and the aircraft's own, in three
    // digits: 45 degrees reads "045". Without a valid IRS position there is no course to work out,
    // hence the dashes.
    return DirectionFigure(InitialCourse(g_IrsMixedPosition, g_AircraftPosition));
}

void DrawPosition(const PageWriter& page, bool test) {
    const auto coordinate = [&](int row, const char* label, char letter, double degrees) {
        // An invalid position leaves the label without a figure, except in the test, whose figure
        // does not need one.
        if (!test && !IsValidPosition(g_IrsMixedPosition)) return page.Left(row, label);
        // The letter stands in column 13, or just before a longitude of three figures rather than over its first.
        DrawReading(page, row, label, 17, test ? "N22.5" : Format("%c%4.1f", letter, std::abs(degrees)), DegreeSign());
    };
    coordinate(7, "PPOS LAT", g_AircraftPosition.lat >= 0 ? 'N' : 'S', g_IrsMixedPosition.lat);
    coordinate(8, "PPOS LONG", g_AircraftPosition.lon >= 0 ? 'E' : 'W', g_IrsMixedPosition.lon);
}

void DrawNavigation(const PageWriter& page) {
    const bool test = ShowsTestValues(page.cdu, g_IrsTestPhase);
    const double windDeg = test ? 30 : WindDirectionTrueDeg() - MagneticVariationDeg();
    DrawReading(page, 3, "GND  SPD", 15, WholeFigure(test ? 200 : GroundSpeedKt()), Small("KT"));
    DrawReading(page, 4, "DRIFT ANG", 15, test ? "-10" : DriftFigure(), DegreeSign());
    DrawReading(page, 5, "WIND SPD", 15, WholeFigure(test ? 100 : WindSpeedKt()), Small("KT"));
    DrawReading(page, 6, "WIND DIR TRU", 15, DirectionFigure(windDeg), DegreeSign());
    DrawPosition(page, test);
}

std::string TotalAirTemperatureFigure(bool test) {
    // The raw simulator value is compared, before any conversion, and ahead of the test figure:
    // without a temperature even a test shows dashes.
    if (Sim(Token::TotalAirTemperature).value == kNoTotalAirTemperature) return "--.-";
    return test ? "35" : FormatFigure("%.1f", TotalAirTemperatureC());
}

void DrawAirData(const PageWriter& page) {
    const bool test = ShowsTestValues(page.cdu, g_AirDataTestPhase);
    const CduText celsius = TemperatureUnit(TemperatureScale::Celsius);
    // True airspeed is Mach times the speed of sound in the outside air. The test figures agree
    // with this: at 31.2 degrees sound travels at about 680 kt, and 0.25 of that is 170.
    const double trueAirspeedKt = Mach() * SoundSpeedKt(OutsideAirTemperatureC());
    DrawReading(page, 3, "ALT", 13, WholeFigure(test ? 10000 : BaroAltitudeFt()), Small("FT"));
    DrawReading(page, 4, "ALT RATE", 13, WholeFigure(test ? 0 : VerticalSpeedFpm()), Small("FT/MIN"));
    DrawReading(page, 5, "MACH", 13, Format("%.2f", test ? 0.25 : Mach()), "");
    DrawReading(page, 6, "CAS", 13, WholeFigure(test ? 137 : AirspeedKt()), Small("KT"));
    DrawReading(page, 7, "SAT", 13, FormatFigure("%.1f", test ? 31.2 : OutsideAirTemperatureC()), celsius);
    DrawReading(page, 8, "TAT", 13, TotalAirTemperatureFigure(test), celsius);
    DrawReading(page, 9, "TAS", 13, WholeFigure(test ? 170 : trueAirspeedKt), Small("KT"));
}

void DrawTestHeading(const PageWriter& page) {
    DrawAdirsTitle(page);
    page.Left(1, OnAirDataTest(page.cdu) ? "ADR GROUND TEST" : "IR GROUND TEST", 5);
}

} // namespace

std::vector<BitePage> AdirsTestPages() {
    using enum InitRefPage;
    // The first page of each test holds only instructions. The later ones have a live part, which
    // switches between test and aircraft values by itself.
    return {
        {.id = IrGroundTest1,
         .heading = DrawTestHeading,
         .texts = {EndingAt(1, 23, Small("1/3")),
                   {3, 0, "0SEC-2SEC MSU LIGHTS"},
                   {4, 0, "2SEC-10SEC FAIL ALL DATA"},
                   {5, 0, "AFTER 10SEC CHECK DATA"},
                   {6, 0, "ON INSTRUMENT AND ISDU"}},
         .moves = TestMoves()},
        {.id = IrGroundTest2,
         .heading = DrawTestHeading,
         .texts = {EndingAt(0, 23, Small("2/3")), {3, 0, "YAW RATE"}, {3, 13, "MAX RIGHT"}},
         .moves = TestMoves(),
         .live = DrawAttitude},
        {.id = IrGroundTest3,
         .heading = DrawTestHeading,
         .texts = {EndingAt(0, 23, Small("3/3"))},
         .moves = TestMoves(),
         .live = DrawNavigation},
        {.id = AdrGroundTest1,
         .heading = DrawTestHeading,
         .texts = {EndingAt(0, 23, Small("1/2")),
                   {3, 0, "0SEC-2SEC OVERSPEED WARN"},
                   {4, 0, "2SEC-7SEC FAIL ALL DATA"},
                   {5, 0, "AFTER 7SEC CHECK DATA ON"},
                   {6, 0, "INSTRUMENT"}},
         .moves = TestMoves()},
        {.id = AdrGroundTest2,
         .heading = DrawTestHeading,
         .texts = {EndingAt(0, 23, Small("2/2"))},
         .moves = TestMoves(),
         .live = DrawAirData},
    };
}
