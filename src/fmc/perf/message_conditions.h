#pragma once

// Posts each scratchpad message whose condition has begun to hold, and takes back those that no longer do.
void UpdateFmcMessageConditions();

inline constexpr char kUnableCrzAltMessage[] = "UNABLE CRZ ALT";

// The descent is predicted to begin before the top of climb, or less than the minimum cruise time after it.
bool CruiseTooShort();
