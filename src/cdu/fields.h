#pragma once

#include "cdu/cdu_text.h"
#include "cdu/units.h"
#include "state/nav/lat_lon.h"

// How values are written on the pages. Figures are large and the letters of their units small. A page adds its own
// sizes and colours, and its own dashes or boxes for a missing value. Altitudes are FormatAltitudeOrFlightLevel's
// (fmc/route/names.h).

struct RouteLeg;

// "DRY/WET/SK-R": the chosen word is large and green, and the others small. Empty when there is no such choice.
CduText ChoiceText(const std::vector<const char*>& words, int chosen);
CduText OnOffText(bool on);

// "005" and a degree sign.
CduText CourseText(double degrees);

// "280", or ".780" for a value of 1 or less.
std::string SpeedText(double speedKtOrMach);

// "4.3" or "128": the tenth goes when there is no room for it.
std::string DistanceFigure(double distanceNm);
// The same with "NM".
CduText DistanceText(double distanceNm);

// "65.3", in thousands of the crew's unit.
std::string WeightText(double weightKg);

// "-12", a degree sign and "C" or "F".
CduText TemperatureText(double degreesC, TemperatureKind kind = TemperatureKind::Absolute,
                        TemperatureScale scale = CrewsTemperatureScale());
// The degree sign and the letter alone, to follow dashes, boxes or a figure in another format.
CduText TemperatureUnit(TemperatureScale scale = CrewsTemperatureScale());

// "270", a degree sign, "/" and the speed in three cells. A part below 0 is dashes.
CduText WindText(int directionDeg, int speedKt);

// A time of day, which may run past midnight: "0905" with the seconds dropped, "0905.3" or "0905:17". Midnight itself
// reads 2400, but 0000.0 in tenths; the climb and cruise pages write it 2400.0 as well.
enum class TimeFormat { Minutes, Tenths, TenthsTo2400, Seconds };
std::string TimeFigure(int secondsOfDay, TimeFormat format);
// The time at which that many seconds from now will have passed, with "Z".
CduText EtaText(int secondsToGo, TimeFormat format);

// "N47 27.5 W122 18.5" and its like, with degree signs after the degrees.
CduText LatitudeText(LatLon position);
CduText LongitudeText(LatLon position);
CduText SpacedPositionText(LatLon position);
CduText CompactPositionText(LatLon position);

// Most pages write a flight level with three digits ("FL060"); the DES pages keep the digits of the altitude itself
// ("FL60"), as FormatAltitudeOrFlightLevel writes it.
enum class LevelDigits { Three, OfAltitude };

// "5000" or "FL060".
std::string RouteAltitudeText(int altitudeFt, bool descending, LevelDigits digits = LevelDigits::Three);

// An altitude at a leg: a flight level by the transition level in a descent or an arrival, else by the transition
// altitude.
std::string LegAltitudeText(const RouteLeg& leg, int altitudeFt, LevelDigits digits = LevelDigits::Three);
// Six cells to end at the edge of the screen, twelve for a window: " 5000A", "FL190 ", "FL150AFL190B". Empty without a
// constraint.
std::string AltitudeConstraintText(const RouteLeg& leg, LevelDigits digits = LevelDigits::Three);
// "250", "210B", ".780A" or "---"; without a constraint it is the predicted speed.
std::string SpeedConstraintText(const RouteLeg& leg);
