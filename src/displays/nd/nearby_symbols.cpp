#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include "common/numeric.h"
#include "displays/nd/layers.h"
#include "displays/nd/symbols.h"
#include "nav/geodesy.h"
#include "nav/magnetic_variation.h"
#include "state/core/nearby.h"
#include "state/route/airports.h"
#include "state/route/route_status.h"
#include "state/systems/position.h"

namespace {

constexpr int kMaxSymbols = 100;
constexpr int kLastTerminalRangeIndex = 3;

struct Edges {
    double left;
    double right;
};

constexpr PerNdLayout<Edges> kMapEdges{{{0, 427}, {166, 427}, {0, 261}}};
constexpr double kMapBottom = 412;

// Tells whether and where places are on the map around the aircraft. It is asked about thousands of them for every
// picture, so it does the part of the projection that depends on the aircraft only once.
class MapWindow {
public:
    explicit MapWindow(const NdFrameContext& nd)
        : m_nd(nd),
          m_map(MapGeometryOf(nd.display, nd.side, nd.layout, AircraftMapFormat(nd.side))),
          m_sinLat(SinDeg(g_PresentPosition.lat)),
          m_cosLat(CosDeg(g_PresentPosition.lat)),
          m_toScreen(Transform::Translation(m_map.centre) *
                     Transform::Rotation(MagVarAt(g_PresentPosition) - nd.mapUp)) {}

    std::optional<Point> Find(LatLon place) const {
        if (std::abs(place.lat - g_PresentPosition.lat) * kNmPerDegree > m_map.rangeNm) return std::nullopt;

        // The place on a globe of radius 1, seen from above the aircraft.
        const double sinLat = SinDeg(place.lat);
        const double cosLat = CosDeg(place.lat);
        const double lonApart = place.lon - g_PresentPosition.lon;
        const double towardsMeridian = cosLat * CosDeg(lonApart);
        const double east = cosLat * SinDeg(lonApart);
        const double north = m_cosLat * sinLat - m_sinLat * towardsMeridian;
        const double up = m_sinLat * sinLat + m_cosLat * towardsMeridian;
        const double offAxis = std::sqrt(Square(east) + Square(north));

        const double distanceNm = Degrees(std::atan2(offAxis, up)) * kNmPerDegree;
        if (distanceNm > m_map.rangeNm) return std::nullopt;
        const Point at = m_toScreen(Point{east, -north} * (offAxis > 0 ? m_map.ToPixels(distanceNm) / offAxis : 0));
        return IsVisible(at) ? std::optional(at) : std::nullopt;
    }

private:
    bool IsVisible(Point at) const {
        if (m_nd.format != NdFormat::Expanded) return true;
        const auto [left, right] = kMapEdges[m_nd.layout];
        return at.x > left && at.x < right && at.y > m_nd.centre.y - m_nd.radius && at.y < kMapBottom;
    }

    const NdFrameContext& m_nd;
    MapGeometry m_map;
    double m_sinLat;
    double m_cosLat;
    Transform m_toScreen;
};

SymbolKind KindOf(const NavaidRecord& navaid) { return MapSymbolOf(navaid); }
SymbolKind KindOf(const FixRecord&) { return SymbolKind::Waypoint; }
SymbolKind KindOf(const AirportRecord&) { return SymbolKind::Airport; }

// The NDBs are in the lists for the sake of other layers.
bool HasSymbol(const NavaidRecord& navaid) { return navaid.classCode != 'N'; }
bool HasSymbol(const auto&) { return true; }

// Shares the symbols that a picture may hold among the lists, in the order in which they are drawn.
class NearbySymbols {
public:
    NearbySymbols(Canvas& canvas, const NdFrameContext& nd) : m_canvas(canvas), m_nd(nd), m_window(nd) {}

    bool HasRoom() const { return m_room > 0; }
    bool ExcessData() const { return m_excessData; }

    // A crowded list is thinned out evenly.
    template <typename Record>
    void DrawList(const std::vector<Record>& list, int countedAtMost = INT_MAX) {
        if (!HasRoom()) return;
        struct Sighting {
            const Record* place;
            Point at;
        };
        std::vector<Sighting> inView;
        for (const Record& place : list) {
            if (!HasSymbol(place)) continue;
            if (const std::optional<Point> at = m_window.Find(place.position)) inView.push_back({&place, *at});
        }

        const int count = std::min(static_cast<int>(inView.size()), countedAtMost);
        if (count > m_room) m_excessData = true;
        const std::size_t skipped = count / m_room;
        for (std::size_t i = skipped; i < inView.size() && HasRoom(); i += skipped + 1) {
            Draw(*inView[i].place, inView[i].at);
            --m_room;
        }
    }

    // These are never left out.
    void DrawRouteAirports() {
        if (!g_RouteActivated) return;
        for (const AirportRecord& airport : g_NdAirports) {
            if (!IsOneOf(airport.ident, g_RouteDestination.active, g_RouteOrigin.active)) continue;
            if (const std::optional<Point> at = m_window.Find(airport.position)) Draw(airport, *at);
        }
    }

private:
    // PLAN chooses its airports around the aircraft too, but places them around its own centre.
    void Draw(const auto& place, Point at) {
        if (m_nd.IsPlan()) at = m_nd.Project(place.position);
        DrawMapPlace(m_canvas, KindOf(place), place.ident, at, m_nd.colors.cyan);
    }

    Canvas& m_canvas;
    const NdFrameContext& m_nd;
    MapWindow m_window;
    int m_room = kMaxSymbols;
    bool m_excessData = false;
};

} // namespace

bool DrawNearbySymbols(Canvas& canvas, const NdFrameContext& nd) {
    if (!nd.IsMapOrPlan() || !nd.IrsDataShown()) return false;
    NearbySymbols symbols(canvas, nd);
    const bool terminalRange = nd.rangeIndex <= kLastTerminalRangeIndex;
    if (nd.IsMap() && g_EfisStations[nd.side]) {
        symbols.DrawList(g_NdHighNavaids);
        if (terminalRange) symbols.DrawList(g_NdLowNavaids, kMaxSymbols);
    }
    if (nd.IsMap() && g_EfisWaypoints[nd.side] && terminalRange) symbols.DrawList(g_NdWaypoints);
    if (g_EfisAirports[nd.side] && symbols.HasRoom()) {
        symbols.DrawList(g_NdAirports);
    } else {
        symbols.DrawRouteAirports();
    }
    return symbols.ExcessData();
}
