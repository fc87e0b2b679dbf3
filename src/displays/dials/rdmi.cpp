/*
 * Draws a compass card with two bearing pointers and, in its corners, the distance readouts and
 * flags of both radios. For each radio the side's selector picks VOR or ADF, BearingOf turns that
 * into an optional bearing, and the resulting BearingPointer is handed to the pointer, distance
 * and flag functions in turn. An empty bearing is how a failure or a missing station reaches them.
 */
#include <optional>

#include "common/text.h"
#include "displays/common/compass_card.h"
#include "displays/common/figures.h"
#include "displays/common/receivers.h"
#include "displays/dials/dial_parts.h"
#include "state/panels/efis.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/failures.h"

namespace {

constexpr DialPlaces kPlaces{.firstOfficerShift = 267, .completeShift = {1, 78}, .completeScale = 0.75};
constexpr CompassCard kCard{
    .center = {80, 334},
    .radius = 73,
    .longMarkRadius = 60,
    .shortMarkRadius = 68,
    .labelRadius = 52,
    .rightmostMarkDeg = 0,
    .markCount = 36,
    .majorLabelSize = 10,
};

// The left corners belong to pointer 1 and the right ones to pointer 2.
struct Corners {
    // Left edge of the flag's box, 33 units wide.
    double flagLeft;
    // Middle of the flag's text, set apart from the box.
    double flagTextX;
    // The edge that the readout is anchored to: its left edge for pointer 1 and its right edge for
    // pointer 2, so that longer distances grow toward the card.
    double readoutX;
    Anchor readoutAnchor;
};
constexpr PerSide<Corners> kCorners{{{3, 21, 4, Anchor::TopLeft}, {126, 143, 155, Anchor::TopRight}}};
constexpr double kDmeFlagTop = 259;
constexpr double kPointerFlagTop = 396;

// With this variant of the failure the bearings keep working; any other variant removes both.
constexpr int kHarmlessFailureUnit = 2;

struct BearingPointer {
    Side radio;
    BearingSource source;
    std::optional<double> bearingDeg; // from the nose; none without a station
};

std::optional<double> BearingOf(Side radio, BearingSource source) {
    // Comes before the sources are looked at, so a failure empties VOR and ADF bearings alike.
    if (IsFailed(Failure::Rdmi) && FailureVariant(Failure::Rdmi) != kHarmlessFailureUnit) return std::nullopt;
    if (source == BearingSource::Vor && NavReceived(radio)) return NavRelativeBearingDeg(radio);
    const AdfReception& adf = g_AdfReception[radio];
    // The ADF needs a signal and a bearing other than the value that stands for none. A bearing of
    // 0 is valid and means straight ahead.
    if (source == BearingSource::Adf && adf.signal != 0 && adf.relativeBearing != kNoAdfBearing) {
        return adf.relativeBearing;
    }
    return std::nullopt;
}

void DrawCard(const FlightDisplay& dial) {
    const Color white = dial.colors.white;
    const bool hasHeading = dial.inertial.headingDeg != kNoHeading;
    // Without a heading the marks are still drawn, as if for 0, and the labels are left out so
    // that the card cannot be read as a heading.
    const double headingDeg = hasHeading ? dial.inertial.headingDeg : 0;
    dial.canvas.Stroke(Circle(kCard.center, kCard.radius), white);
    dial.canvas.Fill(Polygon({{75, 254}, {85, 254}, {80, 262}}), white);
    if (hasHeading && dial.inertial.HeadingValid()) DrawCompassLabels(dial.canvas, kCard, headingDeg, white);
    DrawCompassMarks(dial.canvas, kCard, headingDeg, white);
}

// Pointer 1 is a dashed line and pointer 2 a double bar.
void DrawPointer(const FlightDisplay& dial, const BearingPointer& pointer) {
    if (!pointer.bearingDeg || !dial.inertial.HasHeading()) return;
    Canvas& canvas = dial.canvas;
    const Color color = pointer.source == BearingSource::Vor ? dial.colors.green : dial.colors.cyan;
    // The bearing counts from the nose, which is at the top of the card, so the heading is not
    // subtracted here.
    const auto turned = canvas.Place(kCard.center, *pointer.bearingDeg);
    if (pointer.radio == Side::Left) {
        canvas.Line({0, -60}, {0, 68}, Pen(color).DashedInWidths({5, 5}));
    } else {
        // Each point is a radius and an angle in degrees. The last two lie 4.25 degrees to either
        // side of straight down, which makes one long narrow outline through the center, about 8
        // units wide at the top and 7 at the bottom.
        canvas.Stroke(DialPolygon({}, 0, {{59, -4}, {59, 4}, {47, 175.75}, {47, 184.25}}), color);
        canvas.Line({0, 47}, {0, 68}, color);
    }
    // The head has its tip at radius 68 and serves both kinds of pointer.
    canvas.Fill(DialPolygon({}, 0, {{60, -6}, {60, 6}, {68, 0}}), color);
}

void DrawCornerFlag(const FlightDisplay& dial, const char* name, Side radio, double top) {
    const Corners& corners = kCorners[radio];
    // The radio's number completes the name, as in DME1, and its corner gives the x positions; the
    // caller chooses only the height.
    DrawBoxedFlag(dial.canvas, Format("%s%d", name, Number(radio)),
                  {{corners.flagLeft, top, 33, 13}, {corners.flagTextX, top + 7.5}, 10}, dial.colors.amber);
}

void DrawDme(const FlightDisplay& dial, const BearingPointer& pointer) {
    const Side radio = pointer.radio;
    // The flag replaces both the distance and its caption.
    if (g_NavInvalid[radio]) return DrawCornerFlag(dial, "DME", radio, kDmeFlagTop);

    const Corners& corners = kCorners[radio];
    // A distance needs VOR selected, a bearing and a station with DME. Selecting ADF therefore
    // gives dashes, and so does a failure that empties the bearing.
    const bool measured = pointer.source == BearingSource::Vor && pointer.bearingDeg && NavHasDme(radio);
    dial.canvas.Text(measured ? Format("%.1f", NavDmeNm(radio)) : "---", {corners.readoutX, 250},
                     {14, dial.colors.white}, corners.readoutAnchor);
    dial.canvas.Text(Format("DME%d", Number(radio)), {corners.readoutX, 266}, {10, dial.colors.white},
                     corners.readoutAnchor);
}

// The two cases exclude each other by source, so they can share one place in the corner.
void DrawPointerFlag(const FlightDisplay& dial, const BearingPointer& pointer) {
    const Side radio = pointer.radio;
    if (pointer.source == BearingSource::Vor && VorFlagged(radio)) DrawCornerFlag(dial, "VOR", radio, kPointerFlagTop);
    if (pointer.source == BearingSource::Adf && g_AdfInvalid[radio])
        DrawCornerFlag(dial, "ADF", radio, kPointerFlagTop);
}

} // namespace

void DrawNavaidCornerReadouts(Canvas& canvas, DisplayIndex display, Side efisSide, DialLayout layout) {
    const FlightDisplay dial(canvas, display, efisSide);
    const auto placed = PlaceDial(dial, kPlaces, layout);
    DrawCard(dial);
    bool anyStation = false;
    for (Side radio : kSides) {
        const BearingSource source = g_EfisBearingPointer[efisSide][radio];
        const BearingPointer pointer{radio, source, BearingOf(radio, source)};
        DrawPointer(dial, pointer);
        DrawDme(dial, pointer);
        DrawPointerFlag(dial, pointer);
        anyStation = anyStation || pointer.bearingDeg;
    }
    // The hub comes last to lie over both pointers, and one bearing is enough to show it.
    if (anyStation) canvas.Stroke(Ellipse({77.5, 330.5, 7, 7}), dial.colors.white);
}
