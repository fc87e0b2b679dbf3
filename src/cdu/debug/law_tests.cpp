/*
 * Draws and works the law test pages from tables. A LawPage row holds a title, the values beside
 * the line select keys, and two optional hooks for what a table line cannot express. BuildLawTest
 * draws a row and OnLawTestKey applies a key to it; the pitch and roll functions at the end supply
 * the table and two globals, the test shown and the test running. The lines point at the live
 * state, so an entry writes straight into it, with no copy to commit.
 */
#include <span>

#include "cdu/debug/debug_page.h"
#include "nav/air_data.h"
#include "nav/geodesy.h"
#include "state/autoflight/flight_history.h"
#include "state/autoflight/law_gains.h"
#include "state/pages/debug_pages.h"
#include "state/route/fix_info.h"
#include "state/sim/flight.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

using enum CduKey;

namespace {

// What stands beside a key, and what the key enters, which need not be the same.
struct LawLine {
    CduKey key;
    const char* label;
    int decimals;
    const double* shown;
    // Null makes the line read-only: OnLawTestKey then takes no entry for its key.
    double* entered;
};

constexpr LawLine Gain(CduKey key, const char* label, int decimals, double& value) {
    return {key, label, decimals, &value, &value};
}

constexpr LawLine Reading(CduKey key, const char* label, int decimals, const double& value) {
    return {key, label, decimals, &value, nullptr};
}

// A row with just a title and a column is complete: it has no lines to draw, and null hooks are
// skipped.
struct LawPage {
    const char* title;
    int titleColumn;
    std::span<const LawLine> lines = {};
    void (*drawMore)(const PageWriter& page) = nullptr;
    void (*onOtherKey)(const LineSelect& select) = nullptr;
};

constexpr LawLine kHoldPitch[] = {
    Gain(L2, "K_Pd", 5, g_PathGains.pitchRate), Gain(L3, "K_Pp", 5, g_PathGains.error),
    Gain(L4, "K_Pi", 5, g_PathGains.integral),  Gain(R1, "CMD", 3, g_DebugEntries.pitchCommand),
    Reading(R2, "Slope", 3, g_FlightPathAngle),
};

// The figure is computed at each drawing, so there is no variable for a LawLine to point to.
void DrawVerticalSpeed(const PageWriter& page) { page.Line(R3, "VS", FormatFigure("%.0f", VerticalSpeedFpm())); }

constexpr LawLine kCatchPitchSpeed[] = {
    Gain(L2, "TargetSPD", 3, g_DebugEntries.targetSpeed),    Gain(R1, "K_PVpd", 5, g_SpeedOnElevatorGains.pitchRate),
    Gain(R2, "K_PVpp", 5, g_SpeedOnElevatorGains.pathAngle), Gain(R3, "K_PVpi", 5, g_SpeedOnElevatorGains.pathIntegral),
    Gain(R4, "K_PVvp", 5, g_SpeedOnElevatorGains.error),     Gain(R5, "K_PVvd", 5, g_SpeedOnElevatorGains.acceleration),
    Gain(R6, "K_PVvi", 5, g_SpeedOnElevatorGains.integral),
};

void DrawSpeedTargets(const PageWriter& page) {
    page.Line(L3, "SpeedType", g_DebugEntries.targetSpeedIsIas ? "IAS" : "MACH");
    page.Line(L4, "Condition", Format("%d", g_DebugEntries.condition));
    page.Line(L5, "TargetAlitude", Format("%d", g_DebugEntries.targetAltitudeFt));
}

void SwitchSpeedKind() {
    bool& isIas = g_DebugEntries.targetSpeedIsIas;
    double& speed = g_DebugEntries.targetSpeed;
    // Flipped first, because the conversion goes by the new kind. From Mach 0.78, isIas becomes
    // true and MachToCas gives the airspeed that matches 0.78 in the present air, so the target
    // stays the same speed.
    isIas = !isIas;
    speed = isIas ? MachToCas(speed, AmbientAir()) : CasToMach(speed, AmbientAir());
}

void OnSpeedTargetKey(const LineSelect& select) {
    if (select.key == L3) SwitchSpeedKind();
    if (select.key == L4) g_DebugEntries.condition = TakeAnyInteger(select);
    if (select.key == L5) g_DebugEntries.targetAltitudeFt = TakeAnyInteger(select);
}

constexpr LawLine kGsHold[] = {
    {L2, "K_Pd", 5, &g_PathGains.pitchRate, &g_GlideslopeGains.deltaAltitude},
    {L3, "K_Pp", 5, &g_PathGains.error, &g_GlideslopeGains.deviation},
    Gain(L4, "K_Pi", 5, g_PathGains.integral),
    Reading(R1, "Delta Alt", 0, g_GlideslopeGains.deltaAltitude),
    Reading(R2, "Slope", 3, g_FlightPathAngle),
    Reading(R3, "K_TargetPitch", 3, g_FlightPathLawTarget),
};

constexpr LawLine kAltitudeHold[] = {
    Gain(L2, "K_PHpp", 6, g_AltitudeGains.pathAngle),     Gain(L3, "K_PHpd", 6, g_AltitudeGains.pitchRate),
    Gain(L4, "K_PHhp", 6, g_AltitudeGains.error),         Gain(L5, "K_PHhi", 6, g_AltitudeGains.integral),
    Gain(R1, "K_PHhd", 6, g_AltitudeGains.verticalSpeed),
};

// Looked up by PitchLawTest, so the rows must keep the order of its enumerators.
constexpr EnumArray<PitchLawTest, LawPage> kPitchPages{{
    {"", 0},
    {"HoldPitch TEST", 3, kHoldPitch, DrawVerticalSpeed},
    {"CatchPitchSpeed TEST", 3, kCatchPitchSpeed, DrawSpeedTargets, OnSpeedTargetKey},
    {"GSHold TEST", 3, kGsHold},
    {"VNAVpath TEST", 3},
    {"AltitudeHold TEST", 3, kAltitudeHold},
    {"VSHold TEST", 2},
    {"CWS_P TEST", 2},
}};

constexpr LawLine kHoldHeading[] = {
    Gain(L2, "K_Hbd", 2, g_RollGains.rollRate),     Gain(L3, "K_Hbp", 2, g_RollGains.bankError),
    Gain(L4, "K_Hhp", 2, g_RollGains.headingError), Gain(L5, "K_Hhd", 2, g_RollGains.turnRate),
    Gain(R1, "K_Hhi", 2, g_RollGains.headingTrend), Reading(R2, "Plane_Heading", 2, g_IrsHeading),
};

constexpr LawLine kHoldTrack[] = {Gain(L2, "K_Tp", 2, g_RollGains.course)};
constexpr LawLine kDmeArc[] = {Gain(L2, "K_Parc", 1, g_RollGains.arc), Gain(L3, "DME", 1, g_DebugEntries.dmeNm)};

// The arc is flown around the fix of the first FIX INFO page.
void DrawArcDistance(const PageWriter& page) {
    const LatLon centre = g_FixInfo.front().position;
    page.Label(L4, "NOW");
    // Unless both positions are valid, NOW stands without a figure.
    if (IsValidPosition(centre) && IsValidPosition(g_PresentPosition)) {
        page.Data(L4, Format("%.3f", GreatCircleDistanceNm(centre, g_PresentPosition)));
    }
}

constexpr EnumArray<RollLawTest, LawPage> kRollPages{{
    {"", 0},
    {"HoldBank TEST", 0},
    {"HoldHeading TEST", 0, kHoldHeading},
    {"HoldLOC TEST", 0},
    {"HoldTrack TEST", 0, kHoldTrack},
    {"CWS_R TEST", 0},
    {"FLIGHT DIRECT TO TEST", 0},
    {"DME ARC TEST", 0, kDmeArc, DrawArcDistance},
}};

void BuildLawTest(const PageWriter& page, const LawPage& law, bool running) {
    page.Title(law.title, law.titleColumn);
    page.Data(L1, TestSwitchText(running));
    page.Data(L6, "<INDEX");
    for (const LawLine& line : law.lines) {
        // The format is itself formatted first: with 5 decimals it becomes "%.5f", which then
        // takes the value.
        page.Line(line.key, line.label, FormatFigure(Format("%%.%df", line.decimals).c_str(), *line.shown));
    }
    if (law.drawMore) law.drawMore(page);
}

template <typename Test>
void OnLawTestKey(const LineSelect& select, const EnumArray<Test, LawPage>& pages, Test shown, Test& running) {
    // L1 stops the test of this page if it is running and otherwise starts it. Another test that
    // was running gives way at once, since running holds a single value.
    if (select.key == L1) running = running == shown ? Test::None : shown;
    // Leaves running alone, so a test goes on after its page is left.
    if (select.key == L6) select.Show(DebugPage::AutopilotTest);
    for (const LawLine& line : pages[shown].lines) {
        if (line.key == select.key && line.entered) *line.entered = TakeAnyNumber(select);
    }
    // Gets every key, those handled above included, so the hook must pick out its own.
    if (pages[shown].onOtherKey) pages[shown].onOtherKey(select);
}

} // namespace

void BuildPitchLawTest(const PageWriter& page) {
    BuildLawTest(page, kPitchPages[g_PitchTestMode], g_PitchTestActive == g_PitchTestMode);
}

void OnPitchLawTestKey(const LineSelect& select) {
    OnLawTestKey(select, kPitchPages, g_PitchTestMode, g_PitchTestActive);
}

void BuildRollLawTest(const PageWriter& page) {
    BuildLawTest(page, kRollPages[g_RollTestMode], g_RollTestActive == g_RollTestMode);
}

void OnRollLawTestKey(const LineSelect& select) { OnLawTestKey(select, kRollPages, g_RollTestMode, g_RollTestActive); }
