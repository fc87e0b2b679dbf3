#pragma once

#include "displays/common/flight_display.h"

// A navigation performance scale: its limits are the RNP, and from each of them a bar of the ANP grows inwards. The
// bars turn amber and the pointer flashes when it has stayed among them for ten seconds.
struct PerformanceScale {
    struct Ends {
        double first; // the left or upper one
        double second;
    };

    double line; // the y of a lateral scale, the x of a vertical one; all else but the box is measured along it
    Ends barRoots;
    Ends barTips; // while the ANP is nothing
    Ends limits;
    Rect centerBox;
    double center;
    double unitsPerRnp;
    double pointerTravel;
    double pointerHalfWidth;
    double penWidth;
    bool outlinesPeggedPointer;
};

// The bars can alert only while `hasGuidance`.
void DrawLateralPerformance(const FlightDisplay& display, const PerformanceScale& scale, bool hasGuidance);
void DrawVerticalPerformance(const FlightDisplay& display, const PerformanceScale& scale);
