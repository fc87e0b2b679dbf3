#pragma once

#include "cdu/line_select.h"
#include "outputs/fmc_messages.h"
#include "state/perf/takeoff.h"
#include "state/perf/thrust.h"
#include "state/sim/flight.h"

// What the keys of N1 LIMIT and TAKEOFF REF have in common.

// After a change that the accepted V speeds do not allow for.
inline void DeleteTakeoffSpeeds(const LineSelect& select) {
    if (Any(g_TakeoffSpeedEntered)) PostFmcMessage(select.cdu, MessageClass::Alerting, "TAKEOFF SPEEDS DELETED");
    g_TakeoffSpeedEntered.Fill(false);
}

inline void DeleteTakeoffTemperatures() {
    g_AssumedTemperature = kNoAssumedTemperature;
    g_TakeoffOat = OutsideAirTemperatureC();
    g_TakeoffOatFollowsSensor = true;
}

inline void SetTakeoffOat(double oatC) {
    g_TakeoffOat = oatC;
    g_TakeoffOatFollowsSensor = false;
}
