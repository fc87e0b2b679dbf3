#include "fmc/route/distances.h"
#include "fmc/route/entries.h"
#include "fmc/route/fix_info.h"
#include "fmc/route/leg_geometry.h"
#include "fmc/route/modification.h"
#include "fmc/route/names.h"
#include "fmc/route/offset.h"
#include "fmc/route/procedure_files.h"
#include "fmc/route/procedure_selection.h"

double LegDistanceNm(const RouteLeg*, const RouteLeg*) { return {}; }
double DistanceToActiveWaypointNm() { return {}; }
double RouteDistanceToRunwayNm(double) { return {}; }

int CountRteRows() { return {}; }
RouteEntryResult SelectRteViaLine(Side, int) { return {}; }
RouteEntryResult EditRouteDeleteDirect(Side, int) { return {}; }
bool InsertSelectedWaypoint(Side, int, LegTag) { return {}; }
RouteEntryResult SelectLegsLine(Side, int) { return {}; }
RouteEntryResult EnterLegConstraint(Side, int) { return {}; }
void EnterWaypointWind(Side, int) {}
void DirectTo(Side, std::string_view, LatLon, int, bool) {}
void CreateDirectToFromRecord() {}
bool CanCreateAbeamPoints() { return {}; }
void CreateAbeamPoints() {}
HoldAtResult EnterHoldAt(Side, std::string_view) { return {}; }
void InsertHold(Side, RouteLeg*, std::string_view, LatLon) {}
void CountHoldLegs(Side) {}

void ComputeFixInfo() {}
bool ComputeFixAbeamPoint(FixInfoRecord&) { return {}; }

void UpdateLegCourses() {}
void ComputeLegGeometry() {}
void UpdateDirectToFromPoint() {}
void UpdateConditionalLegPositions() {}
double ActiveLegCrossTrackNm(LatLon) { return {}; }

void BeginModification(Side) {}
void ExecuteOrEraseModification(ModEnd) {}
void UpdateFromWaypoint(Copy) {}
void UpdateLandingAltitude() {}
void ResetPathEventPoints() {}
void ResetRouteState() {}

std::string MakeUniqueWaypointName(std::string_view) { return {}; }
std::string ParseLatLonEntry(std::string_view) { return {}; }
std::string FormatAltitudeOrFlightLevel(int, Transition) { return {}; }
SlashParts SplitAtSlash(std::string_view, Side) { return {}; }

void ComputeOffsetPath(OffsetPath) {}

void ReadProcedureFile(ProcedureFileType, std::string_view) {}
void FreeProcedureList(ProcedureFileType) {}

void SelectDeparture(Side, int) {}
void SelectDepartureRunway(Side, int) {}
void SelectArrival(Side, int) {}
void SelectApproach(Side, int) {}
void CountDepArrEntries(Side) {}
int DepArrLineToIndex(Side, int) { return {}; }
