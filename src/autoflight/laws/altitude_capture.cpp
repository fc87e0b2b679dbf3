/*
 * Judges when to begin levelling off and brings pitch and autothrottle into altitude hold. The
 * steps share g_AltAcqState and g_AltitudeCaptured; clearing the first makes BeginAltitudeHold
 * start afresh. A reversion targets the present altitude, restarts the level-off and then
 * annunciates it, in that order.
 */
#include "autoflight/laws/altitude_capture.h"

#include "autoflight/modes/transitions.h"
#include "common/interpolation.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/servos.h"
#include "state/sim/clock.h"

namespace {

double CaptureLeadFt() {
    constexpr double kLeadSeconds = 5;
    constexpr CurvePoint kStretchByKt[] = {{130, 1.25}, {150, 1}};
    // At 150 kt and 1200 ft/min, with g_PitchByTrim set, the lead is 20 ft/s x 5 s x 1.18 = 118
    // ft; without it, a quarter more. The simulation rate scales it too, since a faster clock
    // covers more height in a tick.
    const double stretch = (1 + std::abs(VerticalSpeedFpm()) / 1000 * 0.15) * Interpolate(kStretchByKt, AirspeedKt()) *
                           (g_PitchByTrim ? 1 : 1.25);
    return std::abs(VerticalSpeedFps()) * kLeadSeconds * stretch * SimulationRate();
}

} // namespace

bool IsTimeToLevelOff(double altitudeFt, double overshootFt) {
    if (VerticalSpeedFps() == 0) return false;
    // Measured in the direction of flight, so a passed altitude is negative: climbing through
    // 10100 ft towards 10000 gives -100, still inside the usual 200 ft.
    const double aheadFt = VerticalSpeedFps() > 0 ? altitudeFt - MasterAltitudeFt() : MasterAltitudeFt() - altitudeFt;
    return aheadFt > -overshootFt && aheadFt <= CaptureLeadFt();
}

void AnnunciateLevelOff() {
    const AltAcqState state = BeginAltitudeHold(kLevelledPathDeg);
    if (state == AltAcqState::None) return;
    g_PitchFmaCode = state == AltAcqState::Holding ? PitchFma::AltitudeHold : PitchFma::AltitudeAcquire;
}

AltAcqState RestartLevelOff() {
    g_AltAcqState = AltAcqState::None;
    return BeginAltitudeHold(kLevelledPathDeg);
}

void EnterAltitudeHold(double altitudeFt) {
    g_TargetAltitude = altitudeFt;
    g_PitchMode = PitchMode::AltitudeHold;
    g_AutothrottleMode = AutothrottleMode::Speed;
    g_AltitudeCaptured = true;
}

void LevelOffAnywhere() {
    g_PitchMode = PitchMode::AltitudeHold;
    // Captured means already holding here. In a reversion this replaces the true that
    // EnterAltitudeHold has just set.
    g_AltitudeCaptured = RestartLevelOff() == AltAcqState::Holding;
}

void RevertToAltitudeHold() {
    EnterAltitudeHold(MasterAltitudeFt());
    LevelOffAnywhere();
    AnnunciateLevelOff();
}
