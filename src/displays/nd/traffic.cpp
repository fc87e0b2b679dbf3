/*
 * Draws what the TCAS has to tell on the navigation display: the range ring, the TRAFFIC alert,
 * lines of text for low traffic, the traffic symbols and the status texts. The functions at the
 * end are separate layers that read the same traffic list, failure flags and test countdown, and
 * change none of them. While the self-test runs, live traffic is hidden and DrawTcasAnnunciations
 * draws a fixed pattern through the same DrawSymbol. With the gear down, advisories for traffic
 * below the aircraft appear as text in the alert column instead of as symbols.
 */
#include <cmath>
#include <string>

#include "common/numeric.h"
#include "common/text.h"
#include "displays/nd/layers.h"
#include "displays/nd/symbols.h"
#include "nav/geodesy.h"
#include "state/core/nd_data.h"
#include "state/panels/gear.h"
#include "state/panels/transponder.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"
#include "state/sim/link.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/equipment/warning_computers.h"
#include "state/systems/position.h"
#include "state/systems/tcas.h"

namespace {

constexpr double kRangeRingNm = 3;
constexpr int kLastRangeRingIndex = 4;
constexpr double kLevelWithinFpm = 500;
// Anything lower on the screen than this counts as off the map, even within the compass radius.
constexpr double kLowestSymbolY = 400;

// How far above and below the aircraft traffic is shown: further on the side that it climbs or descends to.
constexpr double kAltitudeWindowFt = 2700;
constexpr double kWideAltitudeWindowFt = 8700;

constexpr PerNdLayout<Point> kStatusLine{{{2, 334}, {168, 38}, {2, 38}}};

// What the symbol of one aircraft tells.
struct TrafficSymbol {
    TrafficClass advisory;
    int relativeAltitude; // hundreds of feet
    double verticalSpeedFpm;
};

struct TestTarget {
    // Measured from the top of the screen and not from north, so the pattern stays in place as the
    // aircraft turns.
    double fromUpDeg;
    double distanceNm;
    TrafficSymbol symbol;
};

// One target for each symbol shape. The vertical speeds of exactly kLevelWithinFpm are just enough
// for DrawTrendArrow, so the second target shows an arrow up, the fourth an arrow down and the
// other two none.
constexpr TestTarget kTestPattern[] = {
    {90, 2, {TrafficClass::ResolutionAdvisory, 2, 0}},
    {-90, 2, {TrafficClass::TrafficAdvisory, -2, kLevelWithinFpm}},
    {-30, 3.6, {TrafficClass::Other, 10, 0}},
    {30, 3.6, {TrafficClass::Proximate, -10, -kLevelWithinFpm}},
};

// The TCAS texts go by the selected transponder, and as well by whatever else stops the TCAS: a failed TCAS computer,
// a radio altimeter without power or a lost left ADIRU. Each of those empties the traffic list, so by the transponder
// alone the map would show TFC over a map on which no traffic can appear, and a self-test that looks like a pass.
bool TcasFailed() { return g_XpdrFailed[g_XpdrSelect] || g_TcasInoperative; }

// Depends on the order of the enumerators: the two advisories must stay above the other classes.
bool IsThreat(TrafficClass advisory) { return advisory >= TrafficClass::TrafficAdvisory; }
bool TcasTestRunning() { return !g_TcasTestCountdown.Idle(); }
// Also a matter of order: TaOnly and each position after it count as TCAS on.
bool TcasSelected() { return g_XpdrModeSelector.position >= XpdrMode::TaOnly; }

// TCAS takes its position from the left IRS, whichever feeds the display.
bool LiveTrafficShown(const NdFrameContext& nd) {
    return !TcasTestRunning() && nd.MapViewShown() && g_IrsState[Side::Left] == IrsState::Nav;
}

Color TrafficColor(const NdFrameContext& nd, TrafficClass advisory) {
    if (advisory == TrafficClass::ResolutionAdvisory) return nd.colors.red;
    return advisory == TrafficClass::TrafficAdvisory ? nd.colors.amber : nd.colors.white;
}

// In hundreds of feet, rounded: traffic at 12340 seen from 10000 gives 23.
int RelativeAltitudeTag(const TrafficEntry& traffic) { return RoundToInt((traffic.altitude - AltitudeFt()) / 100); }
// The sign takes one of the three places, so 2 gives "+02" and -12 gives "-12". Zero is handled
// apart because the format would give it a plus.
std::string TagText(int tag) { return tag == 0 ? "00" : Format("%+03d", tag); }

// With the gear down such traffic is most likely on the ground.
bool IsBelowOnApproach(const TrafficEntry& traffic, double ownAltitudeFt) {
    // Traffic with the test set's identity is exempt and keeps its symbol. The caller passes its
    // own altitude, as the two callers go by different ones.
    return g_GearLever == GearLever::Down && traffic.altitude < ownAltitudeFt && traffic.atcId != kTcasTestSetId;
}

bool InAltitudeWindow(const TrafficEntry& traffic) {
    const double aboveFt = traffic.altitude - AltitudeFt();
    // Positive when the aircraft's own climb or descent closes the gap. Climbing at 1000 ft/min,
    // traffic 5000 ft above falls within the wide window and is shown, while traffic 5000 ft below
    // is held to 2700 ft and is not.
    const double towardsFpm = aboveFt > 0 ? VerticalSpeedFpm() : -VerticalSpeedFpm();
    return std::abs(aboveFt) <= (towardsFpm > kLevelWithinFpm ? kWideAltitudeWindowFt : kAltitudeWindowFt);
}

Path Diamond(Point at, double halfWidth, double halfHeight) {
    return Polygon({{0, -halfHeight}, {halfWidth, 0}, {0, halfHeight}, {-halfWidth, 0}}).Moved(at);
}

void DrawTrendArrow(Canvas& canvas, Point middle, Size size, double verticalSpeedFpm, Color color) {
    if (std::abs(verticalSpeedFpm) < kLevelWithinFpm) return;
    // Negative is up on the screen. For a climb with a size of 8 by 12 the tip lies 6 above the
    // middle, and the two strokes of the head start 4 to either side and 3 below the tip.
    const double way = verticalSpeedFpm > 0 ? -1 : 1;
    const Point toTip{0, way * size.height / 2};
    canvas.Line(middle - toTip, middle + toTip, color);
    for (double x : {-size.width / 2, size.width / 2})
        canvas.Line(middle + toTip + Point{x, -3 * way}, middle + toTip, color);
}

void DrawSymbol(Canvas& canvas, const NdFrameContext& nd, const TrafficSymbol& symbol, Point at, double tagSize) {
    const Color color = TrafficColor(nd, symbol.advisory);
    switch (symbol.advisory) {
        case TrafficClass::Other: canvas.Stroke(Diamond(at, 6, 7), color); break;
        case TrafficClass::Proximate: canvas.Fill(Diamond(at, 6, 7), color); break;
        case TrafficClass::TrafficAdvisory: canvas.Fill(Circle(at, 7), color); break;
        case TrafficClass::ResolutionAdvisory: canvas.Fill(Rect::Around(at, 14, 14), color); break;
        // Returns rather than breaks, so that no tag or arrow appears without a symbol.
        case TrafficClass::Unclassified: return;
    }
    // The tag stands on the side where the traffic is: above for higher traffic, below for lower.
    // Traffic at the same level has its "00" below.
    const Point toTag{0, symbol.relativeAltitude > 0 ? -14 : 16};
    canvas.Text(TagText(symbol.relativeAltitude), at + toTag, {tagSize, color});
    DrawTrendArrow(canvas, at + Point{14, 0}, {8, 12}, symbol.verticalSpeedFpm, color);
}

void DrawOffscale(Canvas& canvas, const NdFrameContext& nd, TrafficClass advisory) {
    canvas.Text("OFFSCALE", AlertLine(nd, 0), {12, TrafficColor(nd, advisory)}, Anchor::TopRight);
}

void DrawAdvisoryLine(Canvas& canvas, const NdFrameContext& nd, const TrafficEntry& traffic, int line) {
    const Color color = TrafficColor(nd, traffic.advisory);
    // Ten pixels short of the column's edge, which leaves room for the trend arrow to the right of
    // the text.
    const Point rightEnd = AlertLine(nd, line) - Point{10, 0};
    DrawTrendArrow(canvas, rightEnd + Point{2, 8}, {6, 10}, traffic.verticalSpeed, color);
    // Type, distance in nautical miles and altitude tag, such as "TA 2.4 -03".
    const std::string text = Format("%s %.1f %s", traffic.advisory == TrafficClass::ResolutionAdvisory ? "RA" : "TA",
                                    GreatCircleDistanceNm(g_PresentPosition, traffic.position),
                                    TagText(RelativeAltitudeTag(traffic)).c_str());
    canvas.Text(text, rightEnd, {12, color}, Anchor::TopRight);
}

void DrawTcasTestPattern(Canvas& canvas, const NdFrameContext& nd) {
    // The pattern stands around the aircraft's own place on the map, so it needs what a map needs:
    // inertial data and a valid position.
    if (!nd.IrsInNav() || !IsValidPosition(g_PresentPosition) || !nd.MapViewShown()) return;
    for (const TestTarget& target : kTestPattern) {
        DrawSymbol(canvas, nd, target.symbol, nd.Polar(nd.ToPixels(target.distanceNm), target.fromUpDeg), 14);
    }
}

} // namespace

void DrawTcasRangeRing(Canvas& canvas, const NdFrameContext& nd) {
    if (g_Options.tcasRangeRing != 1 || !g_EfisTraffic[nd.side]) return;
    if (nd.rangeIndex > kLastRangeRingIndex || !nd.IrsInNav() || !nd.MapViewShown()) return;
    // Twelve marks: hollow circles at the four quarters and small solid diamonds at the eight
    // places between.
    for (int markDeg = 0; markDeg < 360; markDeg += 30) {
        const Point at = nd.Polar(nd.ToPixels(kRangeRingNm), markDeg);
        if (markDeg % 90 == 0) {
            canvas.Stroke(Circle(at, 2.5), nd.colors.white);
        } else {
            canvas.Fill(Diamond(at, 2.5, 2.5), nd.colors.white);
        }
    }
}

void DrawTrafficAnnunciation(Canvas& canvas, const NdFrameContext& nd) {
    // A running test counts as the highest advisory, so the word appears in red whatever the
    // traffic list holds.
    const TrafficClass advisory = TcasTestRunning() ? TrafficClass::ResolutionAdvisory : g_TcasHighestAdvisory;
    if (TcasFailed() || !IsThreat(advisory)) return;
    DrawTextOnBlack(canvas, "TRAFFIC", AlertLine(nd, 1), {12, TrafficColor(nd, advisory)}, Anchor::TopRight);
}

void DrawTrafficAdvisoryLines(Canvas& canvas, const NdFrameContext& nd) {
    if (TcasFailed() || !LiveTrafficShown(nd)) return;
    int line = 2;
    // Two passes put each resolution advisory above the traffic advisories, whatever the order of
    // the list. An inhibited class is passed over whole, and the line only advances when something
    // is drawn, so no gaps arise.
    for (TrafficClass advisory : {TrafficClass::ResolutionAdvisory, TrafficClass::TrafficAdvisory}) {
        if (advisory == TrafficClass::ResolutionAdvisory ? g_TcasRaInhibit : g_TcasTaInhibit) continue;
        for (const TrafficEntry& traffic : g_TrafficList) {
            if (traffic.advisory != advisory || !IsBelowOnApproach(traffic, AltitudeFt())) continue;
            DrawAdvisoryLine(canvas, nd, traffic, line++);
        }
    }
}

void DrawTrafficSymbols(Canvas& canvas, const NdFrameContext& nd) {
    if (!LiveTrafficShown(nd) || !TcasSelected() || !AircraftPowered()) return;
    for (const TrafficEntry& traffic : g_TrafficList) {
        if (!g_Options.allTcas && !InAltitudeWindow(traffic)) continue;
        // With traffic switched off on this side, threats still come up. The altitude window above
        // applies to them too, unless all traffic is to be shown.
        if (!g_EfisTraffic[nd.side] && !IsThreat(traffic.advisory)) continue;

        const Point at = nd.ProjectFromAircraft(traffic.position);
        const bool onMap = Distance(at, nd.centre) <= nd.radius && at.y <= kLowestSymbolY;
        // Low traffic on approach gets no symbol here; DrawTrafficAdvisoryLines is what lists its
        // advisories.
        if (onMap && !IsBelowOnApproach(traffic, BaroAltitudeFt())) {
            DrawSymbol(canvas, nd, {traffic.advisory, RelativeAltitudeTag(traffic), traffic.verticalSpeed}, at, 12);
        }
        // Only threats are worth a word when they lie off the map; other traffic out there is left
        // out silently.
        if (!onMap && IsThreat(traffic.advisory)) DrawOffscale(canvas, nd, traffic.advisory);
    }
}

void DrawTcasAnnunciations(Canvas& canvas, const NdFrameContext& nd) {
    const auto show = [&](int line, const char* text, Color color) {
        DrawBoxedAnnunciation(canvas, text, LinesBelow(kStatusLine[nd.layout], line), {12, color});
    };
    const bool trafficWanted = g_EfisTraffic[nd.side] && nd.MapViewShown();

    // The first case that applies wins: a working test, then a failure, then TCAS on, then TCAS
    // off. Failure has to come before the selector's position, or a failed TCAS would still show
    // TFC.
    if (TcasTestRunning() && !TcasFailed()) {
        show(0, "TCAS TEST", nd.colors.cyan);
        DrawTcasTestPattern(canvas, nd);
    } else if (TcasFailed() || !nd.IrsInNav() || !g_SimConnectOpen) {
        if (!nd.MapViewShown()) return;
        // Has to be drawn before the amber TCAS, which stands at the same place and blackens the
        // start of this text for itself.
        if (TcasTestRunning()) show(0, "TCAS TEST", nd.colors.cyan);
        show(0, "TCAS", nd.colors.amber);
        show(1, "FAIL", nd.colors.amber);
    } else if (TcasSelected()) {
        if (trafficWanted) show(0, "TFC", nd.colors.cyan);
        // Shown whether or not traffic is wanted on this side, and also when resolution advisories
        // are inhibited with the selector in another position.
        if (g_XpdrModeSelector.position == XpdrMode::TaOnly || g_TcasRaInhibit) show(1, "TA ONLY", nd.colors.cyan);
    } else if (trafficWanted) {
        show(0, "TCAS", nd.colors.amber);
        show(1, "OFF", nd.colors.amber);
    }
}
