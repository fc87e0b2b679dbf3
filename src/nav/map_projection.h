#pragma once

#include "canvas/geometry.h"
#include "common/side.h"
#include "state/displays/display_index.h"
#include "state/displays/nd_layout.h"
#include "state/nav/lat_lon.h"

// Between positions on the earth and points on a navigation display's canvas.

// A PLAN map is centred on the waypoint chosen on the LEGS page, any other on the aircraft.
Point ProjectToNdPixel(DisplayIndex display, LatLon position, Side side, NdLayout layout);

// Centred on the aircraft in every mode.
Point ProjectToNdPixelFromAircraft(DisplayIndex display, LatLon position, Side side, NdLayout layout);

double NmToNdPixels(double distanceNm, Side side, NdLayout layout);

// The inverse, for the captain's full-size map only.
LatLon NdPixelToPosition(Point point);

// Clockwise from straight up.
double ScreenBearingDeg(Point from, Point to);
