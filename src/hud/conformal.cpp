#include "hud/conformal.h"

#include "autoflight/sensors.h"
#include "common/interpolation.h"
#include "common/numeric.h"
#include "state/autoflight/flight_history.h"
#include "state/autoflight/pitch.h"
#include "state/autoflight/roll.h"
#include "state/nav/wind.h"
#include "state/sim/flight.h"
#include "state/systems/irs.h"

namespace {

// 21.6 pixels a degree in the middle, then half and a quarter of that.
constexpr CurvePoint kPitchPixels[] = {{-90, -810}, {-20, -432}, {0, 0}, {25, 540}, {30, 594}, {90, 918}};

constexpr double kLowestHorizonDeg = -15.5;
constexpr double kHighestHorizonDeg = 17;
constexpr double kFarthestDirectionDeg = 17.5;
constexpr Point kLeastOffset{-235, -275};
constexpr Point kGreatestOffset{240, 40};
constexpr double kCaretPixelsPerKtPerSecond = 20;
constexpr double kCaretTravel = 120;

// The flare cue rises from below to meet the guidance cue: degrees by radio height in feet.
constexpr CurvePoint kFlareCueDeg[] = {{50, 0}, {105, -2}};

double PitchUpDeg() { return -IndicatorPitchDownDeg(); }

// Of a direction that lies so far right of the nose and above it, measured along the horizon and across it.
Point BankedOffset(double rightDeg, double upDeg) {
    const Point level{-rightDeg * kHudPixelsPerHeadingDeg, HudPitchPixels(upDeg)};
    return Transform::Rotation(IndicatorBankLeftDeg())(level);
}

Point KeptInView(Point offset) {
    return {Clamp(offset.x, kLeastOffset.x, kGreatestOffset.x), Clamp(offset.y, kLeastOffset.y, kGreatestOffset.y)};
}

Point TrueFlightPathOffset() { return BankedOffset(g_DriftAngle, OnGround() ? 0 : g_FlightPathAngle - PitchUpDeg()); }

// The flight director commands a flight path, so its cue is satisfied when it lies inside the flight path vector.
Point CommandOffset(double commandDeg) {
    const double rightDeg = IndicatorBankLeftDeg() + g_DriftAngle - g_FdRollBar;
    return KeptInView(BankedOffset(rightDeg, commandDeg - (OnGround() ? g_FlightPathAngle : PitchUpDeg())));
}

} // namespace

double HudPitchPixels(double upDeg) { return Extrapolate(kPitchPixels, upDeg); }

double HudHorizonOffset(double belowDeg) {
    return kHudHorizonRestOffset -
           HudPitchPixels(Clamp(PitchUpDeg() + belowDeg, kLowestHorizonDeg, kHighestHorizonDeg));
}

double HudPitchLadderOffset() { return kHudLadderRestOffset - HudPitchPixels(PitchUpDeg()); }

double HudHeadingScaleOffset() { return (g_IrsHeading - 180) * kHudPixelsPerHeadingDeg; }

double HudDirectionOffset(double directionDeg) {
    return ClampMagnitude(Wrap180(g_IrsHeading - directionDeg), kFarthestDirectionDeg) * kHudPixelsPerHeadingDeg;
}

Point HudFlightPathOffset() { return KeptInView(TrueFlightPathOffset()); }

Point HudGuidanceOffset() { return CommandOffset(g_FdPitchBar); }

double HudFlareCueOffset() { return CommandOffset(g_FdPitchBar + Interpolate(kFlareCueDeg, RadioHeightFt())).y; }

double HudAccelerationOffset() {
    const double rise = ClampMagnitude(SpeedTrendKt(1) * kCaretPixelsPerKtPerSecond, kCaretTravel);
    return KeptInView(TrueFlightPathOffset() + Point{0, rise}).y;
}
