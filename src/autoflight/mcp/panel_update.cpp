#include "autoflight/mcp/panel_update.h"

#include <algorithm>

#include "autoflight/mcp_values.h"
#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "common/text.h"
#include "outputs/key_events.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/mcp_display.h"
#include "state/cdu/scratchpad.h"
#include "state/core/pfd_alerts.h"
#include "state/perf/perf_init.h"
#include "state/systems/equipment/autoflight.h"

namespace {

constexpr int kOwnEventMark = 10; // tells our key-event handler that the pilot has not touched the A/T switch
constexpr double kMirroredVerticalSpeedFpm = 500;
// The speed window has three digits: what lies beyond them is no setting that it could show.
constexpr int kLargestWindowSpeed = 999; // kt, or Mach x 1000
constexpr int kMostKnobClicks = 6;

constexpr double kLevelFlightFpm = 250;
constexpr double kFarFromAltitudeFt = 900;

constexpr double kChangeoverAltitudeFt = 26000;
Countdown g_SpeedChangeoverCountdown;
bool g_SpeedChangesToMach = false;

// Compared once rounded: an altitude stored off the hundreds would otherwise count as new on every tick and keep the
// altitude alert quiet for as long as it stays there.
void ReadAltitude() {
    const int storedFt = ToInt(Sim(Token::ApAltitude).value);
    const int altitudeFt = RoundToInt(storedFt / 100.0) * 100;
    if (altitudeFt == g_McpAltitude) return;
    g_McpAltitude = altitudeFt;
    HushAltitudeAlert(storedFt);
}

void ReadVerticalSpeed() {
    TokenVar& stored = Sim(Token::ApVerticalSpeed);
    const int fpm = ToInt(stored.value);
    // The simulator turns the sign round when its altitude is set to the other side of the aircraft.
    if (g_McpVsWindowOpen && std::abs(stored.value) > kMirroredVerticalSpeedFpm &&
        stored.value == -g_McpVerticalSpeed) {
        SendKeyEvent(KeyEvent::ApVerticalSpeedSet, ToInt(g_McpVerticalSpeed));
        stored = {g_McpVerticalSpeed, g_McpVerticalSpeed};
    } else if (const int allowed = Clamp(fpm, kMinMcpVerticalSpeedFpm, kMaxMcpVerticalSpeedFpm); allowed != fpm) {
        SendKeyEvent(KeyEvent::ApVerticalSpeedSet, allowed);
    } else if (fpm != ToInt(g_McpVerticalSpeed)) {
        g_McpVerticalSpeed = stored.value;
    }
}

// The simulator keeps only hundredths of a Mach number; our thousandths stay as long as those agree. Whatever the
// simulator holds, the speed taken is one that the window's three digits can show.
void ReadSpeed() {
    const double mach = Sim(Token::ApMach).value;
    if (g_McpSpeedIsIas) {
        g_McpSpeed = Clamp(ToInt(Sim(Token::ApAirspeed).value), 0, kLargestWindowSpeed);
    } else if (ToInt(mach * 100) != g_McpSpeed / 10) {
        g_McpSpeed = Clamp(ToInt(mach * kMcpMachScale), 0, kLargestWindowSpeed);
    }
}

void OfferAltitudeAsCruiseAltitude(Side cdu) {
    if (!g_CduAltitudeCopyCountdown[cdu].Tick() || g_McpAltitude <= g_CruiseAltitude.active) return;
    g_Scratchpad[cdu] = Format("%d", g_McpAltitude);
    g_CduShowMessage[cdu] = false;
}

void ForgetClick(McpKnob& knob) { knob.clicks = std::max(std::min(knob.clicks, kMostKnobClicks) - 1, -1); }

} // namespace

void HushAltitudeAlert(double selectedFt) {
    g_AltitudeSyncCountdown.Start(Seconds(3));
    if (std::abs(VerticalSpeedFpm()) >= kLevelFlightFpm) return;
    const double aboveFt = MasterAltitudeFt() - selectedFt;
    if (aboveFt > kFarFromAltitudeFt) g_AltitudeAlertState = AltitudeAlertState::FarAbove;
    if (aboveFt < -kFarFromAltitudeFt) g_AltitudeAlertState = AltitudeAlertState::FarBelow;
}

void ReadMcp() {
    if (!g_McpInoperative) g_ApDisengageBarLatched = g_ApDisengageBarUp;
    g_McpLights = {};
    if (Sim(Token::AutothrottleArm).IsSet()) SendKeyEvent(KeyEvent::AutothrottleArmToggle, kOwnEventMark);
    g_McpHeading = ToInt(Sim(Token::ApHeading).value);
    ReadAltitude();
    ReadVerticalSpeed();
    ReadSpeed();
}

void RunMcpTimers() {
    for (Side cdu : kSides) OfferAltitudeAsCruiseAltitude(cdu);
    if (g_RollFmaShown.code == RollFma::Lnav) {
        g_HeadingBugDisplayCountdown.Tick();
    } else {
        g_HeadingBugDisplayCountdown.Start(kHeadingLineTicks);
    }
    for (PushButton* button : {&g_McpChangeoverButton, &g_McpAltIntvButton, &g_McpSpdIntvButton}) button->Tick();
    g_AtArmPressTicks.Tick();
    g_NavModePressTicks.Tick();

    for (McpKnob& knob : g_McpCourseKnob) ForgetClick(knob);
    for (McpKnob* knob : {&g_McpSpeedKnob, &g_McpHeadingKnob, &g_McpAltitudeKnob, &g_McpVsWheel}) ForgetClick(*knob);
    g_SpeedKnobSettleTicks.Tick();
    if (g_SpeedKnobSettleTicks.Idle()) g_McpSpeedSettled = g_McpSpeed;
}

void ChangeSpeedUnitWithAltitude() {
    const TokenVar& altitude = g_IndicatedAltitude[MasterAltimeter()];
    const bool climbedThrough = altitude.previous < kChangeoverAltitudeFt && altitude.value >= kChangeoverAltitudeFt;
    const bool descendedThrough = altitude.previous > kChangeoverAltitudeFt && altitude.value <= kChangeoverAltitudeFt;
    if (g_McpSpeedIsIas ? climbedThrough : descendedThrough) {
        g_SpeedChangeoverCountdown.Start(Seconds(10));
        g_SpeedChangesToMach = g_McpSpeedIsIas;
    } else if (g_SpeedChangeoverCountdown.Tick() && g_SpeedChangesToMach == g_McpSpeedIsIas) {
        g_McpSpeedIsIas ? SelectMcpMach(CasToMach(g_McpSpeed, AirAtTrueAltitude())) : SelectMcpIas(McpSpeedKt());
    }
}
