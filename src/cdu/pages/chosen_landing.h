#pragma once

#include <optional>
#include <string>

#include "state/route/airports.h"
#include "state/route/procedures.h"

struct ChosenLanding {
    RouteEnd end;
    std::string airport;
};

// Where the active route has an approach or a runway chosen; a return to the origin comes first.
inline std::optional<ChosenLanding> ActiveLanding() {
    for (RouteEnd end : kValuesOf<RouteEnd>) {
        const std::string& airport = (end == RouteEnd::Origin ? g_RouteOrigin : g_RouteDestination).active;
        if (IsLandingChosen(end) && !airport.empty()) return ChosenLanding{end, airport};
    }
    return std::nullopt;
}
