#pragma once

// Of a hold's legs, unless the crew or the procedure says otherwise.
constexpr double StandardHoldMinutes(double altitudeFt) { return altitudeFt > 14000 ? 1.5 : 1.0; }
