#pragma once

#include <string>
#include <string_view>

#include "common/side.h"
#include "state/route/airports.h"

// Whether a NAV frequency is a localizer's.
bool IsIlsFrequency(int frequencyBcd);
bool IsIlsFrequencyText(std::string_view frequency);

// By its name: ILS, LOC, LDA, IGS, GLS or a back course.
bool IsLocalizerApproachChosen(RouteEnd end);

void AutoTuneIlsFromRoute();

// Tells the crew when an engaged channel's receiver is not set to the approach.
void CheckIlsTuneAgreement();

// The active frequency, as the database writes it: "110.30".
std::string NavFrequencyText(Side receiver);

// Whether the receiver is tuned to the ILS of the route's landing runway.
bool IsOnRouteIls(Side receiver);
