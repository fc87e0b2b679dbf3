#pragma once

#include <optional>

#include "common/side.h"
#include "nav/air_data.h"
#include "state/sim/flight.h"

// What the autoflight makes of its sensors.

// The side that the radio modes follow: the engaged channel, else a flight director in view; A before B.
std::optional<Side> GuidingSide();

// The NAV receiver and the IRS that the transfer switches give to a side.
Side ReceiverOf(Side side);
bool IrsNavigatesFor(Side side);

std::optional<Side> GuidingReceiver();
bool IsTunedToLocalizer(Side receiver);

// The first goes by what the station says it is, the second by the frequency.
bool ReceivesLocalizer(Side receiver);
bool ReceivesVorOrLocalizer(Side receiver);

// Both are turned round on the back course.
double LocalizerCourseDeg(Side receiver);
double LocalizerNeedle(Side receiver);

// The options and the panel that LAND 3 needs.
bool FailOperationalFitted();

// The autoflight converts speeds at the altitude in exact feet.
double TrueAltitudeFt();
Air AirAtTrueAltitude();

double TrueAirspeedKt();
double TrueAirspeedFpm();

// What the airspeed will gain in that time at the present acceleration.
double SpeedTrendKt(double seconds);

// Some heights are judged with a further allowance for the gear.
double WheelHeightFt();

inline constexpr double kLowestModeChangeHeightFt = 400;
