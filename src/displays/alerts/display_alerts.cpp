/*
 * Advances the timers, latches and flash phases behind the flight displays; drawing is left to the
 * readers of that state. UpdateDisplayAlerts() runs the steps once a tick, and many of them find
 * an event by comparing a value with that of the tick before, so a second call in the same tick
 * would count time twice. IsDeviationAlerting() is shared: the flash countdowns here use it, and
 * so can anything that draws a deviation scale.
 */
#include "displays/alerts/display_alerts.h"

#include <cmath>

#include "common/numeric.h"
#include "displays/alerts/height_alerts.h"
#include "state/autoflight/approach.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/modes.h"
#include "state/core/pfd_alerts.h"
#include "state/panels/efis.h"
#include "state/perf/approach.h"
#include "state/perf/thrust.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/sim/radios.h"
#include "state/systems/electrical.h"
#include "state/systems/speed_limits.h"

namespace {

constexpr int kChangeBoxTicks = Seconds(10);

constexpr double kDeviationAlertHeightFt = 200;
constexpr double kExcessiveNeedle = 100;
constexpr double kDeviationTestHeightFt = 1500;
// Just under two seconds at 18 ticks a second.
constexpr int kDeviationTestTicks = 35;

constexpr double kAltitudeDisagreeFt = 200;
constexpr double kLandingRollEndKt = 60;
constexpr double kMachShownAbove = 0.4;
// The gap to the upper limit stops the window from flickering: at Mach 0.39 it stays as it was,
// shown or hidden.
constexpr double kMachHiddenBelow = 0.38;
constexpr int kMarkerFlashTicks = 20;
constexpr int kAutopilotWarningFlashTicks = Seconds(1);
constexpr int kDuPowerUpTicks = Seconds(75);

void FlashIfExcessive(Countdown& flash, double needle) {
    flash.TickWhile(IsDeviationAlerting(needle), kDeviationFlashTicks);
}

// The flashes are advanced before the test countdown below, so they notice the start of a test one
// tick later.
void UpdateDeviationAlerts() {
    for (Side radio : kSides) {
        FlashIfExcessive(g_GsFlash[radio], GlideSlopeNeedle(radio));
        FlashIfExcessive(g_LocFlash[radio], CourseNeedle(radio));
    }
    FlashIfExcessive(g_GpFlash, g_IanAngleError);
    FlashIfExcessive(g_IanLateralFlash, g_IanLateralPointer);

    if (g_PitchMode == PitchMode::Glideslope || IsOneOf(g_RollMode, RollMode::VorLoc, RollMode::Approach)) {
        // True on the single tick of the descent through the height, for example from 1510 ft to
        // 1490 ft; that starts the test.
        const bool passed =
            RadioHeightFt() < kDeviationTestHeightFt && PreviousRadioHeightFt() > kDeviationTestHeightFt;
        g_DeviationAlertTest.TickWhile(!passed, kDeviationTestTicks);
    } else {
        // Without this a test begun in an approach mode would outlast the mode.
        g_DeviationAlertTest.Stop();
    }
}

void UpdateApproachIndications() {
    g_ExpandedLocalizer = g_RollMode == RollMode::Approach;
    // With no beacon the phase is left where it was and goes on from there at the next one.
    if (g_MarkerBeacon != MarkerBeacon::None) g_MarkerFlash = CycleDown(g_MarkerFlash, kMarkerFlashTicks, 0);
    if (g_Options.nps) {
        g_NpsLateralFlash.Tick();
        g_NpsVerticalFlash.Tick();
    }
}

void UpdateDisagreements() {
    if (std::abs(IndicatedAltitudeFt(Side::Left) - IndicatedAltitudeFt(Side::Right)) <= kAltitudeDisagreeFt) {
        // One tick within 200 ft throws the whole count away, so only a lasting difference reaches
        // the limit, where the count then stays.
        g_AltitudeDisagreeTicks = -1;
    } else if (g_AltitudeDisagreeTicks < kAltitudeDisagreeTicks) {
        ++g_AltitudeDisagreeTicks;
    }
    for (Side side : kSides) {
        // The latch is only ever set here; the end of the countdown does not clear it.
        if (g_IdentDisagreeCountdown[side].Tick()) g_IdentDisagreeLatch[side] = true;
        if (g_CourseDisagreeCountdown[side].Tick()) g_CourseDisagreeLatch[side] = true;
    }
}

void UpdateSpeedBugs() {
    // Switched on in the air with the flaps fully up, and off again at lift-off or once the
    // landing roll falls below 60 kt. In between, extending the flaps does not change it.
    if (!g_FlapBugSchedule) {
        g_FlapBugSchedule = !OnGround() && FlapTravel() == 0;
    } else if ((OnGround() && AirspeedKt() < kLandingRollEndKt) || JustLiftedOff()) {
        g_FlapBugSchedule = false;
    }
    if (Sim(Token::FlapHandle).Changed() || g_SelectedVref != kNoValue) g_V2BugEnabled = false;
    // Comes after the line above so that the ground wins: a flap handle moved before take-off does
    // not lose the bug.
    if (OnGround()) g_V2BugEnabled = true;
}

void UpdateSpeedReadouts() {
    // Catches the crossing in both directions, from 0.39 to 0.41 as well as back.
    if ((Mach() > kMachShownAbove) != (PreviousMach() > kMachShownAbove)) {
        g_MachGsBoxCountdown.Start(kChangeBoxTicks);
    } else {
        g_MachGsBoxCountdown.TickAndHold();
    }
    if (Mach() > kMachShownAbove) g_MachWindowShown = true;
    if (Mach() < kMachHiddenBelow) g_MachWindowShown = false;

    const double limitKt = g_MinManeuverSpeed;
    // Starts the flash on the crossing only. With a limit of 180 kt, going from 181 to 179 starts
    // it, and slowing on to 170 does not start it again. A limit of zero or less counts as none.
    const bool droppedBelow = !OnGround() && limitKt > 0 && AirspeedKt() < limitKt && PreviousAirspeedKt() >= limitKt;
    g_LowSpeedFlashCountdown.TickWhile(!droppedBelow, kChangeBoxTicks);
}

// True when a new mode appears.
template <typename Code>
bool Annunciate(ShownAnnunciation<Code>& shown, Code code) {
    if (shown.code == code) {
        shown.changeBox.TickAndHold();
        return false;
    }
    shown.code = code;
    // A mode that disappears gets no box, and the false returned below keeps callers from taking
    // it for a new mode.
    shown.changeBox.Start(code == Code{} ? 0 : kChangeBoxTicks);
    return code != Code{};
}

void UpdateModeAnnunciations() {
    Annunciate(g_AtFmaShown, g_AtFmaCode);
    Annunciate(g_RollFmaShown, g_RollFmaCode);
    // A new pitch mode takes the N1 limit back to automatic; a blank one leaves the choice alone.
    if (Annunciate(g_PitchFmaShown, g_PitchFmaCode)) g_N1LimitModeSelected = N1LimitMode::Auto;
    Annunciate(g_CwsRollShown, g_CwsRollAnnunciation);
    Annunciate(g_CwsPitchShown, g_CwsPitchAnnunciation);
    Annunciate(g_AfdsStatusShown, g_AfdsStatusRequest);

    const bool warning = g_AfdsStatusShown.code == AfdsStatus::AutopilotWarning;
    // Held at its full length while there is no warning, so that each warning begins at the start
    // of a flash.
    g_AutopilotWarningFlash =
        warning ? CycleDown(g_AutopilotWarningFlash, kAutopilotWarningFlashTicks, 0) : kAutopilotWarningFlashTicks;
}

// The battery alone starts only the captain's units.
void RunDuPowerUp() {
    g_DuPowerUpCountdown[Side::Left].TickWhile(AircraftPowered(), kDuPowerUpTicks);
    g_DuPowerUpCountdown[Side::Right].TickWhile(AcPowered(), kDuPowerUpTicks);
    // Comes after the ticking, so that with the option off nothing of the countdowns is left and
    // no display waits.
    if (!g_Options.duRealStart) g_DuPowerUpCountdown.Fill({});
}

// Goes up one rate at a time: three turns take Slow to Medium, and three again on the next call
// take Medium to Fast. Fast falls back to Medium at one turn, and below one any rate becomes Slow.
MinsKnobRate NextKnobRate(MinsKnobRate rate, int turns) {
    using enum MinsKnobRate;
    if (turns < 1) return Slow;
    if (rate == Slow) return turns > 1 ? Medium : Slow;
    if (rate == Medium) return turns > 2 ? Fast : Medium;
    return turns < 2 ? Medium : Fast;
}

void SlowDownMinimumsKnob(Side side) {
    constexpr int kMostTurnsKept = 3;
    int& turns = g_EfisMinsKnobTurns[side];
    // One turn is forgotten on each tick and at most three are kept, so 10 becomes 3, then 2, 1
    // and 0, and even a hard spin dies away within a few ticks.
    turns = Clamp(turns - 1, -1, kMostTurnsKept);
    g_EfisMinsKnobRate[side] = NextKnobRate(g_EfisMinsKnobRate[side], turns);
}

} // namespace

bool IsDeviationAlerting(double needle) {
    const bool low = !OnGround() && RadioHeightFt() < kDeviationAlertHeightFt;
    // During the test a centred needle alerts as well. Otherwise it takes more than 100 of needle
    // below 200 ft in the air, and in both cases an engaged channel.
    const bool alerting = (low && std::abs(needle) > kExcessiveNeedle) || !g_DeviationAlertTest.Idle();
    return alerting && AnyChannelEngaged();
}

void UpdateDisplayAlerts() {
    UpdateDeviationAlerts();
    UpdateApproachIndications();
    UpdateDisagreements();
    UpdateSpeedBugs();
    UpdateSpeedReadouts();
    UpdateMinimumsAlerts();
    UpdateRadioAltitudeAlert();
    UpdateAltitudeAlert();
    UpdateModeAnnunciations();
    RunDuPowerUp();
    for (Side side : kSides) SlowDownMinimumsKnob(side);
}
