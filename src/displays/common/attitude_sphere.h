#pragma once

#include <span>

#include "displays/common/flight_display.h"

// The sphere of an attitude indicator. The caller sets the clip that gives it its outline.
struct AttitudeSphere {
    Point center;
    double unitsPerDeg;
    double labelSize = 12;
    bool labelsOnBothSides = true;
    // At exactly the pitch at which the horizon leaves the sphere: all sky or ground, or else nothing at all.
    bool filledAtHorizonLimit = false;
};

void DrawSkyAndGround(const FlightDisplay& display, const AttitudeSphere& sphere);
void DrawPitchLadder(const FlightDisplay& display, const AttitudeSphere& sphere);

// A triangle that points at the bank scale, and under it the brick of the slip indicator.
struct BankPointer {
    double tipRadius;
    double baseRadius;
    double halfWidth;
    double brickHeight;
    double brickTravel; // at full slip

    // Both about the sphere's centre, with the wings level.
    Path Triangle() const;
    Rect Brick(double slipBall) const;
};

// Amber in a steep bank; the brick fills at the end of its travel.
void DrawBankPointer(const FlightDisplay& display, const AttitudeSphere& sphere, const BankPointer& pointer);

// Each stands on both sides.
struct BankMark {
    double bankDeg;
    double fromRadius;
    double toRadius;
};
void DrawBankMarks(const FlightDisplay& display, const AttitudeSphere& sphere, std::span<const BankMark> marks);

// The aircraft symbol that suits the flight director: the wings given for the split-axis bars, else a chevron.
void DrawAircraftSymbol(const FlightDisplay& display, const AttitudeSphere& sphere, const Path& wings);
