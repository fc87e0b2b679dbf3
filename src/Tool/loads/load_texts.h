#pragma once

#include <string>

#include "Tool/loads/load_plan.h"

namespace rigwright {

enum class WeightRow { DryOperating, CrewAndPassengers, Cargo, ZeroFuel, Fuel, Gross };

// The figures of the main window. Without a variant, all but the crew and the passengers are empty: there is no load
// to weigh, and any figure left in a label would read as a weight.
struct LoadTexts {
    EnumArray<WeightRow, std::string> pounds;
    EnumArray<WeightRow, std::string> kilograms;
    std::string centreOfGravity;
    std::string crew = "Crew: 6";
    std::string passengers = "Passenger: 0"; // the freighter's main deck takes their place
    std::string forwardHold;
    std::string aftHold;
    std::string totalFuel;
    std::string warning;
};

LoadTexts DescribeLoad(Variant variant, const VariantLoad& load);

} // namespace rigwright
