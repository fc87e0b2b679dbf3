/*
 * Small steps that change or test the shared mode state, so that the callers do it alike. They
 * keep no state of their own: they read and write the globals for modes, altitude hold, level
 * change and servo rate. Most take effect at once, while RequestLevelChange leaves its modes to be
 * engaged later.
 */
#include "autoflight/modes/transitions.h"

#include "autoflight/sensors.h"
#include "state/autoflight/autothrottle.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/flight_history.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/servos.h"
#include "state/perf/perf_init.h"
#include "state/sim/airframe.h"

namespace {

constexpr double kVnavLevelOffBandFt = 200;
constexpr double kGearDownBankHoldHeightFt = 1500;
constexpr double kVorLocBankHoldTasKt = 250;
constexpr int kFastServoTicks = 9;

} // namespace

bool GuidanceInUse() { return AnyChannelEngaged() || Any(g_FlightDirectorOn); }

bool OnLocalizerAndGlideslope() { return g_RollMode == RollMode::Approach && g_PitchMode == PitchMode::Glideslope; }

bool HoldingSelectedAltitude() {
    return g_PitchMode == PitchMode::AltitudeHold && g_TargetAltitude == g_SelectedAltitude;
}

bool AltitudeHoldBlocksVnav() {
    // With 10000 ft held and a cruise altitude of 35000, an aircraft at 9700 is 300 ft off and
    // blocks VNAV; at 9850 it does not. A cruise altitude of 0, or one equal to the target, does
    // not block.
    return HoldingSelectedAltitude() && g_CruiseAltitude.active > 0 && g_TargetAltitude != g_CruiseAltitude.active &&
           std::abs(MasterAltitudeFt() - g_SelectedAltitude) > kVnavLevelOffBandFt;
}

AltAcqState BeginAltitudeHold(double levelPathDeg) {
    if (std::abs(g_FlightPathAngle) <= levelPathDeg) {
        g_AltAcqState = AltAcqState::Holding;
    } else if (g_AltAcqState == AltAcqState::Holding) {
        // None is just the answer to the caller; g_AltAcqState stays Holding.
        return AltAcqState::None;
    } else {
        g_AltAcqState = AltAcqState::Acquiring;
        // The settle count starts afresh with each acquisition begun here.
        g_AltAcqSettleTicks = 0;
    }
    return g_AltAcqState;
}

void BeginLevelChange(int toAltitudeFt) {
    g_TargetAltitude = toAltitudeFt;
    // An aircraft exactly at the target altitude counts as Retarding.
    g_LvlChgRetardState = MasterAltitudeFt() < toAltitudeFt ? LvlChgRetardState::Climb : LvlChgRetardState::Retarding;
}

void RequestLevelChange() {
    g_RequestedAutothrottleMode = AutothrottleMode::LevelChange;
    g_RequestedPitchMode = PitchMode::LevelChange;
    g_LvlChgRetardState = LvlChgRetardState::None;
}

void ClearRollAndPitchModes() {
    g_PitchMode = g_RequestedPitchMode = PitchMode::None;
    g_RollMode = g_RequestedRollMode = RollMode::None;
}

bool RevertThrustToSpeed() {
    // Looks at the engaged mode alone; a LVL CHG or VNAV still requested is left to the caller.
    if (!IsOneOf(g_AutothrottleMode, AutothrottleMode::LevelChange, AutothrottleMode::Vnav)) return false;
    g_AutothrottleMode = AutothrottleMode::Speed;
    return true;
}

void KeepOneCmd(Side kept) {
    // Acts with both engaged only, so a single autopilot on the other side is not lost.
    if (All(g_CmdEngaged)) g_CmdEngaged[Other(kept)] = false;
}

double BankToHoldDeg(bool onApproach) {
    // In cruise a 4 degree bank gives 0 and an 8 degree bank gives 8. On an approach, or with the
    // nose gear extended at 1200 ft, the 4 degrees are kept.
    const bool keepBank = std::abs(BankLeftDeg()) > kWingsLevelDeg || onApproach ||
                          (NoseGearTravel() > 0 && RadioHeightFt() < kGearDownBankHoldHeightFt) ||
                          (g_RollMode == RollMode::VorLoc && TrueAirspeedKt() <= kVorLocBankHoldTasKt);
    return keepBank ? BankLeftDeg() : 0;
}

void QuickenServo() {
    // A call while the fast rate is on does not restart the countdown, so repeated calls cannot
    // stretch it.
    if (g_ServoFastRate) return;
    g_ServoFastRate = true;
    g_ServoFastRateTicks.Start(kFastServoTicks);
}
