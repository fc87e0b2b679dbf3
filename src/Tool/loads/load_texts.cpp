/*
 * Turns a load into the finished strings of the main window. WeightsKg adds up the weights in
 * kilograms, and DescribeLoad formats them, adding the centre of gravity and a warning built from
 * the variant's limits. Pounds appear just in the output, and nothing here alters the load.
 */
#include "Tool/loads/load_texts.h"

#include "Tool/loads/stations.h"
#include "common/text.h"

namespace rigwright {
namespace {

// Both limits are themselves still in balance. The warning text repeats the numbers 13 and 33, so
// it has to change along with them.
constexpr double kForwardCgLimitPercent = 13;
constexpr double kAftCgLimitPercent = 33;

using Weights = EnumArray<WeightRow, double>;

// The order matters: zero fuel weight needs the three rows before it, and gross weight needs zero
// fuel weight and fuel.
Weights WeightsKg(Variant variant, const VariantLoad& load) {
    using enum WeightRow;
    Weights kg{};
    kg[DryOperating] = ConstantsOf(variant).dryOperatingWeight;
    kg[CrewAndPassengers] = CrewPassengerWeightKg(variant, load);
    kg[Cargo] = load.kg[Store::CargoFwd] + load.kg[Store::CargoAft] + MainDeckKg(load);
    kg[ZeroFuel] = kg[DryOperating] + kg[CrewAndPassengers] + kg[Cargo];
    kg[Fuel] = FuelKg(load);
    kg[Gross] = kg[ZeroFuel] + kg[Fuel];
    return kg;
}

std::string InBothUnits(double kg) { return Format("%.0f lbs (%.0f kgs)", ToPounds(kg), kg); }

// Empty at or below the limit. The line brings its own leading line break, so that Warning can
// simply join the parts. An excess of 453.6 kg reads "1000 lbs (454 kgs)".
std::string OverweightLine(double kg, double limitKg, const char* limitName) {
    return kg > limitKg ? "\n" + InBothUnits(kg - limitKg) + " over max " + limitName + " weight !" : "";
}

std::string Warning(const LoadConstants& limits, const Weights& kg, double cg) {
    const std::string gross = OverweightLine(kg[WeightRow::Gross], limits.maxGrossWeight, "gross");
    const std::string zeroFuel = OverweightLine(kg[WeightRow::ZeroFuel], limits.maxZeroFuelWeight, "zero fuel");
    const bool outOfBalance = cg < kForwardCgLimitPercent || cg > kAftCgLimitPercent;
    // The empty strings double as the test for being within limits, so a load without faults
    // yields no "Warning:" heading.
    if (gross.empty() && zeroFuel.empty() && !outOfBalance) return "";
    return "Warning:" + gross + " " + (outOfBalance ? "\nThe CG should between 13% and 33% !" : "") + " " + zeroFuel;
}

} // namespace

LoadTexts DescribeLoad(Variant variant, const VariantLoad& load) {
    const Weights kg = WeightsKg(variant, load);
    const double cg = ComputeCgPercentMac(variant, load);
    LoadTexts texts{.centreOfGravity = Format("%.1f%%", cg),
                    .passengers = Format("Passenger: %d", CountPassengers(load)),
                    .forwardHold = "Forward: " + InBothUnits(load.kg[Store::CargoFwd]),
                    .aftHold = "Aft: " + InBothUnits(load.kg[Store::CargoAft]),
                    .totalFuel = InBothUnits(kg[WeightRow::Fuel]),
                    .warning = Warning(ConstantsOf(variant), kg, cg)};
    for (WeightRow row : kValuesOf<WeightRow>) {
        // Converted from the unrounded kilograms. Since rows are rounded separately, displayed
        // figures may differ by one from the sum of those above.
        texts.pounds[row] = Format("%.0f lbs", ToPounds(kg[row]));
        texts.kilograms[row] = Format("%.0f kgs", kg[row]);
    }
    // Replaces the passenger defaults. This label shows the main deck alone, whereas the Cargo row
    // also includes both holds.
    if (IsFreighter(variant)) {
        texts.crew = "Crew: 2";
        texts.passengers = "Cargo: " + InBothUnits(MainDeckKg(load));
    }
    return texts;
}

} // namespace rigwright
