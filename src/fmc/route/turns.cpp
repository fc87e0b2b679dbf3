/*
 * Works out which way and how far a turn goes, and how wide it is. The radius comes from a bank
 * angle looked up by speed, course change and altitude in two tables, then from the usual formula
 * for a level turn. Speeds arrive in knots and altitudes in feet, while the formula itself works
 * in metres and seconds.
 */
#include "fmc/route/turns.h"

#include <algorithm>

#include "common/interpolation.h"
#include "common/numeric.h"
#include "nav/air_data.h"
#include "nav/geodesy.h"
#include "state/sim/flight.h"

namespace {

constexpr double kCourseChangesDeg[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 180};
constexpr double kSpeedsKt[] = {150, 160, 170, 180, 190, 200, 250, 300};

// Degrees of bank: a row for each speed, a column for each course change.
using BankTable = double[std::size(kSpeedsKt)][std::size(kCourseChangesDeg)];

constexpr BankTable kSeaLevelBank = {
    {5.24, 10.68, 15.01, 15.22, 16.22, 16.89, 18.28, 19.05, 19.6, 20.02, 21.8},
    {5.44, 12.2, 16.45, 16.68, 17.28, 18.22, 19.0, 19.54, 19.87, 20.23, 21.9},
    {5.48, 12.53, 16.42, 16.79, 17.95, 18.67, 19.4, 19.92, 20.39, 20.63, 22.26},
    {5.84, 13.11, 16.39, 16.99, 18.12, 19.53, 19.65, 20.24, 20.57, 20.88, 22.33},
    {5.7, 12.69, 16.51, 17.36, 18.42, 19.38, 19.96, 20.4, 20.86, 21.06, 22.61},
    {5.79, 12.8, 16.81, 17.56, 18.6, 19.46, 19.97, 20.48, 20.96, 21.21, 22.57},
    {6.17, 14.59, 17.87, 19.25, 20.06, 20.81, 21.23, 21.58, 21.87, 22.11, 23.11},
    {6.77, 16.86, 19.3, 20.45, 21.07, 21.64, 22.08, 22.25, 22.53, 23.5, 23.45},
};

constexpr double kHighLevelFt = 30000;
constexpr BankTable kHighLevelBank = {
    {5.61, 10.97, 13.28, 15.05, 17.8, 19.19, 19.94, 20.52, 20.82, 21.14, 22.42},
    {6.22, 13.14, 16.33, 17.76, 18.97, 19.8, 20.4, 20.88, 21.14, 21.46, 22.71},
    {6.24, 13.82, 16.82, 18.31, 19.45, 20.13, 20.74, 21.06, 21.43, 21.68, 22.88},
    {6.21, 14.14, 17.19, 18.72, 19.79, 20.41, 20.96, 21.66, 21.76, 21.88, 23.05},
    {6.11, 13.7, 17.59, 19.15, 20.08, 20.71, 21.18, 21.53, 21.91, 22.1, 23.07},
    {6.19, 14.56, 18.07, 19.42, 20.32, 20.92, 21.46, 21.76, 22.05, 22.37, 23.17},
    {7.01, 17.23, 19.49, 20.59, 21.29, 22.01, 22.2, 22.53, 22.53, 23.06, 23.57},
    {8.03, 18.56, 20.08, 21.14, 21.7, 22.29, 22.61, 22.78, 22.78, 23.33, 23.7},
};

constexpr double kSlowestCasKt = 120;
constexpr double kFastestCasKt = 400;
constexpr double kMinBankDeg = 1.5;
constexpr double kBankFactor = 1.13;

constexpr double kGravityMps2 = 9.8;
constexpr double kSlowestTurnMps = 30;
constexpr double kRadiusMargin = 1.125;

} // namespace

// Both angles are measured from the start in the direction of the turn, so north needs no special
// case. Turning right from 350 to 40, radial 10 is 20 degrees into a turn of 50 and is passed;
// turning left it would be at 340 of 310 and is not. The end radials themselves do not count as
// passed.
bool TurnSweeps(double radial, double from, double to, TurnDirection direction) {
    const double swept = Wrap360((radial - from) * TurnSign(direction));
    return swept > 0 && swept < Wrap360((to - from) * TurnSign(direction));
}

// The sine settles the wrap at north: from bearing 350 to 10 the difference is -340, whose sine is
// positive, so the turn is to the right.
TurnDirection ShorterWayRound(LatLon centre, LatLon from, LatLon to) {
    return TurnDirectionOf(SinDeg(InitialCourse(centre, to) - InitialCourse(centre, from)));
}

// At 250 kt, 90 degrees and 15000 ft the tables give 21.87 and 22.53, halfway 22.2, and the factor
// makes that about 25.1 degrees.
double TurnBankAngle(double courseChangeDeg, double casKt, double altitudeFt) {
    const AxisPlace row = PlaceOnAxis(kSpeedsKt, Clamp(casKt, kSlowestCasKt, kFastestCasKt));
    const AxisPlace column = PlaceOnAxis(kCourseChangesDeg, std::abs(courseChangeDeg));
    const double bankDeg =
        Blend(Bilinear(kSeaLevelBank, row, column), Bilinear(kHighLevelBank, row, column), altitudeFt / kHighLevelFt);
    // The least bank keeps the tangent in TurnRadius away from zero, where the radius would grow
    // without bound.
    return Radians(std::max(std::abs(bankDeg), kMinBankDeg) * kBankFactor);
}

double TurnRadius(double courseChangeDeg, double tasKt) {
    const double bank = TurnBankAngle(courseChangeDeg, TasToCas(tasKt, AmbientAir()), AltitudeFt());
    // The lowest speed keeps the radius from shrinking to nothing when the aircraft is slow or
    // standing. At 250 kt and 25 degrees of bank the result is about 2.2 nm, margin included.
    const double speedMps = std::max(tasKt * kMetresPerNm / 3600, kSlowestTurnMps);
    return Square(speedMps) / kGravityMps2 / std::tan(bank) / kMetresPerNm * kRadiusMargin;
}

double TurnRadiusAtCurrentSpeed(double courseChangeDeg) { return TurnRadius(courseChangeDeg, GroundSpeedKt()); }
