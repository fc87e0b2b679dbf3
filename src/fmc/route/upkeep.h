#pragma once

// What the executive keeps current of the routes, on every tick.

// Works out, once, how long the legs of a hold that is flown by time are.
void UpdateHoldLegLengths();

// Radials, distances, crossings and abeam points, a few at a time.
void UpdateFixInfo();

// Forgets an offset's start or end waypoint that has left the active route.
void CheckOffsetWaypoints();

void UpdateDestinationArrivalPoint();

// Moves the legs that start or end where the aircraft makes them.
void UpdateFloatingLegs();

void RunMissedApproachTimers();

// Hands courses, constraints and predicted altitudes on from the active route to the one that LNAV flies.
void RefreshGuidanceRoute();

// A descent path ends at the runway: without one ahead, the descent is flown on speed.
void CheckRouteEndPassed();
