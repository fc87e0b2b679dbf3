#pragma once

#include <initializer_list>

#include "canvas/canvas.h"
#include "common/side.h"
#include "nav/map_projection.h"
#include "state/displays/display_index.h"
#include "state/displays/nd_layout.h"
#include "state/displays/palettes.h"
#include "state/nav/lat_lon.h"
#include "state/panels/efis.h"
#include "state/systems/irs.h"

template <typename T>
using PerNdLayout = EnumArray<NdLayout, T>;

// A corner of a figure that turns with the compass.
struct CompassCorner {
    double radius;
    double offsetDeg; // clockwise from the figure's direction
};

// What all layers of one picture share. The controls are those of `side`, but the sources follow the display unit.
struct NdFrameContext : MapGeometry {
    DisplayIndex display;
    Side side;
    NdLayout layout;
    DisplayPalette colors;

    EfisMode mode;
    NdFormat format;
    int rangeIndex;
    double vsdOffset;      // by which a small map has moved up
    double mapUp;          // degrees magnetic
    double trackLineAngle; // degrees from straight up
    double headingAngle;   // likewise

    Side irs;
    Side fmc;
    Side navSource;
    IrsState irsStatus; // Off without an FMC
    bool irsTestFlags;  // the ground test hides all that comes from the IRS
    bool fmcUnavailable;
    bool headingValid;
    bool radarAvailable;

    bool IsFullSize() const { return layout == NdLayout::Full; }
    bool IsMap() const { return mode == EfisMode::Map; }
    bool IsPlan() const { return mode == EfisMode::Plan; }
    bool IsMapOrPlan() const { return IsMap() || IsPlan(); }
    bool IsCentred() const { return g_EfisCenter[side]; }
    bool VsdSelected() const { return IsMap() && IsCentred() && g_EfisVsd[side]; }
    // The formats that have room for traffic, terrain and weather.
    bool MapViewShown() const { return IsMap() || format == NdFormat::Expanded; }

    bool IrsInNav() const { return irsStatus == IrsState::Nav; }
    bool IrsDataShown() const { return IrsInNav() && !irsTestFlags; }
    bool HeadingShown() const { return headingValid && !irsTestFlags; }

    // The unit of the bearing pointers and of the expanded course pointer.
    double PointerScale() const { return radius / 250 * 1.8; }

    Point Polar(double distance, double fromUpDeg) const { return PolarPoint(centre, distance, fromUpDeg); }
    // The radii count in `unit`.
    Path Figure(double fromUpDeg, double unit, std::initializer_list<CompassCorner> corners) const;

    Point Project(LatLon position) const { return ProjectToNdPixel(display, position, side, layout); }
    Point ProjectFromAircraft(LatLon position) const {
        return ProjectToNdPixelFromAircraft(display, position, side, layout);
    }

    // The clips. They differ for a centred map, whose overlays may reach beyond the rose.
    Path CompassArea() const;
    Path MapArea() const;
};

NdFrameContext BuildNdFrameContext(DisplayIndex display, Side efisSide, NdLayout layout);
