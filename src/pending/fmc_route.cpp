/*
 * Takes route edits without making them, so legs, holds and procedures stay as they are. The
 * results do not depend on the line or text: the bool functions give false, the others the default
 * value of their type. CanCreateAbeamPoints answers false, which agrees with CreateAbeamPoints
 * adding none.
 */
#include "fmc/route/entries.h"
#include "fmc/route/leg_geometry.h"
#include "fmc/route/modification.h"
#include "fmc/route/procedure_selection.h"

RouteEntryResult SelectRteViaLine(Side, int) { return {}; }
RouteEntryResult EditRouteDeleteDirect(Side, int) { return {}; }
bool InsertSelectedWaypoint(Side, int, LegTag) { return {}; }
RouteEntryResult SelectLegsLine(Side, int) { return {}; }
RouteEntryResult EnterLegConstraint(Side, int) { return {}; }
void DirectTo(Side, std::string_view, LatLon, int, bool) {}
void CreateDirectToFromRecord() {}
bool CanCreateAbeamPoints() { return {}; }
void CreateAbeamPoints() {}
HoldAtResult EnterHoldAt(Side, std::string_view) { return {}; }
// The leg pointer is not followed, so null is harmless here.
void InsertHold(Side, RouteLeg*, std::string_view, LatLon) {}
void OfferHoldAt(Side, LatLon) {}
void CountHoldLegs(Side) {}

void UpdateConditionalLegPositions() {}

void UpdateFromWaypoint(Copy) {}

void SelectDeparture(Side, int) {}
void SelectDepartureRunway(Side, int) {}
void SelectArrival(Side, int) {}
void SelectApproach(Side, int) {}
