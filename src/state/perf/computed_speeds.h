#pragma once

#include "state/act_mod_pair.h"

// The speeds and altitudes that the FMC works out from the performance entries. Speeds are kt calibrated.
inline ActModPair<int> g_EconCas;
inline ActModPair<double> g_EconMach;
inline ActModPair<int> g_EconDescentCas;
inline ActModPair<double> g_EconDescentMach;
inline double g_LrcMach = 0;
inline double g_MaxRateClimbCas = 200;
inline double g_MaxAngleClimbCas = 210;
inline int g_ClimbEngineOutSpeed = 0;
inline int g_CruiseEngineOutSpeed = 0;

inline int g_CrossoverAltitude = 0; // ft at which the ECON climb changes from CAS to Mach
inline int g_OptAltitude = 0;       // ft
inline int g_MaxAltitude = 41000;   // ft; negative is none
