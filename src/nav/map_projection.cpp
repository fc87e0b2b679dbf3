/*
 * Turns positions into points on a navigation display and, for the captain's full-size map, points
 * back into positions. The EFIS controls, the layout and the format give a ring on the canvas and
 * the distance it stands for; a small map is then lifted to make room for the vertical situation.
 * NdProjection joins that geometry to a centre, the variation there and the direction that is up,
 * and places each position by its distance and magnetic course from the centre. It copies these
 * when built, so a picture needs a new one after the controls, aircraft or route change.
 */
#include "nav/map_projection.h"

#include "common/numeric.h"
#include "nav/geodesy.h"
#include "nav/magnetic_variation.h"
#include "state/core/nd_data.h"
#include "state/panels/efis.h"
#include "state/panels/transfer.h"
#include "state/persistence/options.h"
#include "state/route/route.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

namespace {

struct Ring {
    double centreY;
    double radius;
};

constexpr EnumArray<NdLayout, double> kCentreX{213, 297, 130};

// PLAN, expanded and centred.
constexpr EnumArray<NdFormat, Ring> kFullSizeRing{{{209, 177}, {329, 287}, {225, 148}}};
constexpr EnumArray<NdFormat, Ring> kSmallRing{{{192, 125}, {315, 250}, {215, 120}}};

constexpr double kSmallRoseRadius = 95; // centred APP and VOR
constexpr double kShortestRangeNm = 5;

// The geometry before any lift, which is enough where only the scale matters or the map is full
// size.
MapGeometry UnliftedGeometry(Side side, NdLayout layout, NdFormat format) {
    Ring ring = (layout == NdLayout::Full ? kFullSizeRing : kSmallRing)[format];
    const bool showsRose = format == NdFormat::Centred && IsOneOf(g_EfisMode[side], EfisMode::App, EfisMode::Vor);
    if (showsRose && layout != NdLayout::Full) ring.radius = kSmallRoseRadius;

    // Each step of the selector doubles the range: index 0 is 5 NM, index 3 is 5 * 8 = 40.
    const double selectedNm = std::ldexp(kShortestRangeNm, g_EfisRangeIndex[side]);
    // The ring stands for the whole range only on the expanded map. At 40 NM the full-size centred
    // ring of 148 pixels stands for 20, so 10 NM are 74 pixels.
    return {{kCentreX[layout], ring.centreY}, ring.radius, format == NdFormat::Expanded ? selectedNm : selectedNm / 2};
}

// In NORMAL a display falls back on the other side's IRS.
bool HasNavigatingIrs(DisplayIndex display) {
    const bool captains = IsOneOf(display, DisplayIndex::PfdCaptain, DisplayIndex::NdCaptain);
    const Side irs = SourceFor(captains ? Side::Left : Side::Right, g_IrsTransferSelector);
    // Once the selector has left NORMAL, only the IRS it names counts.
    return g_IrsState[irs] == IrsState::Nav ||
           (g_IrsTransferSelector == Transfer::Normal && g_IrsState[Other(irs)] == IrsState::Nav);
}

bool ShowsVsd(DisplayIndex display, Side side) {
    return g_EfisMode[side] == EfisMode::Map && g_EfisCenter[side] && g_EfisVsd[side] && HasNavigatingIrs(display);
}

} // namespace

NdFormat MapFormat(Side side) { return g_EfisMode[side] == EfisMode::Plan ? NdFormat::Plan : AircraftMapFormat(side); }

NdFormat AircraftMapFormat(Side side) { return g_EfisCenter[side] ? NdFormat::Centred : NdFormat::Expanded; }

MapGeometry MapGeometryOf(DisplayIndex display, Side side, NdLayout layout, NdFormat format) {
    MapGeometry map = UnliftedGeometry(side, layout, format);
    // The canvas counts y downwards, so subtracting moves the map up.
    map.centre.y -= VsdLift(display, side, layout);
    return map;
}

double VsdLift(DisplayIndex display, Side side, NdLayout layout) {
    // The display decides which IRS must navigate, the side whose EFIS controls are read.
    return layout != NdLayout::Full && ShowsVsd(display, side) ? kVsdLift : 0;
}

LatLon PlanCentre(Side side) {
    const RouteLeg* leg = LegOnLegsLine(side, g_LegsStepLine[side]);
    // With no leg on that line, the map is centred on the aircraft.
    return leg ? leg->fix : g_PresentPosition;
}

Point ProjectToNdPixel(DisplayIndex display, LatLon position, Side side, NdLayout layout) {
    return NdProjection::Of(display, side, layout)(position);
}

Point ProjectToNdPixelFromAircraft(DisplayIndex display, LatLon position, Side side, NdLayout layout) {
    return NdProjection::FromAircraft(display, side, layout)(position);
}

NdProjection NdProjection::Of(DisplayIndex display, Side side, NdLayout layout) {
    const NdFormat format = MapFormat(side);
    const MapGeometry map = MapGeometryOf(display, side, layout, format);
    // In PLAN up is fixed at 0, so the map does not turn with the aircraft.
    if (format == NdFormat::Plan) return {map, PlanCentre(side), 0, true};
    return {map, g_PresentPosition, g_NdMapUp[side], true};
}

NdProjection NdProjection::FromAircraft(DisplayIndex display, Side side, NdLayout layout) {
    return {MapGeometryOf(display, side, layout, AircraftMapFormat(side)), g_PresentPosition, g_NdMapUp[side], false};
}

NdProjection::NdProjection(const MapGeometry& map, LatLon centre, double magneticUp, bool centresUnknownPlaces)
    : m_map(map),
      m_fromCentre(centre),
      m_variation(MagVarAt(centre)),
      m_magneticUp(magneticUp),
      m_centresUnknownPlaces(centresUnknownPlaces) {}

// The variation at the centre turns the true course into the magnetic one, as MagneticCourse does.
Point NdProjection::operator()(LatLon position) const {
    // A place without a valid position is drawn at the centre, but only by a projection from Of;
    // one from FromAircraft calculates on.
    if (m_centresUnknownPlaces && !IsValidPosition(position)) return m_map.centre;
    const GreatCirclesFrom::Way way = m_fromCentre.To(position);
    // With a true course of 90, 10 degrees of east variation (-10) and 80 up, the angle is 0:
    // straight up. It may leave 0 to 360, since sine and cosine don't mind.
    const double angle = way.trueCourse + m_variation - m_magneticUp;
    return m_map.centre + Point(SinDeg(angle), -CosDeg(angle)) * m_map.ToPixels(way.distanceNm);
}

double NmToNdPixels(double distanceNm, Side side, NdLayout layout) {
    return UnliftedGeometry(side, layout, MapFormat(side)).ToPixels(distanceNm);
}

LatLon NdPixelToPosition(Point point) {
    const MapGeometry map = UnliftedGeometry(Side::Left, NdLayout::Full, AircraftMapFormat(Side::Left));
    const double up = g_Options.headingUp ? g_IrsHeading : g_IrsTrack;
    // ToPixels turned round: 74 pixels on a ring of 148 that stands for 20 NM are 10 NM.
    const double distanceNm = std::hypot(point.x - map.centre.x, point.y - map.centre.y) / map.radius * map.rangeNm;
    return PointOnMagneticCourse(g_PresentPosition, up + ScreenBearingDeg(map.centre, point), distanceNm);
}

double ScreenBearingDeg(Point from, Point to) {
    // Points at the same height are settled here: 90 to the right, otherwise 270, which is also
    // the answer when the two points are the same.
    if (to.y == from.y) return to.x > from.x ? 90 : 270;
    // With x first and y turned upwards, atan2 counts clockwise from the top: 10 right and 10 up
    // is 45, 10 left and 10 up is -45, wrapped to 315.
    return Wrap360(Degrees(std::atan2(to.x - from.x, from.y - to.y)));
}
