#pragma once

#include "common/numeric.h"
#include "state/sim/tokens.h"

inline double TotalSimGeneratorLoad() { return Sim(Token::Generator1Load).value + Sim(Token::Generator2Load).value; }

// The simulator's electrical load is a light aircraft's; it only varies an airliner's between 74 and 80 A.
constexpr double GeneratorAmps(double simLoad) { return 74 + 6 * Clamp(simLoad, 0.0, 10.0) / 10; }
