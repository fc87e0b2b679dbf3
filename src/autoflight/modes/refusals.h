#pragma once

// Why the FMC cannot guide the aircraft.
enum class Refusal { None, NoPerformanceData, NoActiveRoute, Discontinuity, NotOnInterceptHeading };

Refusal RouteRefusal();
Refusal VnavRefusal();

// On both CDUs.
void PostRefusal(Refusal refusal);
