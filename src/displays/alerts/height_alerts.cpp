/*
 * Follows height against the minimums, the radio altitude limits and the altitude selected on the
 * MCP, and turns crossings into boxes, flashes and a horn. The minimums and radio alerts compare
 * this tick with the last, while the altitude alert keeps a state that depends on how the aircraft
 * got there. UpdateMinimumsAlerts() should stay ahead of UpdateRadioAltitudeAlert(), because it
 * may clear the blanking that the other also reads.
 */
#include "displays/alerts/height_alerts.h"

#include <cmath>

#include "outputs/sounds.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/modes.h"
#include "state/core/pfd_alerts.h"
#include "state/panels/efis.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/autoflight.h"

namespace {

constexpr int kFlashTicks = 12;
constexpr int kMinimumsAlertTicks = Seconds(3);
constexpr double kMinimumsResetFt = 75;

constexpr double kRadioAlertTopFt = 2500;
constexpr double kRadioAlertBottomFt = 500;
constexpr int kRadioAltitudeBoxTicks = Seconds(10);

constexpr double kAtAltitudeFt = 300;
constexpr double kFarFromAltitudeFt = 900;
constexpr double kLandingFlapTravel = 10240; // flaps 25

// A shade higher than PreviousRadioHeightFt().
double ExactPreviousRadioHeightFt() { return Sim(Token::RadioHeight).previous * kFeetPerMetre - kRadioAntennaHeightFt; }

// Feet above the minimums.
TokenVar HeightAboveMinimums(Side side, MinsReference reference) {
    if (reference == MinsReference::Baro) {
        // Both heights are measured from the present minimums, so turning the knob is no crossing:
        // at a steady 1000 ft, raising them from 900 to 1050 gives -50 for both values.
        return {BaroAltitudeFt() - g_EfisBaroMinimums[side], PreviousBaroAltitudeFt() - g_EfisBaroMinimums[side]};
    }
    return {RadioHeightFt() - g_EfisRadioMinimums[side], ExactPreviousRadioHeightFt() - g_EfisRadioMinimums[side]};
}

void UpdateMinimumsAlert(Side side, MinsReference reference) {
    MinimumsAlert& alert = g_MinimumsAlert[side][reference];
    const bool selected = g_EfisMinsReference[side] == reference;
    const TokenVar aboveFt = HeightAboveMinimums(side, reference);
    if (OnGround()) {
        alert.countdown.Stop();
    } else if (selected && aboveFt.value <= 0 && aboveFt.previous > 0) {
        alert.countdown.Start(kMinimumsAlertTicks);
        alert.reached = true;
        (reference == MinsReference::Baro ? g_EfisBaroMinsAlert : g_EfisRadioMinsAlert)[side] = true;
    } else {
        alert.countdown.Tick();
    }
    alert.flash = alert.countdown.Running() ? CycleDown(alert.flash, kFlashTicks, 0) : -1;

    // Measured from the minimums of the alert, whichever the selector now shows.
    const bool over = aboveFt.value >= kMinimumsResetFt || OnGround() || g_EfisMinsBlanked[side];
    // The 75 ft margin keeps small climbs around the minimums from ending the alert and setting it
    // off again. If no alert has been reached, a blanking is kept while the minimums are shown.
    if ((alert.reached && over) || !g_EfisMinsShown[side]) {
        alert = {};
        g_EfisMinsBlanked[side] = false;
    }
}

// A selection that is already close is approached without a horn.
void TakeNewSelection(double aboveFt) {
    using enum AltitudeAlertState;
    // At 600 ft above the new altitude the state goes straight to approaching, so AlertedState()
    // finds nothing new and no horn sounds.
    const bool close = std::abs(aboveFt) > kAtAltitudeFt && std::abs(aboveFt) < kFarFromAltitudeFt;
    if (close) g_AltitudeAlertState = aboveFt > 0 ? ApproachingFromAbove : ApproachingFromBelow;
}

// Gives only the changes that call for a horn. Climbing to 10000 ft, FarBelow becomes
// ApproachingFromBelow at 9150; AtAltitude becomes DeviatingAbove at 10350.
AltitudeAlertState AlertedState(double aboveFt) {
    using enum AltitudeAlertState;
    const AltitudeAlertState state = g_AltitudeAlertState;
    if (state == AtAltitude && std::abs(aboveFt) > kAtAltitudeFt) return aboveFt > 0 ? DeviatingAbove : DeviatingBelow;
    if (state == FarAbove && aboveFt < kFarFromAltitudeFt) return ApproachingFromAbove;
    if (state == FarBelow && aboveFt > -kFarFromAltitudeFt) return ApproachingFromBelow;
    return state;
}

void WatchAltitude(double aboveFt) {
    using enum AltitudeAlertState;
    if (!g_AltitudeSyncCountdown.Expired()) {
        // These changes are silent. Between 300 and 900 ft neither line applies and the state is
        // kept, which is what tells an approach from a deviation.
        if (std::abs(aboveFt) > kFarFromAltitudeFt) g_AltitudeAlertState = aboveFt > 0 ? FarAbove : FarBelow;
        if (std::abs(aboveFt) <= kAtAltitudeFt) g_AltitudeAlertState = AtAltitude;
    }
    const bool landing = FlapTravel() >= kLandingFlapTravel || g_PitchMode == PitchMode::Glideslope;
    const AltitudeAlertState alerted = AlertedState(aboveFt);
    // While held back, the change is not stored either, so it can still sound afterwards if the
    // distance calls for it.
    if (landing || g_AltitudeSyncCountdown.Running() || alerted == g_AltitudeAlertState) return;
    g_AltitudeAlertState = alerted;
    // The state has already moved on, so a horn missed for lack of power is not made up later.
    if (g_FccPowered[MasterChannel()]) PlaySound(Sound::AltitudeAlert);
}

} // namespace

void UpdateMinimumsAlerts() {
    for (Side side : kSides) {
        for (MinsReference reference : kValuesOf<MinsReference>) UpdateMinimumsAlert(side, reference);
    }
}

void UpdateRadioAltitudeAlert() {
    const bool below = RadioHeightFt() <= kRadioAlertTopFt;
    // The condition fails only on the tick that descends through 2500 ft, as from 2510 to 2490,
    // and that starts the ten seconds of the box.
    g_RadioAltBoxCountdown.TickWhile(!below || ExactPreviousRadioHeightFt() <= kRadioAlertTopFt,
                                     kRadioAltitudeBoxTicks);
    if (PreviousRadioHeightFt() > kRadioAlertTopFt) g_RadioAltitudeAlert = true;
    // Has to follow the line above, which also sets the alert while still high; this takes it back
    // unless the aircraft is now at or below 2500 ft.
    if (!below || RadioHeightFt() < kRadioAlertBottomFt || Any(g_EfisMinsBlanked)) g_RadioAltitudeAlert = false;
}

void UpdateAltitudeAlert() {
    const double aboveFt = MasterAltitudeFt() - g_McpAltitude;
    // Comes before WatchAltitude(), so that a new selection is judged with its own starting state.
    if (g_AltitudeSyncCountdown.Tick()) TakeNewSelection(aboveFt);
    if (OnGround()) {
        g_AltitudeAlertState = AltitudeAlertState::OnGround;
    } else {
        WatchAltitude(aboveFt);
    }
    const bool deviating =
        IsOneOf(g_AltitudeAlertState, AltitudeAlertState::DeviatingAbove, AltitudeAlertState::DeviatingBelow);
    // Outside a deviation the phase rests at its full length, ready for the next one to begin with
    // a whole flash.
    g_AltitudeAlertFlash = deviating ? CycleDown(g_AltitudeAlertFlash, kFlashTicks, -1) : kFlashTicks;
}
