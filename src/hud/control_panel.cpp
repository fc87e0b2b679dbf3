/*
 * Answers the keys of the control panel by changing the shared display state or passing the press
 * on to the keypad. Every key goes through PressKey first, while the annunciator push stands apart
 * from it.
 */
#include "hud/control_panel.h"

#include <utility>

#include "hud/keypad.h"
#include "hud/modes.h"
#include "outputs/sounds.h"
#include "state/hud/control_panel.h"
#include "state/hud/modes.h"
#include "state/systems/electrical.h"
#include "state/systems/failures.h"

namespace {

constexpr int kSelfTestTicks = Seconds(10);

// A key clicks even when the panel does not answer it.
bool PressKey() {
    PlaySound(Sound::Click);
    // Keys are ignored during the self-test too, so a second press cannot restart it.
    return !IsFailed(Failure::Hud) && AircraftPowered() && g_HudTestCountdown.Idle();
}

// Relies on Vmc being the last mode and Pri the first.
HudMode ModeAfter(HudMode mode) { return mode == HudMode::Vmc ? HudMode::Pri : static_cast<HudMode>(Index(mode) + 1); }

void StepStandbyMode() {
    g_HudStandbyMode = ModeAfter(g_HudStandbyMode);
    // One more step is enough, as neighbouring modes differ; standby thus ends up unlike the
    // active mode.
    if (g_HudStandbyMode == g_HudActiveMode) g_HudStandbyMode = ModeAfter(g_HudStandbyMode);
}

} // namespace

void HudControlSwapModesKey() {
    if (!PressKey()) return;
    std::swap(g_HudActiveMode, g_HudStandbyMode);
    g_HudClear = false;
}

void HudControlCycleStandbyModeKey() {
    if (!PressKey()) return;
    g_HudAiiiArmed = !g_HudAiiiArmed && CanArmHudAiii();
    if (g_HudAiiiArmed) {
        // Changes the shown code alone. The next press disarms and steps on from the standby mode
        // kept underneath.
        g_HudStandbyModeCode = HudStandbyModeText::Aiii;
    } else {
        StepStandbyMode();
    }
}

void HudControlRunwayKey() {
    if (PressKey()) BeginHudEntry(HudEntry::Runway);
}

void HudControlGlideslopeKey() {
    if (PressKey()) BeginHudEntry(HudEntry::Glideslope);
}

void HudControlClearKey() {
    if (PressKey()) g_HudClear = !g_HudClear;
}

void HudControlDigitKey(int digit) {
    if (PressKey()) TypeHudDigit(digit);
}

void HudControlEnterKey() {
    if (PressKey()) CommitHudEntry();
}

void HudControlTestKey() {
    if (!PressKey()) return;
    g_HudTestCountdown.Start(kSelfTestTicks);
    g_HudClear = false;
}

void HudAnnunciatorClick() {
    PlaySound(Sound::Click);
    g_HudFailLamp = false;
}
