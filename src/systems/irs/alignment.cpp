/*
 * Takes an IRS from the end of its power-up test to NAV by counting down an alignment time that
 * depends on latitude and on the options. Two timers work together: the start delay leads to
 * BeginAlignment, which sets the alignment countdown, and the end of that countdown leads to
 * CompleteAlignment. Motion stops the count and starts the delay again, so the alignment begins
 * anew with its full time. Faults are posted on the way for the crew to see.
 */
#include "systems/irs/alignment.h"

#include "common/interpolation.h"
#include "common/numeric.h"
#include "state/core/aircraft_position.h"
#include "state/panels/irs.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"
#include "state/systems/irs.h"
#include "systems/adiru_faults.h"

namespace {

using enum IrsState;

constexpr double kMotionKt = 0.5;
constexpr int kSettleAfterMotionTicks = Seconds(30);
constexpr CurvePoint kAlignTicksByLatitude[] = {{0, Minutes(5)}, {60, Minutes(10)}};
constexpr double kHighLatitudeDeg = 70.2;
constexpr int kHighLatitudeAlignTicks = Minutes(17);
constexpr double kFastAlignSpeedUp = 5;

bool HasEnteredPosition(Side irs) { return IsOneOf(g_IrsState[irs], AligningWithPosition, RealigningWithPosition); }

void BeginAlignment(Side irs) {
    // While the aircraft moves, each expiry of the delay leads back here and starts it again,
    // until the aircraft is still.
    if (!StillEnoughToAlign()) return g_IrsAlignStartDelay[irs].Start(kSettleAfterMotionTicks);
    const double latitude = std::abs(g_AircraftPosition.lat);
    if (latitude > kMaxAlignLatitudeDeg) return;

    // A position entered earlier stays valid through a restart, so its state is kept.
    if (!HasEnteredPosition(irs)) g_IrsState[irs] = Aligning;
    // At the equator this gives 5 minutes, or 1 minute with the fast option; at 71 degrees it
    // gives 17 minutes, or 3.4.
    const double ticks =
        latitude > kHighLatitudeDeg ? kHighLatitudeAlignTicks : Interpolate(kAlignTicksByLatitude, latitude);
    Countdown& countdown = g_IrsAlignCountdown[irs];
    switch (g_Options.irsAlignTime) {
        case IrsAlignTime::Realistic: return countdown.Start(ToInt(ticks));
        case IrsAlignTime::Fast: return countdown.Start(ToInt(ticks / kFastAlignSpeedUp));
        case IrsAlignTime::Custom: return countdown.Start(ToInt(1.0 * g_Options.irsCustomSeconds * kTicksPerSecond));
        case IrsAlignTime::Instant:
            // No countdown will expire to finish the work, so the state that follows it is set at
            // once and the power-up test is cut short.
            countdown.Stop();
            g_IrsPowerUpTest[irs].Stop();
            g_IrsState[irs] = AwaitingPosition;
    }
}

bool JustDisturbed(Side irs) {
    // The token is in metres per second: 0.2 becomes about 0.39 kt, which still counts as
    // standing. A slow previous value means that the motion began on this tick, so the fault is
    // posted once and not throughout a taxi.
    const double previousKt = Sim(Token::GroundSpeed).previous * 3.6 / 1.852;
    return previousKt < kMotionKt || (irs == Side::Right && JustLiftedOff());
}

void CountAlignmentTime(Side irs) {
    if (StillEnoughToAlign()) {
        if (!g_IrsAlignStartDelay[irs].Running()) g_IrsAlignCountdown[irs].Tick();
    } else if (JustDisturbed(irs)) {
        PostBiteFault(irs, AdiruFault::ExcessiveMotion);
        g_IrsAlignStartDelay[irs].Start(kSettleAfterMotionTicks);
    }
}

void NavigateIfSelected(Side irs) {
    if (g_IrsModeSelector[irs] == IrsModePosition::Nav && NearTruePosition(g_IrsPosition[irs])) g_IrsState[irs] = Nav;
}

void CompleteAlignment(Side irs) {
    // Without a position the unit can only ask for one; with one, it checks it and goes to NAV if
    // the selector is there.
    if (IsOneOf(g_IrsState[irs], Aligning, Realigning)) {
        g_IrsState[irs] = AwaitingPosition;
        PostBiteFault(irs, AdiruFault::EnterPpos);
    } else if (HasEnteredPosition(irs)) {
        if (!NearTruePosition(g_IrsPosition[irs])) PostBiteFault(irs, AdiruFault::AlignFault);
        NavigateIfSelected(irs);
    }
}

} // namespace

void UpdateAlignment(Side irs) {
    g_IrsPowerUpTest[irs].Tick();
    // Ticked before the power-up check, so the delay runs down even during that test.
    if (g_IrsAlignStartDelay[irs].Tick()) BeginAlignment(irs);
    if (!g_IrsPowerUpTest[irs].Idle()) return;

    const Countdown& countdown = g_IrsAlignCountdown[irs];
    if (countdown.Idle()) {
        // An aligned unit tries again every tick, so it enters NAV when the selector is turned
        // there later.
        if (g_IrsState[irs] == AligningWithPosition) NavigateIfSelected(irs);
        return;
    }
    CountAlignmentTime(irs);
    if (countdown.Expired()) CompleteAlignment(irs);
    if (countdown.Running()) {
        RemoveBiteFault(irs, AdiruFault::EnterPpos);
        RemoveBiteFault(irs, AdiruFault::AlignFault);
    }
}

bool StillEnoughToAlign() { return GroundSpeedKt() < kMotionKt; }

// Either side of the date line the longitudes are close though their difference is not.
bool NearTruePosition(LatLon position) {
    // Longitudes 179.8 and -179.7 differ by 359.5, which wraps to -0.5 and passes.
    return IsValidPosition(position) && std::abs(position.lat - g_AircraftPosition.lat) < 1 &&
           std::abs(Wrap180(position.lon - g_AircraftPosition.lon)) < 1;
}
