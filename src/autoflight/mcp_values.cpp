/*
 * Keeps the selected speed, heading and vertical speed in shared state and sends each to the
 * simulator as a key event. One integer holds the speed, and g_McpSpeedIsIas says whether it
 * counts knots or thousandths of Mach. Functions that choose the unit therefore set that flag
 * before they pass the number to SetMcpSpeed, and the readers convert by the same flag.
 */
#include "autoflight/mcp_values.h"

#include <algorithm>
#include <cstdlib>

#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "outputs/key_events.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/roll.h"
#include "state/sim/flight.h"
#include "state/systems/irs.h"

void SetMcpSpeed(int speed) {
    g_McpSpeed = speed;
    if (g_McpSpeedIsIas) {
        SendKeyEvent(KeyEvent::ApAirspeedSet, speed);
    } else {
        // The event is sent in hundredths, the last digit being dropped: 780 goes out as 78.
        SendKeyEvent(KeyEvent::ApMachSet, speed / 10);
    }
}

void SelectMcpIas(double casKt) {
    g_McpSpeedIsIas = true;
    SetMcpSpeed(Clamp(RoundToInt(casKt), kMinMcpIasKt, kMaxMcpIasKt));
}

void SelectMcpMach(double mach) {
    g_McpSpeedIsIas = false;
    SetMcpSpeed(Clamp(RoundToInt(mach * kMcpMachScale), kMinMcpMach, kMaxMcpMach));
}

void FollowIasOnMcp(double casKt) {
    g_McpSpeedIsIas = true;
    // There is no lower limit here, so a target below 100 knots is shown as it is.
    const int speed = std::min(RoundToInt(casKt), kMaxMcpIasKt);
    if (speed != g_McpSpeed) SetMcpSpeed(speed);
}

void FollowMachOnMcp(double mach) {
    g_McpSpeedIsIas = false;
    const int speed = std::min(RoundToInt(mach * kMcpMachScale), kMaxMcpMach);
    if (speed != g_McpSpeed) SetMcpSpeed(speed);
}

double McpSpeedOrMach() { return g_McpSpeedIsIas ? g_McpSpeed : static_cast<double>(g_McpSpeed) / kMcpMachScale; }

int McpMachHundredths() { return RoundToInt(g_McpSpeed / 10.0); }

double McpSpeedKt() { return g_McpSpeedIsIas ? g_McpSpeed : MachToCas(McpSpeedOrMach(), AirAtTrueAltitude()); }

void SetMcpHeading(int headingDeg) {
    g_McpHeading = ToInt(Wrap360(headingDeg));
    SendKeyEvent(KeyEvent::ApHeadingSet, g_McpHeading);
}

void SyncMcpHeading() { SetMcpHeading(RoundToInt(MagneticHeadingDeg())); }

void TurnTowardsMcpHeading() {
    // The wrapped difference is positive to the right: 010 selected on a heading of 350 gives 20.
    g_HdgSelTurnDirection = Wrap180(g_McpHeading - g_IrsHeading) >= 0 ? HdgSelTurn::Right : HdgSelTurn::Left;
}

void SetMcpVerticalSpeed(int fpm) {
    fpm = Clamp(fpm, kMinMcpVerticalSpeedFpm, kMaxMcpVerticalSpeedFpm);
    g_McpVerticalSpeed = fpm;
    SendKeyEvent(KeyEvent::ApVerticalSpeedSet, fpm);
}

void SyncMcpVerticalSpeed() {
    constexpr double kFineStepsBelowFpm = 1000;
    // Integer division cuts towards zero: 1370 becomes 1300, and -730 becomes -700.
    const int stepFpm = std::abs(VerticalSpeedFpm()) < kFineStepsBelowFpm ? 50 : 100;
    SetMcpVerticalSpeed(ToInt(VerticalSpeedFpm()) / stepFpm * stepFpm);
}
