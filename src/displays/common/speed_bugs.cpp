/*
 * Works out from the present state which speeds the airspeed indicators mark, so that indicators
 * which ask here agree with each other. A speed that should not be shown comes back as an empty
 * optional or is left out of the list, and the caller then draws nothing. Nothing is kept between
 * calls. Apart from the NO VSPD flag at the end, drawing is left to the callers.
 */
#include "displays/common/speed_bugs.h"

#include <algorithm>

#include "autoflight/sensors.h"
#include "common/text.h"
#include "displays/common/figures.h"
#include "fmc/perf/reference_speeds.h"
#include "state/autoflight/mcp.h"
#include "state/core/pfd_alerts.h"
#include "state/panels/control_stand.h"
#include "state/panels/engine_display_control.h"
#include "state/perf/approach.h"
#include "state/perf/perf_init.h"
#include "state/perf/takeoff.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"
#include "state/sim/fuel.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/speed_limits.h"

namespace {

constexpr double kFastestMachBugKt = 400;
constexpr int kLowestMarkerKt = 60;

// The flap settings that are bugged at a detent of the lever; 0 is none.
struct BuggedFlaps {
    int takeoff;
    int approach[2];
};
// Indexed by the flap lever, so the rows must stay in the order of FlapDetent. A row with one
// approach setting has 0 for the second, which AddFlapBug skips.
constexpr EnumArray<FlapDetent, BuggedFlaps> kBuggedFlaps{{
    {},
    {1, {1}},
    {1, {1, 2}},
    {1, {1, 5}},
    {5, {1, 10}},
    {5, {5, 15}},
    {15, {15, 25}},
    {},
    {},
}};

// A speed that has a value but has not been entered does not count as set.
bool IsSet(VSpeed speed) { return g_TakeoffSpeed[speed] != kNoValue && g_TakeoffSpeedEntered[speed]; }

void AddFlapBug(std::vector<FlapBug>& bugs, int flaps) {
    if (flaps == 0 || g_GrossWeight.active <= 0) return;
    const double speedKt = FlapManeuverSpeed(g_GrossWeight.active, flaps);
    // Drops a bug that would crowd the VREF bug: with VREF at 140, a flap speed of 144 is left out
    // and 145 is kept. Without a selected VREF there is nothing to crowd.
    if (g_SelectedVref == kNoValue || speedKt > g_SelectedVref + kFlapBugAboveVrefKt) {
        bugs.push_back({std::to_string(flaps), speedKt});
    }
}

std::string SpeedText(double speedKt) { return speedKt == kNoValue ? "---" : Format("%.0f", speedKt); }

std::string WeightText(double weightKg) {
    // 60000 kg reads 60.0, or 132.3 when pounds are chosen.
    return weightKg <= 0 ? "---" : Format("%.1f", weightKg / 1000 / (UsesPounds() ? kKgPerLb : 1));
}

} // namespace

std::optional<double> SelectedSpeedBug() {
    if (All(g_FccUnavailable)) return std::nullopt;
    if (g_McpSpeedIsIas) return g_McpSpeed;
    // In Mach mode the selected speed is held in thousandths, so 780 means Mach 0.78. It is
    // converted to knots for the scale and held at 400 at most.
    return std::min(kFastestMachBugKt, MachToCas(g_McpSpeed / 1000.0, AirAtTrueAltitude()));
}

std::optional<double> TakeoffRollBug() {
    // The minimum manoeuvre bar option takes this bug away, even when the speed bug option is on.
    return BugIf(g_Options.speedBug && !g_MinManeuverBarEnabled, g_Options.speedBugAt100 ? 100 : 80);
}

std::optional<double> MarkerBug() {
    const bool selected = IsOneOf(g_SpdRefSelector, SpdRefPosition::Marker, SpdRefPosition::Set);
    return BugIf(selected && g_SpeedRefMarker >= kLowestMarkerKt, g_SpeedRefMarker);
}

std::optional<double> V2Plus15Bug() {
    return BugIf(g_V2BugEnabled && IsSet(VSpeed::V2), g_TakeoffSpeed[VSpeed::V2] + 15);
}

bool TakeoffSpeedsSet() { return IsSet(VSpeed::V1) && IsSet(VSpeed::Vr); }

std::vector<FlapBug> FlapManeuverBugs(double altitudeFt) {
    if (!AnyAirDataValid()) return {};
    std::vector<FlapBug> bugs;
    const BuggedFlaps& bugged = kBuggedFlaps[g_FlapLever];
    // The schedule flag picks the column of the table: up to two approach settings, or the single
    // takeoff setting.
    if (g_FlapBugSchedule) {
        for (int flaps : bugged.approach) AddFlapBug(bugs, flaps);
    } else {
        AddFlapBug(bugs, bugged.takeoff);
    }
    // The flaps-up bug comes from weight and altitude alone, so it appears at every lever position
    // and is not compared with VREF.
    if (g_GrossWeight.active != kNoValue && altitudeFt < kFlapsUpBugBelowFt) {
        bugs.push_back({"UP", FlapsUpManeuverSpeed(g_GrossWeight.active)});
    }
    return bugs;
}

bool StickShakerBarShown() { return !OnGround() && g_AirborneSpeedBars && g_StickShakerSpeed != kNoSpeedLimit; }

bool MinManeuverBarShown() {
    // Needs the stick shaker bar as well, because the airspeed dial starts the amber arc where the
    // red one ends.
    return StickShakerBarShown() && g_MinManeuverBarEnabled && g_MinManeuverSpeed != kNoSpeedLimit;
}

std::optional<Pen> SpeedReadoutOutline(const FlightDisplay& display, double amberWidth) {
    const bool slow = !OnGround() && g_MinManeuverSpeed > 0 && display.air.airspeedKt < g_MinManeuverSpeed;
    if (!slow) return display.colors.white;
    // Lit for six ticks and dark for six: 30 ticks left gives 6 and is lit, 29 gives 5 and is
    // dark. Once the countdown is idle the outline stays amber.
    if (!g_LowSpeedFlashCountdown.Idle() && g_LowSpeedFlashCountdown.TicksLeft() % 12 < 6) return std::nullopt;
    return Pen{display.colors.amber, amberWidth};
}

std::optional<SpeedReferenceEntry> PendingSpeedReference() {
    using Entry = SpeedReferenceEntry;
    if (!g_SpdRefEntryActive) return std::nullopt;
    switch (g_SpdRefSelector) {
        case SpdRefPosition::V1: return Entry{"V1", SpeedText(g_TakeoffSpeed[VSpeed::V1]), OnGround()};
        case SpdRefPosition::Vr: return Entry{"VR", SpeedText(g_TakeoffSpeed[VSpeed::Vr]), OnGround()};
        case SpdRefPosition::Weight: return Entry{"WT", WeightText(g_GrossWeight.active)};
        case SpdRefPosition::Vref: return Entry{"VREF", SpeedText(g_SelectedVref), !OnGround()};
        case SpdRefPosition::Marker: return Entry{"BUG5", SpeedText(g_SpeedRefMarker)};
        // These two positions have no value of their own to set, so no readout is given even while
        // an entry is active.
        case SpdRefPosition::Auto:
        case SpdRefPosition::Set: break;
    }
    return std::nullopt;
}

void DrawNoVSpeedsFlag(const FlightDisplay& display, Point top, double textSize) {
    DrawTextColumn(display.canvas, {"NO", "V", "S", "P", "D"}, top, 11, {textSize, display.colors.amber});
}
