/*
 * Looks up the clean drag and the two buffet Mach numbers in tables that are filled from the
 * airframe's model functions. Each Fill function lays out the axes for one table and is handed to
 * TablesOf, which gives the table for a variant. The tables count weight in thousands of pounds,
 * while the public functions take pounds and convert.
 */
#include "airframe/aerodynamics.h"

#include <algorithm>

#include "airframe/synthetic/airframe_models.h"
#include "airframe/variant_tables.h"

namespace {

constexpr EvenSteps kDragSpeedsKt{130, 340, 10};
constexpr double kDragAltitudesFt[] = {0,     2000,  4000,  6000,  8000,  10000, 12000, 14000,
                                       16000, 18000, 20000, 22000, 24000, 26000, 28000, 30000,
                                       32000, 34000, 36000, 38000, 40000, 43000, 45000};
constexpr double kHighestDragAltitudeFt = std::end(kDragAltitudesFt)[-1];

GridStack FillDrag(const Airframe& airframe) {
    GridStack stack;
    for (double casKt : kDragSpeedsKt.ToAxis()) {
        // Refers to this turn's `casKt`, so the grid has to be filled before the loop moves on.
        const auto drag = [&](double ft, double klb) { return ModelDragLbf(airframe, casKt, ft, klb); };
        stack.Add(casKt, {kDragAltitudesFt, airframe.dragWeightsKlb.ToAxis(), drag});
    }
    return stack;
}

Grid FillLowSpeedBuffet(const Airframe& airframe) {
    return {airframe.buffet.lowSpeedAltitudesFt, airframe.buffet.weightsKlb.ToAxis(), ModelLowSpeedBuffetMach};
}

Grid FillHighSpeedBuffet(const Airframe& airframe) {
    return {airframe.buffet.highSpeedAltitudesFt, airframe.buffet.weightsKlb.ToAxis(), ModelHighSpeedBuffetMach};
}

} // namespace

double CleanDragLbf(const VariantProfile& variant, double altitudeFt, double casKt, double weightLb) {
    // Above 45000 ft the drag is that at 45000 ft. Speed and weight are passed on without a limit;
    // 120000 lb is looked up as 120.
    return TablesOf<FillDrag>(variant).At(casKt, std::min(altitudeFt, kHighestDragAltitudeFt), weightLb / 1000);
}

double LowSpeedBuffetMach(const VariantProfile& variant, double altitudeFt, double weightLb) {
    return TablesOf<FillLowSpeedBuffet>(variant).At(altitudeFt, weightLb / 1000);
}

double HighSpeedBuffetMach(const VariantProfile& variant, double altitudeFt, double weightLb) {
    return TablesOf<FillHighSpeedBuffet>(variant).At(altitudeFt, weightLb / 1000);
}
