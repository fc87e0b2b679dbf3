#pragma once

#include <string>
#include <string_view>

#include "displays/common/flight_display.h"
#include "state/core/pfd_alerts.h"

// Radio altitude, minimums, and the alerts that go by height.

bool RadioHeightShown(Side efisSide);
// In steps of 20 ft above 500 ft, of 10 ft above 100 ft, and of `finestStepFt` below, or as it is when that is 0.
std::string RadioHeightText(int finestStepFt);

// The runway symbol rises through the last 200 ft.
double RunwayRisenFt();

// Below this the round radio altitude display has its ring, which unwinds on the way down.
inline constexpr double kRadioRingTopFt = 1000;
void DrawRadioHeightRing(Canvas& canvas, Point center, Color color);
// Inside that ring, while RADIO minimums are in view.
void DrawRadioMinimumsPointer(const FlightDisplay& display, Point center, Color color);

// The minimums that an EFIS control panel has selected.
struct SelectedMinimums {
    MinsReference reference;
    std::string_view label;
    int heightFt;
    bool isSet;
    const MinimumsAlert& alert;
};
SelectedMinimums MinimumsOf(Side efisSide);

// The minimums and the altitude alert flash in the same rhythm.
constexpr bool IsAlertFlashOn(int phase) { return phase > 6; }

bool NearingSelectedAltitude();
bool LeavingSelectedAltitude();

// "PULL UP", "WINDSHEAR" or nothing.
std::string_view GroundProximityText();
