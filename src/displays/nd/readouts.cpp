/*
 * Writes the figures around the compass: heading or track at its top, ground speed and true
 * airspeed, wind, and the arrival time and distance of the active waypoint. Places come from
 * tables indexed by layout, so the drawing code is the same for the three layouts apart from a few
 * items kept for the full-size display. Missing data usually turns into dashes at the same place,
 * but some states blank a readout altogether. The true airspeed shown also decides whether the
 * wind appears, so a test value affects both.
 */
#include <algorithm>
#include <string>

#include "autoflight/sensors.h"
#include "canvas/fonts.h"
#include "common/numeric.h"
#include "common/text.h"
#include "displays/nd/layers.h"
#include "displays/nd/symbols.h"
#include "nav/geodesy.h"
#include "state/autoflight/flight_phase.h"
#include "state/core/nd_data.h"
#include "state/perf/ground_tests.h"
#include "state/persistence/options.h"
#include "state/route/route.h"
#include "state/route/route_status.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"
#include "state/systems/position.h"

namespace {

// Keeps the speeds to three figures, which is all the space to the left of valueRight is laid out
// for.
constexpr double kHighestSpeedKt = 999;
// Above the wind limit below, so the speed condition for the wind is met while the test shows its
// values.
constexpr double kTestTasKt = 170;
constexpr double kTasShownAboveGroundSpeedKt = 100;
constexpr double kWindShownAboveTasKt = 101;

struct SpeedPlace {
    Point label;
    Point valueRight;
    DashRow dashes;
};

// Rows follow the order of NdLayout, as in the other layout tables here. A dash row without
// lengths uses its defaults.
constexpr PerNdLayout<SpeedPlace> kGroundSpeedPlace{{
    {{2, 5}, {49, 1}, {{19, 10}, {6, 6, 5}}},
    {{374, 20}, {421, 16}, {{391, 25}}},
    {{209, 20}, {256, 16}, {{226, 25}, {6, 6, 5}}},
}};

constexpr PerNdLayout<SpeedPlace> kTrueAirspeedPlace{{
    {{56, 5}, {110, 1}, {{80, 10}, {6, 6, 5}}},
    {{167, 20}, {221, 16}, {{191, 25}}},
    {{2, 20}, {56, 16}, {{26, 25}, {6, 6, 5}}},
}};

struct WindPlace {
    Point directionRight;
    Point arrow;
};

constexpr PerNdLayout<WindPlace> kWindPlace{{{{36, 18}, {33, 50}}, {{200, 378}, {195, 358}}, {{34, 378}, {29, 358}}}};

// A field of the waypoint header: its value, or else its dashes and their unit.
struct HeaderField {
    Point value;
    DashRow dashes;
    // Needed only beside the dashes; a real value carries its unit within its own text.
    Point unit;
};

constexpr PerNdLayout<HeaderField> kArrivalTimeField{{
    {{355, 18}, {{355, 25}, {6, 6, 6, 6, 6, 6}}, {412, 18}},
    {{368, 4}, {{363, 11}, {6, 6, 6, 6, 6, 6}}, {416, 4}},
    {{203, 4}, {{198, 11}, {5, 5, 5, 5, 6, 6}}, {251, 4}},
}};

constexpr PerNdLayout<HeaderField> kDistanceField{{
    {{355, 33}, {{355, 40}}, {393, 33}},
    {{167, 4}, {{169, 11}}, {205, 4}},
    {{2, 4}, {{4, 11}, {6, 6, 5}}, {39, 4}},
}};

// From the top of the compass.
void DrawHeadingReference(Canvas& canvas, const NdFrameContext& nd) {
    // Relies on the origin that DrawHeadingReadout has placed at the top of the compass.
    const bool magnetic = g_HeadingReferenceMagnetic;
    if (nd.IsFullSize())
        return canvas.Text(magnetic ? "MAG" : "TRU", {20, -27}, {12, nd.colors.green}, Anchor::TopLeft);

    constexpr Point kCorner{23, -27};
    const bool narrowFont = HasPrivateFont(FontFamily::DisplayUnit);
    if (magnetic) {
        canvas.Text("M", kCorner, {12, nd.colors.green}, Anchor::TopLeft);
        // The box around M lasts only while the timer runs, whereas TRU below is boxed all the
        // time and turns amber in the descent phase.
        if (!g_HeadingReferenceBoxTimer.Idle())
            canvas.Stroke(Rect{kCorner, {narrowFont ? 11 : 13, 13}}, nd.colors.green);
    } else {
        canvas.Text("TRU", kCorner, {12, nd.colors.white}, Anchor::TopLeft);
        canvas.Stroke(Rect{kCorner, {narrowFont ? 26 : 30, 13}}, InDescentPhase() ? nd.colors.amber : nd.colors.white);
    }
}

double ShownTasKt(const NdFrameContext& nd) {
    if (g_AirDataTestPhase[nd.irs] == AdiruTestPhase::ValuesShown) return kTestTasKt;
    return std::min(TrueAirspeedKt(), kHighestSpeedKt);
}

void DrawSpeed(Canvas& canvas, const SpeedPlace& place, const char* label, bool valid, double knots, Color color) {
    canvas.Text(label, place.label, {12, color}, Anchor::TopLeft);
    if (valid) {
        canvas.Text(Format("%.0f", knots), place.valueRight, {16, color}, Anchor::TopRight);
    } else {
        DrawDashes(canvas, place.dashes, color);
    }
}

// The degree sign and the slash.
void DrawWindSeparator(Canvas& canvas, Point directionRight, Color color) {
    canvas.Stroke(Circle(directionRight + Point{2, 3}, 2), color);
    canvas.Text("/", directionRight + Point{2, 0}, {16, color}, Anchor::TopLeft);
}

// It points the way that the wind blows.
void DrawWindArrow(Canvas& canvas, Point middle, double windFromDeg, Color color) {
    // A negative radius lies on the far side of the middle, so the tip is downwind and the tail
    // upwind, 30 units apart. The barbs start nearer the middle, 20 degrees to either side.
    const Point tip = PolarPoint(middle, -15, windFromDeg);
    canvas.Line(PolarPoint(middle, 15, windFromDeg), tip, color);
    for (double barbDeg : {-20, 20}) canvas.Line(PolarPoint(middle, -10, windFromDeg + barbDeg), tip, color);
}

// To the nearest tenth of a minute: "1405.5z".
std::string ArrivalTimeText(int secondsToGo) {
    constexpr int kSecondsPerTenth = 6;
    constexpr int kTenthsPerHour = 600;
    // Rounding before splitting carries into minutes and hours: 14:59:58 is 53998 s, which rounds
    // to 9000 tenths and reads "1500.0z". Taking the hour modulo 24 brings a time past midnight
    // back to "00".
    const int tenths = RoundToInt((static_cast<double>(ZuluSecondsOfDay()) + secondsToGo) / kSecondsPerTenth);
    return Format("%02d%02d.%dz", tenths / kTenthsPerHour % 24, tenths % kTenthsPerHour / 10, tenths % 10);
}

// Returns null unless there is a valid present position and a first leg with a fix, so the caller
// can compute the distance without further tests. The leg still belongs to the active route.
const RouteLeg* ActiveWaypoint(const NdFrameContext& nd) {
    if (nd.fmcUnavailable || !g_RouteActivated || !IsValidPosition(g_PresentPosition)) return nullptr;
    const RouteLeg* const leg = g_ActiveRoute.First();
    return leg && leg->HasFix() ? leg : nullptr;
}

void DrawEmptyField(Canvas& canvas, const HeaderField& field, const char* unit, Font font) {
    DrawDashes(canvas, field.dashes, font.color);
    canvas.Text(unit, field.unit, font, Anchor::TopLeft);
}

} // namespace

void DrawHeadingReadout(Canvas& canvas, const NdFrameContext& nd) {
    if (nd.IsPlan()) return;
    const auto compassTop = canvas.Place(nd.centre - Point{0, nd.radius});
    // The frame and reference are drawn before the flag test, so they stay when the heading gives
    // way to a flag.
    canvas.Stroke(Polyline({{-20, -35}, {-20, -15}, {20, -15}, {20, -35}}), nd.colors.white);
    DrawHeadingReference(canvas, nd);

    const char* const label = g_Options.headingUp ? "HDG" : "TRK";
    if (nd.irsStatus == IrsState::Off || nd.irsTestFlags) {
        return DrawOutlineFlag(canvas, nd, label, {-20, -34, 38, 18}, {0, -24});
    }
    canvas.Text(nd.headingValid ? ThreeDigitDegrees(nd.mapUp) : "---", {0, -25}, {18, nd.colors.white});
    // Dashes stand alone, without the tick or the HDG or TRK label.
    if (!nd.headingValid) return;
    canvas.Line({0, -15}, {0, -10}, nd.colors.white);
    canvas.Text(label, {-21, -27}, {12, nd.colors.green}, Anchor::TopRight);
}

void DrawSpeedReadouts(Canvas& canvas, const NdFrameContext& nd) {
    const double groundSpeedKt = std::min(GroundSpeedKt(), kHighestSpeedKt);
    DrawSpeed(canvas, kGroundSpeedPlace[nd.layout], "GS", nd.IrsDataShown(), groundSpeedKt, nd.colors.white);

    const AdiruTestPhase test = g_AirDataTestPhase[nd.irs];
    // In this test phase the airspeed disappears entirely, label included, rather than turning
    // into dashes.
    if (test == AdiruTestPhase::FlagsShown) return;
    // Normally dashes show at 100 kt or less over the ground, but the test value appears even when
    // standing still.
    const bool valid =
        nd.IrsInNav() && (groundSpeedKt > kTasShownAboveGroundSpeedKt || test == AdiruTestPhase::ValuesShown);
    DrawSpeed(canvas, kTrueAirspeedPlace[nd.layout], "TAS", valid, ShownTasKt(nd), nd.colors.white);
}

void DrawWindReadout(Canvas& canvas, const NdFrameContext& nd) {
    if (nd.irsTestFlags || (nd.VsdSelected() && !nd.IsFullSize())) return;
    // Bound in the order of the fields of WindPlace; both are points, so swapping the fields would
    // compile and exchange the two places.
    const auto& [directionRight, arrow] = kWindPlace[nd.layout];
    const Color white = nd.colors.white;
    const bool fastEnough = ShownTasKt(nd) > kWindShownAboveTasKt;

    // Wind needs speed, inertial navigation and the latch. When slow on the ground it becomes
    // dashes; in the remaining cases, such as slow in flight, nothing is drawn.
    if (fastEnough && nd.IrsInNav() && g_WindShownLatch) {
        // Wrapping is needed because true 10 less a variation of 15 gives -5, which must read 355.
        const double directionDeg = Wrap360(WindDirectionTrueDeg() - MagneticVariationDeg());
        DrawWindSeparator(canvas, directionRight, white);
        canvas.Text(ThreeDigitDegrees(directionDeg), directionRight, {16, white}, Anchor::TopRight);
        canvas.Text(Format("%.0f", WindSpeedKt()), directionRight + Point{10, 0}, {16, white}, Anchor::TopLeft);
        // Turned by the map's own rotation so that the arrow agrees with the map; the plan map has
        // no arrow.
        if (!nd.IsPlan()) DrawWindArrow(canvas, arrow, directionDeg - nd.mapUp, white);
    } else if (!fastEnough && OnGround()) {
        DrawDashes(canvas, {directionRight + Point{-28, 9}}, white);
        DrawWindSeparator(canvas, directionRight, white);
        DrawDashes(canvas, {directionRight + Point{13, 9}}, white);
    }
}

void DrawActiveWaypointHeader(Canvas& canvas, const NdFrameContext& nd) {
    if (!nd.IsMapOrPlan()) return;
    const Font font{14, nd.colors.white};
    const HeaderField& time = kArrivalTimeField[nd.layout];
    const HeaderField& distance = kDistanceField[nd.layout];
    const RouteLeg* const leg = ActiveWaypoint(nd);

    if (leg && nd.IsFullSize()) canvas.Text(leg->name, {355, 3}, {font.size, nd.colors.magenta}, Anchor::TopLeft);
    // A leg may lack an arrival time and still have a distance, so the two fields fall back to
    // dashes separately.
    if (leg && leg->eta != kNoValue) {
        canvas.Text(ArrivalTimeText(leg->eta), time.value, font, Anchor::TopLeft);
    } else {
        DrawEmptyField(canvas, time, "z", font);
    }
    if (!leg) return DrawEmptyField(canvas, distance, "NM", font);
    const double distanceNm = GreatCircleDistanceNm(leg->fix, g_PresentPosition);
    // One decimal below 100 NM and none from there on: 45.26 reads "45.3NM" and 120.4 reads
    // "120NM".
    canvas.Text(Format("%.*fNM", distanceNm >= 100 ? 0 : 1, distanceNm), distance.value, font, Anchor::TopLeft);
}
