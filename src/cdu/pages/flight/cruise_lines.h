#pragma once

#include "cdu/pages/flight/speed_lines.h"

// What CRZ has in common with CRZ CLB and CRZ DES.

inline constexpr int kCruiseSlashColumn = 17; // between the time and the distance at 2R

// Low or slow, a cruise speed is shown as the CAS that it has at the cruise altitude. `judgedMach` decides.
std::string CruiseSpeedText(double mach, double judgedMach, Copy copy);
inline std::string CruiseSpeedText(double mach, Copy copy) { return CruiseSpeedText(mach, mach, copy); }

TitleStatus CruiseTitleStatus();

// False when no limit holds the cruise, and the title is left to the speed mode.
bool ShowCruiseLimitTitle(const PageWriter& page, TargetSpeed target, const char* name, const char* nameAtFlapLimit);

bool IsCruiseRestriction(TargetSpeed target);

void ShowActualWind(const PageWriter& page);
