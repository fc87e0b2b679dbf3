/*
 * Advances the head-up display's state by one tick per call. The latches and counters carry over
 * between calls, so a second call in the same tick would run the count out of PRI too fast. The
 * latches and the minimums alert are settled first, then the flight path vector, the readouts and
 * the lamps.
 */
#include "hud/symbology.h"

#include <algorithm>
#include <cmath>

#include "hud/conformal.h"
#include "hud/readouts.h"
#include "hud/situation.h"
#include "state/hud/control_panel.h"
#include "state/hud/modes.h"
#include "state/panels/efis.h"
#include "state/sim/flight.h"
#include "state/systems/electrical.h"
#include "state/systems/failures.h"
#include "systems/panel_lamp.h"

namespace {

constexpr double kLowBankHeightFt = 100;
constexpr double kLowBankFromDeg = 5;
constexpr double kLowBankUntilDeg = 3;
constexpr double kMachShownAbove = 0.40;
constexpr double kMachHiddenBelow = 0.38;
constexpr double kRadioAltShownFromFt = 1400;
constexpr double kRadioAltHiddenFromFt = 1500;
constexpr int kMostTicksOutOfPri = 10000;
constexpr int kMinimumsAlertTicks = Seconds(3);
constexpr double kFailLampHeightFt = 500;

bool g_HudFailLampLatch = false;

// Between its two limits a latch keeps its state, so a value hovering there causes no flicker: at
// Mach 0.39 the number stays shown if it was shown, and hidden if it was hidden.
void UpdateLatches() {
    const double heightFt = RadioHeightFt();
    const double bankDeg = std::abs(IndicatorBankLeftDeg());
    // Being on the ground only prevents setting: a latch already set holds until the bank drops
    // below 3 degrees or the height exceeds 100 ft.
    if (heightFt <= kLowBankHeightFt && bankDeg > kLowBankFromDeg && !OnGround()) g_HudLowBankLatch = true;
    if (heightFt > kLowBankHeightFt || bankDeg < kLowBankUntilDeg) g_HudLowBankLatch = false;

    if (Mach() > kMachShownAbove) g_HudMachShown = true;
    if (Mach() < kMachHiddenBelow) g_HudMachShown = false;

    if (heightFt <= kRadioAltShownFromFt) g_HudRadioAltShown = true;
    if (heightFt >= kRadioAltHiddenFromFt) g_HudRadioAltShown = false;

    // The cap keeps the count from overflowing however long another mode stays active.
    g_HudTicksOutOfPri = HudInPri() ? 0 : std::min(g_HudTicksOutOfPri + 1, kMostTicksOutOfPri);
}

void UpdateMinimumsAlert() {
    const int minimumsFt = g_EfisRadioMinimums[Side::Left];
    // With minimums of 200 ft, going from 205 ft to 198 ft starts the alert; climbing back from
    // 198 ft to 205 ft does not.
    if (PreviousRadioHeightFt() >= minimumsFt && RadioHeightFt() <= minimumsFt) {
        g_HudMinimumsAlertCountdown.Start(kMinimumsAlertTicks);
    } else {
        g_HudMinimumsAlertCountdown.Tick();
    }
}

void UpdateAnnunciatorLamps() {
    const auto lamp = [](bool lit) { return PanelLamp(!AircraftPowered(), lit || g_HudTestCountdown.Running()); };
    g_HudAnnAiii = lamp(g_HudActiveModeCode == HudActiveModeText::Aiii);
    g_HudAnnNoAiii = lamp(g_HudActiveModeCode == HudActiveModeText::NoAiii);
    g_HudAnnFlare = lamp(HudCallsForFlare());
    // There is no take-off or rollout guidance to annunciate, so these light only in the tests.
    g_HudAnnApch = g_HudAnnRo = g_HudAnnRoArm = g_HudAnnRoCtn = lamp(false);
    g_HudAnnTo = g_HudAnnToCtn = g_HudAnnToWarn = lamp(false);
}

// It lights once for a failure, so that a push puts it out for good.
void UpdateFailLamp() {
    const bool alert = AircraftPowered() && IsFailed(Failure::Hud) && RadioHeightFt() <= kFailLampHeightFt;
    // Written only when the alert changes, so a lamp put out elsewhere stays out while the alert
    // lasts. Climbing from 400 ft to 600 ft clears both, and descending again with the failure
    // still present lights it anew.
    if (alert != g_HudFailLampLatch) g_HudFailLamp = g_HudFailLampLatch = alert;
}

} // namespace

void UpdateHudSymbology() {
    UpdateLatches();
    UpdateMinimumsAlert();
    g_HudFpv = HudFlightPathOffset();
    UpdateHudReadouts();
    UpdateAnnunciatorLamps();
    UpdateFailLamp();
}
