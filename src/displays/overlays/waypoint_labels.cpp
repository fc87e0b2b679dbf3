/*
 * Builds the short texts for a waypoint's altitude constraint and its time of arrival.
 */
#include "displays/overlays/waypoint_labels.h"

#include "common/text.h"
#include "common/time_of_day.h"
#include "fmc/route/names.h"

std::string ConstraintLabel(const RouteLeg& leg) {
    // Descent and arrival legs switch to flight levels at the transition level, all others at the
    // transition altitude.
    const Transition transition =
        leg.phase == LegPhase::Descent || leg.IsArrival() ? Transition::Level : Transition::Altitude;
    const auto bound = [transition](int altitudeFt, const char* suffix) {
        return FormatAltitudeOrFlightLevel(altitudeFt, transition) + suffix;
    };
    switch (leg.altType) {
        case AltType::None: break;
        case AltType::AtOrBelow: return bound(leg.altUpper, "B");
        case AltType::AtOrAbove: return bound(leg.altLower, "A");
        case AltType::Window: return bound(leg.altLower, "A") + bound(leg.altUpper, "B");
        case AltType::At: return bound(leg.altUpper, "");
        case AltType::Step: return bound(leg.altUpper, "S");
    }
    return {};
}

std::string EtaLabel(int secondsOfDay) {
    // One day is taken off at most, so the time must stay below two days: 90120 becomes 3720,
    // shown as 0102z.
    if (secondsOfDay > kSecondsPerDay) secondsOfDay -= kSecondsPerDay;
    return Format("%02d%02dz", secondsOfDay / kSecondsPerHour, secondsOfDay % kSecondsPerHour / 60);
}
