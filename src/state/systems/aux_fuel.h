/*
 * Holds five digits for each auxiliary tank, blank at start.
 */
#pragma once

#include "state/panels/fuel.h"
#include "state/systems/digits.h"

inline EnumArray<AuxTank, Digits<5>> g_AuxFuelDigits{BlankDigits<5>(), BlankDigits<5>()};
