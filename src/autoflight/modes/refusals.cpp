/*
 * Finds the first reason why the FMC cannot guide along the route or in VNAV, and posts the
 * message for such a reason.
 */
#include "autoflight/modes/refusals.h"

#include "outputs/fmc_messages.h"
#include "state/perf/perf_init.h"
#include "state/route/route.h"

Refusal RouteRefusal() {
    // Emptiness is tested first, so that First() is asked only of a route with a leg.
    if (!g_RouteActivated || g_ActiveRoute.Empty()) return Refusal::NoActiveRoute;
    return g_ActiveRoute.First()->HasFix() ? Refusal::None : Refusal::Discontinuity;
}

// Missing performance data hides a route problem until it is entered.
Refusal VnavRefusal() { return HasPerformanceData() ? RouteRefusal() : Refusal::NoPerformanceData; }

void PostRefusal(Refusal refusal) {
    switch (refusal) {
        case Refusal::None: return;
        case Refusal::NoPerformanceData: return PostFmcMessageToBoth(MessageClass::Alerting, "PERF/VNAV UNAVAILABLE");
        case Refusal::NoActiveRoute: return PostFmcMessageToBoth(MessageClass::Alerting, "NO ACTIVE ROUTE");
        case Refusal::Discontinuity: return PostFmcMessageToBoth(MessageClass::Alerting, "DISCONTINUITY");
        case Refusal::NotOnInterceptHeading:
            return PostFmcMessageToBoth(MessageClass::Advisory, "NOT ON INTERCEPT HEADING");
    }
}
