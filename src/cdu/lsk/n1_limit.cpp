/*
 * Sets the thrust limits, with one set of keys for takeoff and another for flight. The takeoff
 * keys choose the thrust and enter the assumed and outside temperatures, and from these a climb
 * derate is worked out that the crew can still override on the right side. The in-flight keys
 * select a limit mode or toggle a climb derate. The selections are shared globals, which the
 * helpers read directly, so they must be stored before a helper that depends on them is called.
 */
#include <algorithm>

#include "cdu/double_entry.h"
#include "cdu/entries.h"
#include "cdu/lsk/takeoff_entries.h"
#include "cdu/pages/takeoff_thrust.h"
#include "cdu/tables/preflight_pages.h"
#include "common/interpolation.h"
#include "fmc/perf/n1_limits.h"
#include "nav/air_data.h"

using enum CduKey;

namespace {

constexpr double kN1PerDerate = 3; // percent, of takeoff and climb alike
constexpr Limits kAssumedTemperatureC{-50, 73};
constexpr Limits kOatC{-50, 99};

double DeratedTakeoffN1() {
    Air air = AmbientAir();
    // An entered temperature takes the place of the measured one; kNoTemperature means none was
    // entered.
    if (g_TakeoffOat > kNoTemperature) air.temperatureC = g_TakeoffOat;
    const double fullN1 = FullTakeoffN1Limit(Side::Left, AirspeedKt(), air);
    if (g_TakeoffThrustSelection == TakeoffThrust::Derate1) return fullN1 - kN1PerDerate;
    return g_TakeoffThrustSelection == TakeoffThrust::Derate2 ? fullN1 - 2 * kN1PerDerate : fullN1;
}

// The highest climb thrust that does not move the levers forward at the thrust reduction.
ClimbThrust ClimbThrustBelowTakeoff(double derateN1) {
    // With a climb limit of 95 and a derate of 3, a takeoff N1 of 91 is below 92 and gives
    // Derate2, 93 gives Derate1, and 95 gives Full.
    const double takeoffN1 = DeratedTakeoffN1();
    const double climbN1 = ClimbN1Limit(AirspeedKt(), AmbientAir());
    if (takeoffN1 < climbN1 - derateN1) return ClimbThrust::Derate2;
    return takeoffN1 < climbN1 ? ClimbThrust::Derate1 : ClimbThrust::Full;
}

ClimbThrust ClimbThrustAfter(TakeoffThrust thrust) {
    switch (thrust) {
        case TakeoffThrust::Full: return ClimbThrustBelowTakeoff(kN1PerDerate);
        // Never less than the first climb derate after the first takeoff derate. std::max relies
        // on the enumerators being declared in order of rising derate.
        case TakeoffThrust::Derate1: return std::max(ClimbThrust::Derate1, ClimbThrustBelowTakeoff(kN1PerDerate));
        case TakeoffThrust::Derate2: return ClimbThrust::Derate2;
        default: return ClimbThrust::Full;
    }
}

void SelectTakeoffThrust(const LineSelect& select, TakeoffThrust thrust) {
    if (thrust == TakeoffThrust::Bump && !g_Options.engineBump) return;
    // Stored before ClimbThrustAfter is called, because DeratedTakeoffN1 reads it from there; the
    // other way round, the climb thrust would follow the old selection.
    g_TakeoffThrustSelection = thrust;
    g_ClimbThrustSelection = ClimbThrustAfter(thrust);
    DeleteTakeoffSpeeds(select);
}

// Only ever raises the derate, so a deeper one already chosen stays. Above 10000 ft the climb
// derate shrinks in a straight line and reaches zero at kDerateEndsFt. Without an entered outside
// temperature nothing changes.
void RaiseClimbDerate() {
    static constexpr CurvePoint kDerateN1ByAltitude[] = {{10000, kN1PerDerate}, {kDerateEndsFt, 0}};
    if (g_TakeoffOat <= kNoTemperature) return;
    const ClimbThrust needed = ClimbThrustBelowTakeoff(Interpolate(kDerateN1ByAltitude, AltitudeFt()));
    g_ClimbThrustSelection = std::max(g_ClimbThrustSelection, needed);
}

std::optional<double> ParseTemperature(std::string_view text, Limits limitsC) {
    return ParseTemperatureC(text, TemperatureKind::Absolute, limitsC, CrewsTemperatureScale());
}

// Being in range is not enough: the value must also be allowed at the present altitude and outside
// temperature.
std::optional<double> ParseAssumedTemperature(std::string_view text) {
    const auto assumedC = ParseTemperature(text, kAssumedTemperatureC);
    return assumedC && IsAssumedTemperatureAllowed(*assumedC, AltitudeFt(), g_TakeoffOat) ? assumedC : std::nullopt;
}

void EnterTemperatures(const LineSelect& select) {
    if (select.TakeDelete()) {
        DeleteTakeoffTemperatures();
        DeleteTakeoffSpeeds(select);
        return RaiseClimbDerate();
    }
    // The assumed temperature stands left of the slash and the outside one right, as in "48/15".
    // Either may be missing, so each is tested before it is stored.
    const SlashParts typed = SplitAtSlash(select.Entry(), Side::Left);
    const auto entry =
        select.Take(EitherOrBoth(typed, ParseAssumedTemperature(typed.left), ParseTemperature(typed.right, kOatC)));
    if (!entry) return;
    if (entry->left) {
        g_AssumedTemperature = *entry->left;
        RaiseClimbDerate();
    }
    if (entry->right) SetTakeoffOat(*entry->right);
}

void OnTakeoffKey(const LineSelect& select) {
    switch (select.key) {
        case L1: return EnterTemperatures(select);
        case L2: return SelectTakeoffThrust(select, TakeoffThrust::Full);
        case L3: return SelectTakeoffThrust(select, TakeoffThrust::Derate1);
        case L4: return SelectTakeoffThrust(select, TakeoffThrust::Derate2);
        case L5: return SelectTakeoffThrust(select, TakeoffThrust::Bump);
        case L6: return select.Show(InitRefPage::PerfInit);
        case R2: g_ClimbThrustSelection = ClimbThrust::Full; return;
        case R3: g_ClimbThrustSelection = ClimbThrust::Derate1; return;
        case R4: g_ClimbThrustSelection = ClimbThrust::Derate2; return;
        case R6: return select.Show(InitRefPage::TakeoffRef1);
        default: return;
    }
}

void ToggleClimbDerate(const LineSelect& select, ClimbThrust derate) {
    // DELETE is tested first, so it is consumed even when this derate is already selected.
    // Pressing the key of the derate in force also goes back to full climb thrust.
    const bool off = select.TakeDelete() || g_ClimbThrustSelection == derate;
    g_ClimbThrustSelection = off ? ClimbThrust::Full : derate;
}

void OnInFlightKey(const LineSelect& select) {
    if (select.key == L6) return ToggleClimbDerate(select, ClimbThrust::Derate1);
    if (select.key == R6) return ToggleClimbDerate(select, ClimbThrust::Derate2);
    if (select.IsLeft()) g_N1LimitModeSelected = kValuesOf<N1LimitMode>[select.Line()];
}

} // namespace

void OnN1LimitKey(const LineSelect& select) {
    if (N1LimitIsForTakeoff()) {
        OnTakeoffKey(select);
    } else {
        OnInFlightKey(select);
    }
}
