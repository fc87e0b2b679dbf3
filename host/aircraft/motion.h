#pragma once

#include "host/aircraft/flight.h"
#include "host/aircraft/variables.h"
#include "variants/variant_profile.h"

namespace host {

// One tick of rolling or flying, as the controls, the engines and the wind have it. The airframe is soft and well
// damped, and holds its flight path at any speed while elevator and trim are neutral.
void StepMotion(FlightState& flight, Variables& variables, const VariantProfile& variant);

} // namespace host
