/*
 * Draws the symbols that an attitude indicator lays over its sphere: the flight path vector, the
 * pitch limit and the TCAS pitch cues. Each shape is built about its own origin, then moved from
 * the sphere's centre by an angle times `unitsPerDeg`. Y grows downwards, so an angle above the
 * nose is subtracted.
 */
#include "displays/common/guidance_cues.h"

#include <cmath>

#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "state/autoflight/flight_history.h"
#include "state/nav/wind.h"
#include "state/panels/transponder.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/tcas.h"

namespace {

constexpr double kFlightPathLimitDeg = 15;
constexpr double kPitchLimitShownBelowKt = 150;
constexpr double kTcasTestCueDeg = 5;

bool HasSplitAxisBars() { return g_Options.flightDirector == CommandBarStyle::SplitAxis; }

bool PitchLimitShown(double airspeedKt) {
    const bool flapsOut = FlapTravel(Side::Left) != 0 || FlapTravel(Side::Right) != 0;
    const bool slow = g_Options.pitchLimitIndication && !OnGround() && airspeedKt < kPitchLimitShownBelowKt;
    // Flaps out on either side are enough, even on the ground. The option governs only the clean,
    // slow case.
    return AnyAirDataValid() && (flapsOut || slow);
}

Path PitchLimitCaret(double whiskerLength) {
    Path half = Polyline({{0, 0}, {17, 5}});
    for (const Point foot : {Point{5, 1}, Point{10, 3}, Point{15, 5}}) {
        half.MoveTo(foot - Point{0, whiskerLength}).LineTo(foot);
    }
    // The centre stem is added after mirroring, so that it is drawn once.
    return WithMirrorImage(half).MoveTo({0, -7}).LineTo({0, 0});
}

// How far above the nose the attitude lies that gives this vertical speed.
double DegreesUpTo(double verticalSpeedFpm, double pitchDownDeg) {
    // Knots become metres per minute, then feet per minute: 250 kt is roughly 25,000 ft/min,
    // against which 1,500 ft/min is a path of about 3.4 degrees.
    const double trueAirspeedFpm = TrueAirspeedKt() * 1852 / 60 * kRoundFeetPerMetre;
    // Zero is handled apart because at no airspeed it would be 0/0. Any other speed over zero is
    // infinite, and the clamp keeps it within what asin accepts.
    const double sine = verticalSpeedFpm == 0 ? 0 : ClampMagnitude(verticalSpeedFpm / trueAirspeedFpm, 1.0);
    // Path angle plus angle of attack is the attitude needed; adding the pitch down takes off what
    // the nose already has. With 3.4 and 4 degrees and the nose 5 up, 2.4 remain.
    return Degrees(std::asin(sine) + AngleOfAttackRad()) + pitchDownDeg;
}

// The cue opens towards `farY`. Its edge is straight, or follows the chevron down to `chevronY`.
Path TcasCue(double farY, double chevronY) {
    if (HasSplitAxisBars()) return Polyline({{-55, farY}, {-24, 0}, {24, 0}, {55, farY}});
    return Polyline({{-55, farY}, {-21, chevronY}, {0, 0}, {21, chevronY}, {55, farY}});
}

} // namespace

void DrawFlightPathVector(const FlightDisplay& display, const AttitudeSphere& sphere) {
    // Climbing at 3 degrees with the nose 5 up gives -3 + 5, or 2 degrees below the nose.
    const double belowNoseDeg = OnGround() ? 0 : -g_FlightPathAngle - display.inertial.pitchDownDeg;
    const Point offsetDeg{ClampMagnitude(g_DriftAngle, kFlightPathLimitDeg),
                          ClampMagnitude(belowNoseDeg, kFlightPathLimitDeg)};
    // The limits apply before the turn, so they hold along and across the horizon, not the screen.
    const Point at = sphere.center + Transform::Rotation(display.inertial.bankLeftDeg)(offsetDeg * sphere.unitsPerDeg);
    const Path finAndWings = StraightLines({{{0, -12}, {0, -6}}, {{-17, 0}, {-6, 0}}, {{6, 0}, {17, 0}}});
    display.canvas.Stroke(Circle(at, 6), display.colors.white);
    display.canvas.Stroke(finAndWings.Moved(at), display.colors.white);
}

void DrawPitchLimit(const FlightDisplay& display, const AttitudeSphere& sphere, const PitchLimitSymbol& symbol) {
    if (!PitchLimitShown(display.air.airspeedKt)) return;
    const Path shape = HasSplitAxisBars() ? WithMirrorImage(StraightLines(symbol.rightWing))
                                          : PitchLimitCaret(symbol.caretWhiskerLength);
    const Point at = sphere.center - Point{0, StallMarginDeg() * sphere.unitsPerDeg};
    display.canvas.Stroke(shape.Moved(at), display.colors.amber);
}

void DrawTcasPitchCues(const FlightDisplay& display, const AttitudeSphere& sphere) {
    const bool testing = !g_TcasTestCountdown.Idle();
    if (!testing && g_XpdrModeSelector.position != XpdrMode::TaRa) return;

    const auto draw = [&](const Path& cue, double limitFpm, double testDeg) {
        // The test puts its cues at fixed angles, since at taxi speed its limits would give
        // extreme ones.
        const double upDeg = testing ? testDeg : DegreesUpTo(limitFpm, display.inertial.pitchDownDeg);
        display.canvas.Stroke(cue.Moved(sphere.center - Point{0, upDeg * sphere.unitsPerDeg}), display.colors.red);
    };
    const auto [lowest, highest] = ReadAdvisoryLimits();
    // These ask whether a limit exists, not whether it is nonzero: a limit of 0 ft/min is still
    // drawn. The highest allowed speed closes off what lies above it, the lowest what lies below.
    if (highest) draw(TcasCue(-174, 7), *highest, kTcasTestCueDeg);
    if (lowest) draw(TcasCue(174, 17), *lowest, 0);
}
