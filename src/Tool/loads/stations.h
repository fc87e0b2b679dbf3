#pragma once

#include <string>
#include <vector>

#include "Tool/loads/load_plan.h"

namespace rigwright {

// One station_load line of aircraft.cfg.
struct LoadStation {
    std::string name;
    double weight;
    double longitudinal; // forward is positive
    double lateral = 0;
    double vertical = 0;
};

std::vector<LoadStation> ComputeStations(Variant variant, const VariantLoad& load);
double CrewPassengerWeightKg(Variant variant, const VariantLoad& load);
double ComputeCgPercentMac(Variant variant, const VariantLoad& load);

} // namespace rigwright
