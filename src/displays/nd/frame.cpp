/*
 * Collects everything the layers of one navigation display picture share into a single
 * NdFrameContext, and works out the outlines they clip to. The builder reads the panel, IRS, FMC
 * and radar globals once, so the layers of a picture agree with each other. Its later fields are
 * derived from earlier ones through the context's own methods, so the order of the assignments
 * matters.
 */
#include "displays/nd/frame.h"

#include <vector>

#include "state/core/nd_data.h"
#include "state/nav/wind.h"
#include "state/overlays/weather_radar.h"
#include "state/panels/transfer.h"
#include "state/perf/ground_tests.h"
#include "state/persistence/options.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/equipment/warning_computers.h"

namespace {

// The arc at the top of an expanded map, and the ends of its lower edge.
struct Sector {
    double startDeg;
    double sweepDeg;
    // The arc runs from left to right, so the right corner has to follow it; swapped corners would
    // make the outline cross itself.
    Point bottomRight;
    Point bottomLeft;
};

// The rows go by NdLayout's order. Each arc is centred on 270 degrees, the top: 220 + 100 / 2 and
// 240 + 60 / 2.
constexpr PerNdLayout<Sector> kExpandedSector{{
    {220, 100, {427, 412}, {4, 412}},
    {240, 60, {427, 412}, {170, 412}},
    {240, 60, {260, 412}, {4, 412}},
}};

// The test phase is looked at first, so it reports Nav even with the IRS off or the FMC
// inoperative.
IrsState IrsStatus(Side irs, Side fmc) {
    if (g_IrsTestPhase[irs] == AdiruTestPhase::ValuesShown) return IrsState::Nav;
    return g_FmcInoperative[fmc] ? IrsState::Off : g_IrsState[irs];
}

bool HasEnteredHeading(Side irs) { return !g_IrsAttLevelTimer[irs].Running() && g_IrsEnteredHeading != kNoHeading; }

} // namespace

Path NdFrameContext::Figure(double fromUpDeg, double unit, std::initializer_list<CompassCorner> corners) const {
    std::vector<Point> points;
    for (const CompassCorner& corner : corners) {
        points.push_back(Polar(corner.radius * unit, fromUpDeg + corner.offsetDeg));
    }
    return Polygon(points);
}

Path NdFrameContext::CompassArea() const {
    if (format != NdFormat::Expanded) return Circle(centre, radius);
    const Sector& sector = kExpandedSector[layout];
    return Arc(centre, radius, sector.startDeg, sector.sweepDeg)
        .LineTo(sector.bottomRight)
        .LineTo(sector.bottomLeft)
        .Close();
}

Path NdFrameContext::MapArea() const {
    if (format != NdFormat::Centred) return CompassArea();
    // Adds to the rose's diameter, not to each side. At full size 80 leaves 40 on both sides and
    // 50 leaves 10 above and 40 below; a small map gets 60 on the right and 70 below.
    const Size beyondRose = IsFullSize() ? Size{80, 50} : Size{100, 80};
    return Rect{centre.x - radius - 40, centre.y - radius - 10, 2 * radius + beyondRose.width,
                2 * radius + beyondRose.height};
}

NdFrameContext BuildNdFrameContext(DisplayIndex display, Side efisSide, NdLayout layout) {
    NdFrameContext nd{MapGeometryOf(display, efisSide, layout, MapFormat(efisSide))};
    nd.display = display;
    nd.side = efisSide;
    nd.layout = layout;
    nd.colors = g_DisplayPalette[display];

    nd.mode = g_EfisMode[efisSide];
    nd.format = MapFormat(efisSide);
    nd.rangeIndex = g_EfisRangeIndex[efisSide];
    nd.mapUp = g_NdMapUp[efisSide];
    // Whichever of track and heading is not up takes the drift. With 5 degrees, heading up turns
    // the track line to 5; track up turns the heading to -5.
    nd.trackLineAngle = g_Options.headingUp ? g_DriftAngle : 0;
    nd.headingAngle = g_Options.headingUp ? 0 : -g_DriftAngle;
    // The rose makes room for the profile box whenever the box is drawn, with or without a position to map.
    nd.vsdOffset = !nd.IsFullSize() && nd.VsdSelected() ? kVsdLift : 0;
    nd.centre.y += VsdLift(display, efisSide, layout) - nd.vsdOffset;

    nd.irs = SourceFor(SideOf(display), g_IrsTransferSelector);
    nd.fmc = SourceFor(SideOf(display), g_FmcTransferSwitch);
    nd.navSource = SourceFor(SideOf(display), g_VhfNavTransferSwitch);
    // Needs irs and fmc from above, and headingValid below needs this status in turn.
    nd.irsStatus = IrsStatus(nd.irs, nd.fmc);
    nd.irsTestFlags = g_IrsTestPhase[nd.irs] == AdiruTestPhase::FlagsShown;
    nd.fmcUnavailable = g_FmcInoperative[nd.fmc];
    nd.headingValid = nd.IrsInNav() || (nd.irsStatus == IrsState::Attitude && HasEnteredHeading(nd.irs));
    nd.radarAvailable = (g_WeatherConnectorActive || g_RadarTestState != kRadarTestIdle) && WeatherRadarOperating();
    return nd;
}
