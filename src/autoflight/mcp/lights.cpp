/*
 * Turns the autoflight state into the lights of the MCP buttons. UpdateMcpLights fills g_McpLights
 * either from the lights test or from the modes and engagements, and then copies the VNAV and LNAV
 * lights into the flags for the FMC, so those copies must come last.
 */
#include "autoflight/mcp/lights.h"

#include "autoflight/modes/transitions.h"
#include "autoflight/sensors.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/mcp_display.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/vnav.h"
#include "state/panels/lights.h"
#include "state/perf/descent.h"
#include "state/perf/profile.h"
#include "state/perf/takeoff.h"
#include "state/sim/airframe.h"
#include "state/systems/equipment/autoflight.h"

namespace {

constexpr double kFlapDescentHeightFt = 4000;

// A member added to McpLights without an entry here would keep its default during the lights test.
constexpr McpLights kAllLit{true, true, true, true, true,         true,         true,
                            true, true, true, true, {true, true}, {true, true}, {true, true}};

// Rules out, one after another, the cases in which VNAV's thrust is not at the N1 limit; what
// remains is a climb.
bool VnavFliesN1() {
    const bool onGeometricPath =
        g_VnavPathKind == VnavPathKind::PathDescent && g_VnavPathSegment == ProfileSegment::Geometric;
    // Compares positions in the enumeration, so the order of ProfileSegment matters and a segment
    // inserted between these two would count as well.
    const bool onIdleOrFinalPath =
        g_VnavPathSegment >= ProfileSegment::IdleAccelerating && g_VnavPathSegment <= ProfileSegment::FinalPath;
    const bool descendingWithFlaps = InDescentPhase() && !g_SpeedDescent.active && onIdleOrFinalPath &&
                                     FlapTravel() > 0 && RadioHeightFt() < kFlapDescentHeightFt;
    if (g_VnavOnAltitudeOrPath || g_VnavDescending || onGeometricPath || descendingWithFlaps) return false;
    if (g_VnavUnderspeedTicks >= kVnavUnderspeedLatchTicks) return false;
    // During the takeoff phase the autothrottle annunciation decides, and the light waits until N1
    // is shown.
    return g_FlightPhase != FlightPhase::Takeoff || g_AtFmaShown.code == AtFma::N1;
}

bool ThrustIsAtN1Limit() {
    switch (g_AutothrottleMode) {
        // Level change uses the limit to climb: at 8000 ft with 10000 selected the light is on,
        // and at or above the selected altitude it is off.
        case AutothrottleMode::LevelChange: return MasterAltitudeFt() < g_SelectedAltitude;
        case AutothrottleMode::Vnav: return VnavFliesN1();
        case AutothrottleMode::N1: return true;
        // The reduction altitude is compared with radio height, so it has to be a height above the
        // ground.
        case AutothrottleMode::Toga: return RadioHeightFt() > g_ThrustReductionAltitude;
        default: return false;
    }
}

bool ArmedOrEngaged(PitchMode mode) { return g_PitchMode == mode || g_RequestedPitchMode == mode; }
bool ArmedOrEngaged(RollMode mode) { return g_RollMode == mode || g_RequestedRollMode == mode; }

void LightModeButtons(McpLights& lights) {
    lights.speed = g_AutothrottleMode == AutothrottleMode::Speed;
    lights.n1 = ThrustIsAtN1Limit();

    // All three must hold for the ALT HOLD light to stay off in altitude hold. Holding any
    // altitude away from the selected one lights it.
    const bool atSelectedAltitude = HoldingSelectedAltitude() && g_AltitudeCaptured &&
                                    std::abs(MasterAltitudeFt() - g_SelectedAltitude) <= kAltitudeHoldBandFt;
    lights.altHold = g_PitchMode == PitchMode::AltitudeHold && !atSelectedAltitude;
    lights.vs = ArmedOrEngaged(PitchMode::VerticalSpeed);
    lights.lvlChg = g_PitchMode == PitchMode::LevelChange;
    lights.vnav = ArmedOrEngaged(PitchMode::Vnav);
    // Goes out once both beams are captured, when a press no longer takes the approach away.
    lights.app = ArmedOrEngaged(PitchMode::Glideslope) && !OnLocalizerAndGlideslope();

    lights.hdgSel = g_RollMode == RollMode::HeadingSelect;
    lights.lnav = ArmedOrEngaged(RollMode::Lnav);
    lights.vorLoc = ArmedOrEngaged(RollMode::VorLoc);
}

// Near the ground the two flight directors work independently, and both MA lights are on.
bool FlightDirectorsAreIndependent() {
    const bool lowInToga = g_AutothrottleMode == AutothrottleMode::Toga && RadioHeightFt() < kLowestModeChangeHeightFt;
    // Takes both flight director switches on and no autopilot in CMD, besides a captured approach
    // or a low TO/GA.
    return !Any(g_CmdEngaged) && All(g_FdSwitch) && (OnLocalizerAndGlideslope() || lowInToga);
}

void LightEngagement(McpLights& lights) {
    lights.cmd = g_CmdEngaged;
    lights.cws = g_CwsEngaged;
    for (Side side : kSides)
        lights.master[side] = !g_FccUnavailable[side] && (g_FdMasterSide == side || FlightDirectorsAreIndependent());
}

} // namespace

void UpdateMcpLights() {
    if (g_McpPowered && LightsTestSelected()) {
        g_McpLights = kAllLit;
    } else if (g_McpPowered) {
        LightModeButtons(g_McpLights);
        LightEngagement(g_McpLights);
    }
    g_FmcVnavSelected = g_McpLights.vnav;
    g_FmcLnavSelected = g_McpLights.lnav;
}
