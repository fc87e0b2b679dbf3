/*
 * Works out the N1 limits by carrying a few reference rows over to other ratings, temperatures and
 * speeds. A row gives N1 at one temperature, FlatRating turns that into a curve over temperature,
 * and the ratings without a row of their own are placed by thrust between or beyond those that
 * have one. Takeoff and continuous limits then add residuals, while go-around builds on takeoff,
 * and continuous takes its corner N1 from climb.
 */
#include "airframe/synthetic/n1_models.h"

#include <algorithm>
#include <cmath>

#include "airframe/flight_mechanics.h"
#include "airframe/synthetic/residuals.h"
#include "common/grid.h"
#include "nav/air_data.h"

namespace {

// The reference rows. Their names tell the rating and the temperature.
constexpr double kTakeoff22700At15[] = {89.3, 90.4, 91.6, 92.2, 92.8, 93.6, 94.3, 94.8, 95.3, 95.9, 96.1, 95.9, 95.5};
constexpr double kTakeoff22700At30[] = {91.5, 92.6, 93.8, 93.9, 94.0, 94.0, 94.1, 94.0, 93.9, 93.7, 93.4, 93.3, 93.2};
constexpr double kTakeoff26400At15[] = {95.2,  96.5,  98.0,  98.6,  99.2,  99.5, 99.8,
                                        100.1, 100.5, 100.9, 101.1, 101.1, 101.1};
constexpr double kTakeoff27300At15[] = {97.0,  98.5,  100.5, 100.8, 101.1, 101.3, 101.6,
                                        101.8, 102.1, 102.4, 102.5, 102.0, 101.3};
constexpr double kHighTakeoff24200At15[] = {98.5, 98.4, 98.3, 98.2, 98.1, 98.0};
constexpr double kGoAround22700At15[] = {89.0, 91.1, 91.8, 92.5, 93.2, 93.9, 94.5, 95.0, 95.6, 96.2, 96.8, 96.5};
constexpr double kClimb22700At15[] = {89.1, 91.5, 93.9, 95.1, 95.8, 96.2, 96.0, 95.4, 94.9, 93.9};
constexpr double kClimb26400AtMinus25[] = {84.3, 86.8, 89.4, 92.2, 94.7, 96.4, 97.9, 100.0, 100.5, 100.1};

// At 35000 ft and 240 kt, from a TAT of -55 deg C by 5.
constexpr double kContinuous22700[] = {94.3, 95.2, 96.1, 97.0, 97.9, 98.7, 99.6, 100.1, 99.4, 98.8, 97.9, 96.9};

// Up to its corner temperature an engine gives a constant thrust, for which the fan turns faster in warmer air. Beyond
// it, the turbine's temperature is the limit, and N1 falls.
struct FlatRating {
    static constexpr double kTemperatureExponent = 0.47;
    static constexpr double kLapsePerC = 0.155;

    // Finds the curve that passes through one known point. Below the corner N1 is a multiple of
    // the corner value, so dividing by the unit curve gives that value; beyond it, the fall is
    // added back. With 91.6 at 15 deg C and the corner at 30, the unit curve gives 0.976 and the
    // corner N1 is 93.8.
    static FlatRating Through(double temperatureC, double n1, double cornerC) {
        const FlatRating shape{cornerC, 1};
        return {cornerC,
                temperatureC < cornerC ? n1 / shape.N1(temperatureC) : n1 + kLapsePerC * (temperatureC - cornerC)};
    }

    double N1(double temperatureC) const {
        if (temperatureC >= cornerC) return cornerN1 - kLapsePerC * (temperatureC - cornerC);
        return cornerN1 * std::pow(Kelvin(temperatureC) / Kelvin(cornerC), kTemperatureExponent);
    }

    double cornerC;
    double cornerN1;
};

// Whatever is not one of the three ratings compared here is taken for 24200. At 10000 ft that one
// has 98.5 between 95.5 and 101.1, a share of 0.536, which at sea level gives 91.6 + 0.536 * 6.4,
// about 95.0.
double LowTakeoffN1At15(int ratingLbf, double altitudeFt) {
    const auto read = [](const auto& row, double ft) { return Linear(row, PlaceOnAxis(kTakeoffLowAltitudesFt, ft)); };
    if (ratingLbf == 22700) return read(kTakeoff22700At15, altitudeFt);
    if (ratingLbf == 26400) return read(kTakeoff26400At15, altitudeFt);
    if (ratingLbf == 27300) return read(kTakeoff27300At15, altitudeFt);

    // 24200 lies between its neighbours as it does where its high row begins.
    return LineThrough({read(kTakeoff22700At15, kTakeoffHighFromFt), read(kTakeoff22700At15, altitudeFt)},
                       {read(kTakeoff26400At15, kTakeoffHighFromFt), read(kTakeoff26400At15, altitudeFt)},
                       kHighTakeoff24200At15[0]);
}

double TakeoffN1At15(int ratingLbf, double altitudeFt) {
    if (altitudeFt <= kTakeoffHighFromFt) return LowTakeoffN1At15(ratingLbf, altitudeFt);
    // Above 10000 ft each rating follows the changes of the one high row, starting from its own
    // value there, so the two branches meet without a step. For 22700 at 12000 ft: 95.5 - 98.5 +
    // 98.3 = 95.3.
    return LowTakeoffN1At15(ratingLbf, kTakeoffHighFromFt) - kHighTakeoff24200At15[0] +
           Linear(kHighTakeoff24200At15, PlaceOnAxis(kTakeoffHighAltitudesFt, altitudeFt));
}

// The corner is at ISA + 15.
double FlatRatedTakeoffN1(int ratingLbf, double oatC, double altitudeFt) {
    return FlatRating::Through(15, TakeoffN1At15(ratingLbf, altitudeFt), 30 - altitudeFt / 500).N1(oatC);
}

std::vector<TableCell> ReferenceTakeoffN1() {
    std::vector<TableCell> cells;
    for (std::size_t i = 0; i < std::size(kTakeoffLowAltitudesFt); ++i) {
        cells.push_back({{15, kTakeoffLowAltitudesFt[i]}, kTakeoff22700At15[i]});
        cells.push_back({{30, kTakeoffLowAltitudesFt[i]}, kTakeoff22700At30[i]});
    }
    return cells;
}

// In flight the corner is at ISA + 10.
double CornerTatC(double altitudeFt, double mach) { return TotalTemperatureC(IsaTemperature(altitudeFt) + 10, mach); }

// For a climb at 280 kt and Mach 0.78, and linear in thrust through the two reference rows.
FlatRating ClimbRating(int ratingLbf, double altitudeFt) {
    // The climb holds 280 kt until that reaches Mach 0.78, and the Mach number from there on; the
    // lower of the two is the one flown.
    const double cornerC = CornerTatC(altitudeFt, std::min(CompressibleFlowMach(280, altitudeFt), 0.78));
    const AxisPlace column = PlaceOnAxis(kClimbAltitudesFt, altitudeFt);
    const FlatRating low = FlatRating::Through(15, Linear(kClimb22700At15, column), cornerC);
    const FlatRating high = FlatRating::Through(-25, Linear(kClimb26400AtMinus25, column), cornerC);
    // The rows were given at 15 and -25 deg C, so they can be compared only once both are brought
    // to the same corner.
    return {cornerC, LineThrough({22700, low.cornerN1}, {26400, high.cornerN1}, ratingLbf)};
}

FlatRating ContinuousRating(int ratingLbf, double altitudeFt, double casKt) {
    return {CornerTatC(altitudeFt, CompressibleFlowMach(casKt, altitudeFt)),
            ClimbRating(ratingLbf, altitudeFt).cornerN1};
}

FlatRating ReferenceContinuousRating() { return ContinuousRating(22700, 35000, 240); }

// By the temperature above the corner, which carries the one reference row over to all levels and speeds.
std::vector<TableCell> ReferenceContinuousN1() {
    // The offsets must be taken from the same corner that the model in ModelContinuousN1 adds
    // back, or the misses would belong to other temperatures.
    const double cornerC = ReferenceContinuousRating().cornerC;
    std::vector<TableCell> cells;
    for (int i = 0; i < std::ssize(kContinuous22700); ++i)
        cells.push_back({{-55 + 5 * i - cornerC}, kContinuous22700[i]});
    return cells;
}

} // namespace

double ModelTakeoffN1(int ratingLbf, double oatC, double altitudeFt) {
    // The curve already passes through the 15 degree row, so what is left to correct comes from
    // the 30 degree row: nothing up to 15, half at 22.5, and all of it from 30 on. Every rating
    // gets the correction found for 22700.
    static const Residuals residuals(ReferenceTakeoffN1(),
                                     [](TablePlace place) { return FlatRatedTakeoffN1(22700, place[0], place[1]); });
    return FlatRatedTakeoffN1(ratingLbf, oatC, altitudeFt) + residuals.At({oatC, altitudeFt});
}

double ModelGoAroundN1(int ratingLbf, double tatC, double altitudeFt) {
    // What go-around has over takeoff at 15 deg C for 22700 serves all ratings and temperatures:
    // 91.1 - 91.6 = -0.5 at sea level, and 96.5 - 95.5 = 1.0 at 10000 ft.
    const double overTakeoff =
        Linear(kGoAround22700At15, PlaceOnAxis(kGoAroundAltitudesFt, altitudeFt)) - TakeoffN1At15(22700, altitudeFt);
    return ModelTakeoffN1(ratingLbf, tatC, altitudeFt) + overTakeoff;
}

double ModelClimbN1(int ratingLbf, double tatC, double altitudeFt) {
    return ClimbRating(ratingLbf, altitudeFt).N1(tatC);
}

double ModelContinuousN1(int ratingLbf, double altitudeFt, double casKt, double tatC) {
    static const Residuals residuals(ReferenceContinuousN1(), [](TablePlace place) {
        const FlatRating reference = ReferenceContinuousRating();
        return reference.N1(reference.cornerC + place[0]);
    });
    const FlatRating rating = ContinuousRating(ratingLbf, altitudeFt, casKt);
    return rating.N1(tatC) + residuals.At({tatC - rating.cornerC});
}
