#pragma once

#include <string_view>

// Whether a NAV frequency is a localizer's.
bool IsIlsFrequency(int frequencyBcd);
bool IsIlsFrequencyText(std::string_view frequency);

void AutoTuneIlsFromRoute();

// Tells the crew when an engaged channel's receiver is not set to the approach.
void CheckIlsTuneAgreement();
