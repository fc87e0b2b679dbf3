/*
 * Defines the air data, database, geodesy, ILS, search, variation and wind functions with fixed
 * results. Where the body is return {}, a double is 0, a bool is false and a struct has its
 * default value, whatever the arguments. The void functions leave routes, winds and tuning as they
 * were.
 */
#include "nav/air_data.h"
#include "nav/airport_filter.h"
#include "nav/database_files.h"
#include "nav/geodesy.h"
#include "nav/ils.h"
#include "nav/lookup.h"
#include "nav/magnetic_variation.h"
#include "nav/winds.h"

Air AmbientAir() { return {}; }
// The pressure is 0 at each altitude, so it cannot serve as the divisor of a pressure ratio.
double IsaPressure(double) { return {}; }
double IsaTemperature(double) { return {}; }
double AltitudeForPressurePsi(double) { return {}; }
double CasToTas(double, const Air&) { return {}; }
double CasToMach(double, const Air&) { return {}; }
double TasToCas(double, const Air&) { return {}; }
double MachToCas(double, const Air&) { return {}; }
double ForecastTemperature(LegPhase, double) { return {}; }

void StartAirportRunwayFilter() {}
void LoadNearestAirportsAsAlternates() {}

// Each loader reports false and adds no records, so a caller must not take the call itself as
// proof that there is data.
bool LoadNavaids() { return {}; }
bool LoadAirports() { return {}; }
bool LoadRunways() { return {}; }
bool LoadFixes() { return {}; }
bool LoadAirways() { return {}; }

// Even two points one degree of latitude apart, about 60 NM, give 0 here; a caller cannot divide
// by the length of a leg.
double GreatCircleDistanceNm(LatLon, LatLon) { return {}; }
double InitialCourse(LatLon, LatLon) { return {}; }
LatLon DestinationPoint(LatLon, double, double) { return {}; }
LatLon RadialIntersection(LatLon, double, LatLon, double) { return {}; }
LatLon CourseIntersection(LatLon, double, LatLon, double) { return {}; }
LatLon TrackCircleIntersection(LatLon, LatLon, LatLon, double) { return {}; }
double CrossTrackDistanceNm(LatLon, LatLon, LatLon) { return {}; }
double AlongTrackDistanceNm(LatLon, LatLon, LatLon) { return {}; }

bool IsIlsFrequency(int) { return {}; }
bool IsIlsFrequencyText(std::string_view) { return {}; }
void AutoTuneIlsFromRoute() {}
void CheckIlsTuneAgreement() {}

bool FindByIdent(Side, std::string_view, LatLon) { return {}; }
bool FindByIdentAll(Side, std::string_view, LatLon, SearchType) { return {}; }
SymbolKind NavaidSymbolKind(std::string_view) { return {}; }

void LoadMagVarTable() {}
double MagVarAt(LatLon) { return {}; }

void UpdateWindAndDrift() {}
void PropagateCruiseWinds(RouteList&) {}
// Zero is neutral in a sum: ground speed worked out with it equals true airspeed.
double LegTailwindComponent(const RouteLeg*, double, double, double, LegPhase) { return {}; }
void InsertForecastLevel(int) {}
void DeleteForecastLevel(int) {}
