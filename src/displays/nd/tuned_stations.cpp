/*
 * Finds the VORs that the two receivers are tuned to, draws them in green on the map and draws the
 * radial and course lines that belong to them. DrawTunedVors first runs through both lists of
 * nearby navaids, which draws the symbols and leaves in each TunedStation the nearest match. Only
 * then can the lines be drawn, since the nearest station is not known until both lists are done. A
 * station that found no match has no place on the map and gets no lines.
 */
#include <optional>
#include <string>

#include "common/numeric.h"
#include "common/text.h"
#include "displays/common/receivers.h"
#include "displays/nd/layers.h"
#include "displays/nd/symbols.h"
#include "nav/geodesy.h"
#include "state/core/nearby.h"
#include "state/panels/transfer.h"
#include "state/perf/nav_tuning.h"
#include "state/persistence/options.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/position.h"

namespace {

// Turned into pixels at the current range and then held between the two limits below, so a line is
// neither a stub on long ranges nor endless on short ones.
constexpr double kLineLengthNm = 640;
constexpr double kShortestLine = 400;
constexpr double kLongestLine = 2500;

// The station of the left or the right pointer: the nearest navaid that fits what its receiver knows.
struct TunedStation {
    Side radio;
    std::string ident; // empty while none is received
    std::string frequency;
    std::optional<Point> at;
    // A starting value for the search, to be beaten by the first navaid that fits.
    double distanceNm = 10000;

    // The frequency has to match in any case, and the ident as well once one is received. That
    // tells apart two navaids that share a frequency. Frequencies are compared as text, so both
    // must be written in the same form.
    bool IsTunedTo(const NavaidRecord& navaid) const { return navaid.frequency == frequency && Fits(navaid); }
    bool Fits(const NavaidRecord& navaid) const {
        return ident.empty() ? navaid.frequency == frequency : navaid.ident == ident;
    }
};

TunedStation StationOf(Side pointer) {
    // The transfer switch may give both pointers the same radio. The station therefore keeps its
    // radio, and the lines are drawn from that and not from the pointer's side.
    const Side radio = SourceFor(pointer, g_VhfNavTransferSwitch);
    return {radio, NavReceived(radio) && VorInService(radio) ? g_NavIdent[radio] : "", NavFrequencyText(radio)};
}

void DrawIfTuned(Canvas& canvas, const NdFrameContext& nd, const NavaidRecord& navaid,
                 PerSide<TunedStation>& stations) {
    if (!stations[Side::Left].IsTunedTo(navaid) && !stations[Side::Right].IsTunedTo(navaid)) return;
    const double distanceNm = GreatCircleDistanceNm(g_PresentPosition, navaid.position);
    const Point at = nd.ProjectFromAircraft(navaid.position);
    for (TunedStation& station : stations) {
        // A navaid at the same distance does not replace the one already held, so an entry that is
        // in both lists changes nothing the second time.
        if (!station.Fits(navaid) || distanceNm >= station.distanceNm) continue;
        station.at = at;
        station.distanceNm = distanceNm;
    }
    // Each match within range gets its symbol, not just the nearest. A station out of range is
    // still recorded above, because its lines may cross the map.
    if (distanceNm <= nd.rangeNm) DrawMapPlace(canvas, MapSymbolOf(navaid), navaid.ident, at, nd.colors.green);
}

PerSide<TunedStation> DrawTunedVorStations(Canvas& canvas, const NdFrameContext& nd) {
    PerSide<TunedStation> stations{StationOf(Side::Left), StationOf(Side::Right)};
    for (const auto* list : {&g_NdHighNavaids, &g_NdLowNavaids}) {
        for (const NavaidRecord& navaid : *list) DrawIfTuned(canvas, nd, navaid, stations);
    }
    return stations;
}

double LineLength(const NdFrameContext& nd) { return Clamp(nd.ToPixels(kLineLengthNm), kShortestLine, kLongestLine); }

enum class LineHalf { Ahead, Behind };

// Along a line through `origin`, and never upside down.
void DrawLineLabel(Canvas& canvas, std::string_view text, Point origin, double lineDeg, LineHalf half, Color color) {
    const bool runsRight = lineDeg > 0 && lineDeg < 180;
    // Turns the text along the line and keeps it within a quarter turn of level. A line at 90
    // gives a turn of 0, and one at 270 gives 360, which is level as well.
    const auto place = canvas.Place(origin, runsRight ? lineDeg - 90 : lineDeg + 90);
    // On a line that runs left the text's own right is the line's back, so the side is swapped
    // there. Ahead on a line at 90 is written to the right of the origin, ahead on one at 270 to
    // the left.
    if (runsRight == (half == LineHalf::Ahead)) {
        canvas.Text(text, {20, 1}, {12, color}, Anchor::BottomLeft);
    } else {
        canvas.Text(text, {-20, 1}, {12, color}, Anchor::BottomRight);
    }
}

// Without a distance the aircraft may be anywhere on the radial, so the line runs on through it.
void DrawPositionLine(Canvas& canvas, const NdFrameContext& nd, Side pointer, Side radio, Point station) {
    const double radialDeg = Wrap360(NavRadialDeg(radio));
    const double lineDeg = Wrap360(radialDeg - nd.mapUp);
    const Pen green(nd.colors.green);
    // The pointers differ in their dashes: one short dash between the long ones for the left, two
    // for the right.
    const Pen pen = pointer == Side::Left ? green.Dashed({5, 3, 2, 3}) : green.Dashed({5, 3, 2, 3, 2, 3});
    if (NavHasDme(radio)) {
        canvas.Line(nd.centre, station, pen);
    } else {
        canvas.Line(station, nd.Polar(LineLength(nd), lineDeg), pen);
    }
    // Either the radial, as in "R-045", or the number of the pointer.
    const std::string label =
        g_Options.pfdStyle == DisplayStyle::PfdNd ? Format("R-%03.0f", radialDeg) : Format("V%d", Number(pointer));
    // The line's direction leads away from the station, so the half behind the aircraft is the one
    // towards it.
    DrawLineLabel(canvas, label, nd.centre, lineDeg, LineHalf::Behind, nd.colors.green);
}

void DrawCourseLine(Canvas& canvas, const NdFrameContext& nd, Side radio, Point station) {
    const double courseDeg = NavCourseDeg(radio);
    const double lineDeg = Wrap360(courseDeg - nd.mapUp);
    const Pen pen = Pen(nd.colors.green).Dashed({5, 5});
    // Two spokes from the station rather than one long line, so the dashes start at the station on
    // both sides. With a course of 30 the labels read "030" ahead and "210" behind.
    canvas.Stroke(Spoke(station, 0, LineLength(nd), lineDeg), pen);
    DrawLineLabel(canvas, ThreeDigitDegrees(Wrap360(courseDeg + 180)), station, lineDeg, LineHalf::Behind, pen.color);
    canvas.Stroke(Spoke(station, 0, LineLength(nd), lineDeg + 180), pen);
    DrawLineLabel(canvas, ThreeDigitDegrees(courseDeg), station, lineDeg, LineHalf::Ahead, pen.color);
}

void DrawTunedVorLines(Canvas& canvas, const NdFrameContext& nd, Side pointer, const TunedStation& station) {
    const Side radio = station.radio;
    // A radio tuned to an ILS has no radials to draw, so it gets neither line.
    if (!station.at || g_NavInvalid[radio] || TunedToIls(radio)) return;
    if (NavReceived(radio) && g_EfisPosition[nd.side]) DrawPositionLine(canvas, nd, pointer, radio, *station.at);
    // Needs no reception, unlike the position line: a station found by its frequency alone is
    // enough.
    if (g_NavManualMark[radio]) DrawCourseLine(canvas, nd, radio, *station.at);
}

} // namespace

void DrawTunedVors(Canvas& canvas, const NdFrameContext& nd) {
    if (!nd.IsMap() || !nd.IrsDataShown() || !IsValidPosition(g_PresentPosition)) return;
    const PerSide<TunedStation> stations = DrawTunedVorStations(canvas, nd);
    for (Side pointer : kSides) DrawTunedVorLines(canvas, nd, pointer, stations[pointer]);
}
