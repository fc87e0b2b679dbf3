#pragma once

#include "canvas/geometry.h"
#include "common/side.h"
#include "state/displays/display_index.h"
#include "state/displays/nd_layout.h"
#include "state/nav/lat_lon.h"

// Between positions on the earth and points on a navigation display's canvas.

struct MapGeometry {
    Point centre;
    double radius;  // of the range ring, on the canvas
    double rangeNm; // that the ring stands for

    double ToPixels(double distanceNm) const { return distanceNm * radius / rangeNm; }
};

// The side's map as it is shown, and as it would be if PLAN were a mode like the others.
NdFormat MapFormat(Side side);
NdFormat AircraftMapFormat(Side side);

// At the side's selected range. The centre of a small map moves up while the vertical situation is shown below it.
MapGeometry MapGeometryOf(DisplayIndex display, Side side, NdLayout layout, NdFormat format);

// By how much; 0 for any other map. The projection lifts only while an IRS navigates.
inline constexpr double kVsdLift = 40;
double VsdLift(DisplayIndex display, Side side, NdLayout layout);

// The waypoint that the side's CDU has stepped to, or the aircraft.
LatLon PlanCentre(Side side);

// A PLAN map is centred on the waypoint chosen on the LEGS page, any other on the aircraft.
Point ProjectToNdPixel(DisplayIndex display, LatLon position, Side side, NdLayout layout);

// Centred on the aircraft in every mode.
Point ProjectToNdPixelFromAircraft(DisplayIndex display, LatLon position, Side side, NdLayout layout);

double NmToNdPixels(double distanceNm, Side side, NdLayout layout);

// The inverse of ProjectToNdPixelFromAircraft, for the captain's full-size map only.
LatLon NdPixelToPosition(Point point);

// Clockwise from straight up.
double ScreenBearingDeg(Point from, Point to);
