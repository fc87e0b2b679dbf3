/*
 * Fills g_VsdPathPoints with the places expected at one-second steps, the first being the present
 * position, by holding the current ground speed and turn rate.
 */
#include "displays/overlays/predicted_track.h"

#include <cmath>

#include "common/numeric.h"
#include "nav/geodesy.h"
#include "nav/magnetic_variation.h"
#include "state/nav/wind.h"
#include "state/overlays/predicted_track.h"
#include "state/sim/flight.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

namespace {

constexpr double kTurnRateTokenPerDegree = 182.1;

// The straight way from one end of an arc to the other.
double ChordNm(double arcNm, double turnDeg) {
    // The radius is the arc over the turn in radians: 1 NM through 90 degrees gives a chord of
    // 0.90 NM. A turn of zero would divide by zero.
    return turnDeg == 0 ? arcNm : std::abs(2 * arcNm / Radians(turnDeg) * SinDeg(turnDeg / 2));
}

} // namespace

void PredictVsdPath() {
    const double nmPerSecond = GroundSpeedMps() / kMetresPerNm;
    const double degPerSecond = Sim(Token::TurnRate).value / kTurnRateTokenPerDegree;
    const double trueTrack = g_IrsHeading + g_DriftAngle - MagVarAt(g_PresentPosition);
    for (std::size_t second = 0; second < g_VsdPathPoints.size(); ++second) {
        const double turnDeg = degPerSecond * second;
        // The chord of an arc points half the turn away from the track at its start.
        g_VsdPathPoints[second] =
            DestinationPoint(g_PresentPosition, trueTrack + turnDeg / 2, ChordNm(nmPerSecond * second, turnDeg));
    }
}
