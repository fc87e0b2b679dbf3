#pragma once

#include "canvas/geometry.h"
#include "common/side.h"
#include "nav/geodesy.h"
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

// Either of the two for one picture, which projects many places: what depends on the map alone is worked out once. It
// holds while the map's controls, the aircraft and the route stay as they were.
class NdProjection {
public:
    static NdProjection Of(DisplayIndex display, Side side, NdLayout layout);
    static NdProjection FromAircraft(DisplayIndex display, Side side, NdLayout layout);

    Point operator()(LatLon position) const;

private:
    NdProjection(const MapGeometry& map, LatLon centre, double magneticUp, bool centresUnknownPlaces);

    MapGeometry m_map;
    GreatCirclesFrom m_fromCentre;
    double m_variation; // at the centre
    double m_magneticUp;
    bool m_centresUnknownPlaces;
};

double NmToNdPixels(double distanceNm, Side side, NdLayout layout);

// The inverse of ProjectToNdPixelFromAircraft, for the captain's full-size map only; like it, it keeps to the
// centred or expanded map while PLAN is shown, so that a point goes there and back to the same place.
LatLon NdPixelToPosition(Point point);

// Clockwise from straight up.
double ScreenBearingDeg(Point from, Point to);
