#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "displays/common/flight_display.h"

// Which speeds an airspeed indicator marks, in knots.

// Below this the readouts of the pilots' instruments stand still.
inline constexpr double kLowestShownSpeedKt = 45;

inline std::optional<double> BugIf(bool shown, double speedKt) { return shown ? std::optional(speedKt) : std::nullopt; }

// None without a flight control computer.
std::optional<double> SelectedSpeedBug();

// The white bugs.
std::optional<double> TakeoffRollBug(); // 80 or 100 kt
std::optional<double> MarkerBug();      // bug 5
std::optional<double> V2Plus15Bug();

bool TakeoffSpeedsSet();

inline constexpr double kFlapBugAboveVrefKt = 4;
inline constexpr double kFlapsUpBugBelowFt = 20000;

struct FlapBug {
    std::string label;
    double speedKt;
};
// The manoeuvring speeds of the flap settings that the pilot needs next, and that of flaps up.
std::vector<FlapBug> FlapManeuverBugs(double altitudeFt);

bool StickShakerBarShown();
bool MinManeuverBarShown();

// White; below the minimum manoeuvring speed it is amber, and none in the dark phase of its first flashing.
std::optional<Pen> SpeedReadoutOutline(const FlightDisplay& display, double amberWidth);

// The value that is being set with the SPD REF knob.
struct SpeedReferenceEntry {
    std::string_view label;
    std::string value;
    bool valid = true; // takeoff speeds are set on the ground and VREF in the air
};
std::optional<SpeedReferenceEntry> PendingSpeedReference();

// Upright, in amber.
void DrawNoVSpeedsFlag(const FlightDisplay& display, Point top, double textSize);
