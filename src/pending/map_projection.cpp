/*
 * Maps each position to a default Point and each distance and bearing to 0, while
 * NdPixelToPosition answers kNoPosition for whatever point it gets.
 */
#include "nav/map_projection.h"

Point ProjectToNdPixel(DisplayIndex, LatLon, Side, NdLayout) { return {}; }
Point ProjectToNdPixelFromAircraft(DisplayIndex, LatLon, Side, NdLayout) { return {}; }
double NmToNdPixels(double, Side, NdLayout) { return 0; }
LatLon NdPixelToPosition(Point) { return kNoPosition; }
double ScreenBearingDeg(Point, Point) { return 0; }
