/*
 * Works out drag, buffet limits, economy Mach and takeoff speeds from formulas and a few reference
 * rows. Drag and economy Mach take the same path: a smooth formula gives a first value, and a
 * Residuals object adds what it misses at the reference cells. The buffet limits lean on the
 * weight divided by the pressure ratio, and the takeoff speeds scale reference rows by variant and
 * flaps. A place must list its coordinates in the order its reference cells use, since only their
 * position tells them apart.
 */
#include "airframe/synthetic/airframe_models.h"

#include <algorithm>

#include "airframe/synthetic/residuals.h"
#include "common/numeric.h"
#include "nav/air_data.h"

namespace {

// One at sea level and about 0.235 at 35000 ft, so that 80 klb up there refers to about 340 klb.
double PressureRatio(double altitudeFt) { return IsaPressure(altitudeFt) / IsaPressure(0); }

// At one Mach number, the lift coefficient depends on nothing else.
double ReferredWeightKlb(double altitudeFt, double weightKlb) { return weightKlb / PressureRatio(altitudeFt); }

// A parabolic polar whose two coefficients follow the Mach number.
double PolarDragLbf(double parasiteScale, TablePlace place) {
    constexpr double kWingAreaFt2 = 1341;
    constexpr double kDynamicPressureAtMach1Psf = 1481.35;
    static constexpr CurvePoint kParasite[] = {{0.197, 0.0498}, {0.24, 0.0304},  {0.378, 0.0304}, {0.514, 0.0287},
                                               {0.547, 0.0293}, {0.823, 0.0315}, {0.911, 0.0437}, {1.074, 0.0633}};
    static constexpr CurvePoint kInduced[] = {{0.197, 0.0312}, {0.24, 0.0458},  {0.378, 0.0458}, {0.514, 0.0444},
                                              {0.547, 0.0420}, {0.823, 0.0304}, {0.911, 0.0282}, {1.074, 0.0252}};

    const auto [casKt, altitudeFt, weightKlb] = place;
    const double mach = CompressibleFlowMach(casKt, altitudeFt);
    // Dynamic pressure times wing area. It divides the induced part below, so the speed must be
    // above zero. At 250 kt and sea level it is about 283700 lbf; 95 klb then gives 8626 + 1457,
    // about 10083 lbf, as in the reference cell.
    const double wingForceLbf = kDynamicPressureAtMach1Psf * PressureRatio(altitudeFt) * Square(mach) * kWingAreaFt2;
    return wingForceLbf * parasiteScale * Interpolate(kParasite, mach) +
           Interpolate(kInduced, mach) * Square(weightKlb * 1000) / wingForceLbf;
}

// By speed, altitude and weight.
constexpr TableCell kReferenceDragLbf[] = {
    {{130, 0, 95}, 7485},      {{130, 0, 186}, 17873},     {{250, 0, 95}, 10083},    {{250, 0, 186}, 14206},
    {{250, 20000, 95}, 9380},  {{250, 20000, 186}, 13312}, {{250, 40000, 95}, 8954}, {{250, 40000, 186}, 12073},
    {{250, 45000, 95}, 11549}, {{250, 45000, 186}, 14552}, {{340, 0, 95}, 15824},    {{340, 0, 186}, 17985},
    {{340, 40000, 95}, 27371}, {{340, 40000, 186}, 28889},
};

// Between the speed of least fuel and that of least time; higher up, the cost index tells sooner.
double BlendedEconMach(TablePlace place) {
    static constexpr CurvePoint kLeastFuel[] = {{116, 0.345}, {175, 0.425}, {262, 0.515}, {340, 0.58},
                                                {425, 0.63},  {510, 0.693}, {567, 0.724}, {637, 0.754},
                                                {680, 0.767}, {737, 0.774}, {794, 0.772}, {1020, 0.76}};
    static constexpr CurvePoint kLeastTime[] = {{454, 0.82},  {510, 0.819}, {567, 0.816}, {637, 0.81},
                                                {737, 0.802}, {794, 0.796}, {1020, 0.784}};

    const auto [altitudeFt, costIndex, weightKlb] = place;
    // How far to go from least fuel towards least time: zero at cost index 0 at both altitudes.
    // The divisor makes it exactly 1 for cost index 200 at 29000 ft. Cost index 100 gives 0.865 /
    // 0.982 = 0.88 there, but 0.61 at 10000 ft.
    const CurvePoint haste[] = {{10000, 1 - std::exp(-costIndex / 105)},
                                {29000, (1 - std::exp(-costIndex / 50)) / (1 - std::exp(-200.0 / 50))}};
    const double referredKlb = ReferredWeightKlb(altitudeFt, weightKlb);
    return Blend(Interpolate(kLeastFuel, referredKlb), Interpolate(kLeastTime, referredKlb),
                 Interpolate(haste, altitudeFt));
}

// The rows need not share their cost indices. At 29000 ft there is only one, so the correction at
// that level varies with weight alone.
std::vector<TableCell> ReferenceEconMach() {
    constexpr struct {
        double altitudeFt;
        double costIndex;
        double mach[11]; // from 80 klb, by 10
    } kRows[] = {
        {10000, 0, {.345, .365, .385, .405, .425, .440, .458, .475, .490, .504, .515}},
        {10000, 80, {.600, .610, .615, .622, .630, .635, .644, .650, .655, .661, .670}},
        {29000, 150, {.805, .805, .805, .805, .805, .805, .805, .805, .805, .805, .805}},
        {35000, 0, {.580, .605, .625, .664, .693, .717, .738, .755, .766, .773, .773}},
        {35000, 100, {.803, .803, .803, .803, .802, .802, .801, .798, .794, .795, .794}},
        {35000, 200, {.818, .818, .818, .817, .816, .813, .812, .808, .806, .800, .796}},
        {41000, 0, {.640, .692, .724, .750, .767, .774, .772, .769, .766, .763, .760}},
        {41000, 200, {.823, .822, .818, .814, .808, .802, .796, .793, .790, .787, .784}},
    };
    std::vector<TableCell> cells;
    for (const auto& row : kRows) {
        for (int i = 0; i < std::ssize(row.mach); ++i) {
            cells.push_back({{row.altitudeFt, row.costIndex, 80.0 + 10 * i}, row.mach[i]});
        }
    }
    return cells;
}

// With flaps 1. Only V1 depends on the state of the runway.
constexpr EvenSteps kReferenceTakeoffWeightsKg{40000, 90000, 5000};
using TakeoffSpeedRow = std::array<double, 11>;
constexpr EnumArray<VSpeed, TakeoffSpeedRow> kReferenceDrySpeedsKt{{
    {106, 113, 120, 127, 134, 140, 146, 152, 157, 162, 167},
    {106, 114, 122, 129, 136, 143, 149, 155, 160, 165, 169},
    {125, 131, 137, 143, 148, 153, 158, 162, 167, 171, 176},
}};
constexpr TakeoffSpeedRow kReferenceWetV1Kt{95, 103, 111, 118, 125, 132, 138, 144, 150, 156, 162};

// The variant's VREF 15 over the reference aircraft's, averaged over nearby weights because both tables are uneven.
double SpeedScale(const Airframe& airframe, double weightKg) {
    constexpr double kNearbyTonnes[] = {-10, -5, 0, 5, 10};
    const auto vref15 = [](const VrefTable& table, double tonnes) {
        return Linear(table.kt[LandingFlaps::Flaps15], table.weightsTonnes.Place(tonnes));
    };
    const EvenSteps& known = airframe.vref.weightsTonnes;
    double sum = 0;
    for (double offset : kNearbyTonnes) {
        // Near an end of the variant's table the samples gather on its edge instead of leaving it:
        // at the first weight, three of the five do. For the reference aircraft each ratio is 1,
        // which leaves its speeds unscaled.
        const double tonnes = Clamp(weightKg / 1000 + offset, known.first, known.last);
        sum += vref15(airframe.vref, tonnes) / vref15(kAirframeBBJ3.vref, tonnes);
    }
    return sum / std::size(kNearbyTonnes);
}

} // namespace

double ModelDragLbf(const Airframe& airframe, double casKt, double altitudeFt, double weightKlb) {
    // Built on the first call and then kept. The misses are those of a drag scale of 1, and are
    // added in pounds as they are, whatever scale the variant has.
    static const Residuals residuals({std::begin(kReferenceDragLbf), std::end(kReferenceDragLbf)},
                                     [](TablePlace place) { return PolarDragLbf(1, place); });
    const TablePlace place{casKt, altitudeFt, weightKlb};
    return PolarDragLbf(airframe.parasiteDragScale, place) + residuals.At(place);
}

// A power law of the referred weight between the four reference cells.
double ModelLowSpeedBuffetMach(double altitudeFt, double weightKlb) {
    // Straight lines between logarithms make the power law, so the weight must be above zero. The
    // four cells stand in rising order of referred weight, from about 174 to about 1080 klb.
    const auto logWeight = [](double ft, double klb) { return std::log(ReferredWeightKlb(ft, klb)); };
    static const CurvePoint logMach[] = {{logWeight(20000, 80), std::log(0.310)},
                                         {logWeight(20000, 190), std::log(0.510)},
                                         {logWeight(41000, 80), std::log(0.540)},
                                         {logWeight(41000, 190), std::log(0.810)}};
    return std::exp(Interpolate(logMach, logWeight(altitudeFt, weightKlb)));
}

// Low down the limit is one of airspeed, about 335 kt; high up it falls as the wing is loaded.
double ModelHighSpeedBuffetMach(double altitudeFt, double weightKlb) {
    static constexpr CurvePoint kByAltitude[] = {{20000, 0.725}, {26000, 0.810}};
    static const CurvePoint byReferredWeight[] = {{ReferredWeightKlb(41000, 120), 0.810},
                                                  {ReferredWeightKlb(41000, 130), 0.795},
                                                  {ReferredWeightKlb(33400, 190), 0.775}};
    // The lower limit governs. At 41000 ft and 130 klb the loading curve gives 0.795 and wins, as
    // the altitude curve has already reached 0.810 at 26000 ft.
    return std::min(Interpolate(kByAltitude, altitudeFt),
                    Interpolate(byReferredWeight, ReferredWeightKlb(altitudeFt, weightKlb)));
}

double ModelEconMach(double altitudeFt, double costIndex, double weightKlb) {
    static const Residuals residuals(ReferenceEconMach(), BlendedEconMach);
    const TablePlace place{altitudeFt, costIndex, weightKlb};
    return BlendedEconMach(place) + residuals.At(place);
}

double ModelTakeoffSpeedKt(const Airframe& airframe, VSpeed speed, bool wet, double flaps, double weightKg) {
    static constexpr CurvePoint kFlapScale[] = {{1, 1}, {5, 0.96}, {10, 0.95}, {15, 0.93}, {25, 0.92}};
    const AxisPlace weight = kReferenceTakeoffWeightsKg.Place(weightKg);
    const double dryKt = Linear(kReferenceDrySpeedsKt[speed], weight);
    const double wetIncrementKt = wet && speed == VSpeed::V1 ? Linear(kReferenceWetV1Kt, weight) - dryKt : 0;
    // The wet increment is added last, so neither the variant nor the flaps scale it. For V1 of
    // the reference aircraft at 40000 kg with flaps 5, that is 106 * 0.96 + (95 - 106), or about
    // 90.8 kt.
    return dryKt * SpeedScale(airframe, weightKg) * Interpolate(kFlapScale, flaps) + wetIncrementKt;
}

// The engines keep their thrust up to about 20 deg C, so cooler air changes nothing.
double ModelThinAirIncrementKt(VSpeed speed, double temperatureC, double altitudeFt) {
    if (speed == VSpeed::V2) return 0;
    // Altitude sets the increment at both temperatures first, then the temperature picks between
    // them. At sea level they are 0.67 and 7 kt, so 45 deg C, halfway, gives about 3.8 kt.
    const CurvePoint byTemperature[] = {{20, LineThrough({-2000, 0}, {10000, 4}, altitudeFt)},
                                        {70, LineThrough({-2000, 6}, {10000, 12}, altitudeFt)}};
    return Interpolate(byTemperature, temperatureC);
}
