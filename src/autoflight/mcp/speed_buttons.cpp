/*
 * Handles the speed, N1, speed intervention and changeover buttons. Speed and N1 do not switch the
 * autothrottle themselves: they leave a request in g_RequestedAutothrottleMode, and only while the
 * autothrottle is armed. Intervention flips a flag that helps decide whether the speed window is
 * open, and changeover converts the selected speed between IAS and Mach.
 */
#include "autoflight/mcp_buttons.h"
#include "autoflight/mcp_values.h"
#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "outputs/sounds.h"
#include "state/autoflight/autothrottle.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/mcp_display.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/toga.h"
#include "state/perf/thrust.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/autoflight.h"

namespace {

using enum AutothrottleMode;

constexpr double kNoThrustModeBelowFt = 50; // in G/S

// The click sounds even when the press has no effect, so callers put this call first in their
// conditions.
bool PressThrustButton() {
    PlaySound(Sound::Click);
    return !g_McpInoperative && !g_AutothrottleInoperative;
}

} // namespace

void McpSpeedClick() {
    if (!PressThrustButton() || !g_AutothrottleArmed || IsOneOf(g_AutothrottleMode, LevelChange, Vnav, Toga)) return;
    g_RequestedAutothrottleMode = g_AutothrottleMode == Speed ? Armed : Speed;
}

void McpN1Click() {
    if (!PressThrustButton() || !g_AutothrottleArmed) return;
    const bool onThrust = IsOneOf(g_AutothrottleMode, LevelChange, Vnav, N1, Toga);
    // Toga in the Arm state is the one thrust mode that N1 may replace; in the others the press
    // goes back to Armed.
    const bool armedAfterTakeoff = g_AutothrottleMode == Toga && g_TakeoffThrustState == TakeoffThrustState::Arm;
    const bool landing = g_PitchMode == PitchMode::Glideslope && RadioHeightFt() < kNoThrustModeBelowFt;
    if ((onThrust && !armedAfterTakeoff) || landing) {
        if (onThrust) g_RequestedAutothrottleMode = Armed;
        return;
    }
    const bool goAround = g_PitchMode == PitchMode::GoAround;
    g_RequestedAutothrottleMode = goAround ? Toga : N1;
    if (goAround) g_TogaIsGoAround = true;
    g_ClimbThrustRequested = true;
}

void McpSpdIntvClick() {
    g_McpSpdIntvButton.Press();
    if (PressThrustButton() && g_PitchMode == PitchMode::Vnav) g_SpeedIntervention = !g_SpeedIntervention;
}

void McpChangeoverClick() {
    g_McpChangeoverButton.Press();
    if (!g_McpSpeedWindowOpen || g_McpInoperative) return;
    PlaySound(Sound::Click);
    if (!g_McpSpeedIsIas) return SelectMcpIas(McpSpeedKt());
    const double mach = CasToMach(g_McpSpeed, AirAtTrueAltitude());
    // Compared in the rounded units of the window, so a speed that converts to kMinMcpMach or less
    // stays in IAS.
    if (RoundToInt(mach * kMcpMachScale) > kMinMcpMach) SelectMcpMach(mach);
}
