/*
 * Draws a round angle of attack dial with a needle, a limit mark and a digital value. DialAngleDeg
 * maps the face, the needle and the mark alike, so they agree. It all vanishes when no air data is
 * valid.
 */
#include <span>

#include "common/numeric.h"
#include "hud/gauges/groups.h"
#include "hud/gauges/parts.h"
#include "hud/readouts.h"
#include "hud/situation.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/air_data.h"

namespace {

constexpr Point kCenter{869, 421};
constexpr double kRadius = 33;
constexpr int kLowestDeg = -5;
constexpr int kHighestDeg = 20;
constexpr double kShakerShareOfStallMargin = 0.92;

// Clockwise from pointing right.
double DialAngleDeg(double angleOfAttackDeg) {
    // Nine degrees of dial to each degree of angle: -5 points straight down at 90, 0 stands at 45,
    // and 20 at -135, up to the left. Clamping holds the needle and the mark at the ends of the
    // arc.
    return 45 - 9 * Clamp<double>(angleOfAttackDeg, kLowestDeg, kHighestDeg);
}

double NeedleDeg() { return DialAngleDeg(HudAngleOfAttackAlive() ? Degrees(AngleOfAttackRad()) : 0); }

// The mark moves with the angle. At 5 degrees with a margin of 10 it stands at 14.2.
double LimitDeg() { return DialAngleDeg(Degrees(AngleOfAttackRad()) + StallMarginDeg() * kShakerShareOfStallMargin); }

Path Face() {
    Path face = Arc(Point{}, kRadius, DialAngleDeg(kLowestDeg), DialAngleDeg(kHighestDeg) - DialAngleDeg(kLowestDeg));
    for (int markDeg = kLowestDeg; markDeg <= kHighestDeg; markDeg += 5) {
        // Spoke counts its angle from the top, the dial from the right, hence the quarter turn.
        face.Add(Spoke({}, kRadius - 5, kRadius, DialAngleDeg(markDeg) + 90));
    }
    return face;
}

} // namespace

Widget HudAngleOfAttackDial() {
    using enum HudDigitSize;
    const std::span<const int> digits = g_HudReadouts.angleOfAttackTenths;
    const Path limitMark = Polygon({{kRadius, 0}, {40, -2.5}, {40, 2.5}});
    return Group({
                     HudFigure({844, 387, 60, 68}, kCenter, Face()),
                     Rotor(kCenter, {{33, 3}, HudLines(Polyline({{0, 0}, {kRadius, 0}}), {0, 1})}, {0, 1}, NeedleDeg),
                     Rotor(kCenter, {{41, 7}, HudLines(limitMark, {0, 3})}, {0, 3}, LimitDeg),
                     HudDigits(Small, {825, 423}, digits.first(2), kHudSmallMinus),
                     HudFixedDigit(Small, {845, 423}, kHudPoint),
                     HudDigits(Small, {855, 423}, digits.last(1), kHudSmallMinus),
                 })
        .When([] { return HudShowsFlightSymbols() && AnyAirDataValid(); });
}
