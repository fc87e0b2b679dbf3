/*
 * Presses the recorder and warning test keys, whose timers set how long they stay in.
 */
#include "panels/recorders.h"

#include "panels/switch_kinds.h"
#include "state/panels/recorders.h"
#include "state/panels/warnings.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"

void FlightRecorderTestSwitchClick() { ClickGuardedSwitch(g_FlightRecorderSwitch); }

void VoiceRecorderTestPress() {
    g_VoiceRecorderTestKey.Press(kTestKeyHoldTicks);
    g_VoiceRecorderState = VoiceRecorderState::Test;
}

void VoiceRecorderEraseClick() {
    g_VoiceRecorderEraseKey.Press();
    // The key goes in regardless, but erasing needs the aircraft on the ground with the parking
    // brake set.
    if (OnGround() && SimParkingBrakeSet()) g_VoiceRecorderState = VoiceRecorderState::Erase;
}

void OverspeedTestPress(Side channel, MouseFlags event) {
    constexpr int kTicksAfterRelease = 3;
    // A release shortens the remaining press to three ticks.
    g_OverspeedTest[channel].Press(event & kMouseRelease ? kTicksAfterRelease : kTestKeyHoldTicks);
}

void OverspeedTestBothPress() {
    // Passing a press rather than a release gives both channels the full hold time.
    for (Side channel : kSides) OverspeedTestPress(channel, kMousePress);
}

void StallTestPress(Side channel) { g_StallTest[channel].Press(kTestKeyHoldTicks); }

void StallTestBothPress() {
    for (Side channel : kSides) StallTestPress(channel);
}
