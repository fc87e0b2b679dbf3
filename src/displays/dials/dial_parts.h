#pragma once

#include "displays/common/flight_display.h"
#include "displays/dials/dials.h"

// Each instrument is drawn where it stands on the captain's side of the split layout, and moved from there.
struct DialPlaces {
    double firstOfficerShift; // in the split layout
    Point completeShift;      // in the complete set, before it is scaled
    double completeScale;

    double Scale(DialLayout layout) const { return layout == DialLayout::Complete ? completeScale : 1; }
};
Canvas::Scope PlaceDial(const FlightDisplay& dial, const DialPlaces& places, DialLayout layout);
// Where the screen's left edge lies in the dial's own units.
double DialScreenLeftX(const FlightDisplay& dial, const DialPlaces& places, DialLayout layout);

// Of the airspeed indicator and the altimeter.
void DrawSpearPointer(const FlightDisplay& dial, Point center, double angleDeg, double shaftWidth);

// The usual flag of this style: three amber letters in a box of 30 by 15.
void DrawDialFlag(const FlightDisplay& dial, std::string_view text, Point topLeft, double textDrop = 0);

// A band along a scale, between two angles from straight up.
Path ScaleArc(Point center, double radius, double fromDeg, double toDeg);
