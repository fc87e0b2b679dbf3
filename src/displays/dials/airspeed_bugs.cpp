/*
 * Draws the bugs around the airspeed dial and the readout of the SPD REF knob. Which speeds to
 * mark is decided by the shared speed bug functions; the code here turns each speed into an angle
 * and a shape. An empty speed draws nothing, so most callers can pass a result straight on. The
 * two flag functions test their own conditions, so they can be called from the normal path and
 * from the failed airspeed path alike.
 */
#include "displays/common/figures.h"
#include "displays/common/speed_bugs.h"
#include "displays/dials/airspeed.h"
#include "state/perf/approach.h"
#include "state/perf/takeoff.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/speed_limits.h"
#include "variants/variant_profile.h"

namespace {

constexpr Point kCenter = kAirspeedDialCenter;
constexpr double kLabelSize = 10;
constexpr double kTakeoffBugEndX = 162;

void DrawWhiteBug(const FlightDisplay& dial, std::optional<double> speedKt) {
    if (!speedKt) return;
    // The points give a distance from the centre and an offset to the side. The tip at 66 lies
    // inside the rim at 76, and the base at 79 just outside it.
    dial.canvas.Fill(
        DialPolygon(kCenter, AirspeedDialAngle(*speedKt), {{66, 0}, {71, -3}, {79, -2.5}, {79, 2.5}, {71, 3}}),
        dial.colors.white);
}

void DrawGreenBug(const FlightDisplay& dial, std::string_view label, double speedKt) {
    const double angleDeg = AirspeedDialAngle(speedKt);
    dial.canvas.Stroke(Spoke(kCenter, 65, kAirspeedDialRadius, angleDeg), {dial.colors.green, 2});
    dial.canvas.Text(label, PolarPoint(kCenter, 83, angleDeg), {kLabelSize, dial.colors.green});
}

// V1 and VR lie close together, so their lines lead out to the side, where one label stands high and one low.
void DrawTakeoffBug(const FlightDisplay& dial, VSpeed speed, std::string_view label, Point labelOffset) {
    const Point rim = PolarPoint(kCenter, kAirspeedDialRadius, AirspeedDialAngle(g_TakeoffSpeed[speed]));
    // The line runs level from the rim to a fixed x, so the labels of both speeds stand in one
    // column.
    const Point end{kTakeoffBugEndX, rim.y};
    dial.canvas.Line(rim - Point{2, 0}, end, {dial.colors.green, 2});
    dial.canvas.Text(label, end + labelOffset, {kLabelSize, dial.colors.green}, Anchor::TopLeft);
}

void DrawTakeoffBugs(const FlightDisplay& dial) {
    // Both speeds are needed before either is drawn. Without them the flag appears if the FMC has
    // failed, and otherwise the place stays empty.
    if (!TakeoffSpeedsSet()) return FlagDialVSpeedsWithoutFmc(dial);
    DrawTakeoffBug(dial, VSpeed::V1, "1", {1, -6});
    DrawTakeoffBug(dial, VSpeed::Vr, "R", {0, -1});
}

void DrawSpeedReferenceEntry(const FlightDisplay& dial) {
    const auto entry = PendingSpeedReference();
    if (!entry) return;
    dial.canvas.Text(entry->valid ? std::string(entry->label) + " " + entry->value : "INVALID ENTRY",
                     {entry->valid ? 102 : 82, 55}, {kLabelSize, dial.colors.green}, Anchor::TopLeft);
}

void DrawVrefBugs(const FlightDisplay& dial) {
    if (g_SelectedVref == kNoValue) return;
    DrawGreenBug(dial, "R", g_SelectedVref);
    // The long bodies take VREF + 20 here, the business jets among them too; the HUD's bug counts the business jets
    // with the short bodies at VREF + 15, so a BBJ2 or BBJ3 shows the two apart.
    DrawWhiteBug(dial, g_SelectedVref + (Variant().IsLongBody() ? 20 : 15));
}

} // namespace

void DrawDialSelectedSpeed(const FlightDisplay& dial) {
    const std::optional<double> speedKt = SelectedSpeedBug();
    if (!speedKt) return DrawDialSelectedSpeedFlag(dial);
    // The canvas is turned to the speed, so the bug itself is drawn at angle 0 about the origin.
    // Half of it is given and the mirror image completes it; the halves start 0.5 from the middle
    // line, which leaves a thin gap at the tip.
    const auto turned = dial.canvas.Place(kCenter, AirspeedDialAngle(*speedKt));
    dial.canvas.Fill(WithMirrorImage(DialPolygon({}, 0, {{72, 0.5}, {75, 3}, {80, 2.5}, {80, 0.25}})),
                     dial.colors.magenta);
}

void DrawDialSpeedBugs(const FlightDisplay& dial) {
    DrawWhiteBug(dial, TakeoffRollBug());
    DrawWhiteBug(dial, MarkerBug());
    DrawSpeedReferenceEntry(dial);
    // The V1 and VR bugs go at lift-off, but the V2 + 15 bug is outside this check and can stay in
    // the air.
    if (g_OnGroundState) DrawTakeoffBugs(dial);
    DrawWhiteBug(dial, V2Plus15Bug());
    for (const auto& [label, speedKt] : FlapManeuverBugs(dial.air.altitudeFt)) DrawGreenBug(dial, label, speedKt);
    DrawVrefBugs(dial);
}

void DrawDialSelectedSpeedFlag(const FlightDisplay& dial) {
    // Uses the same condition under which SelectedSpeedBug gives no speed, so bug and flag do not
    // appear together.
    if (All(g_FccUnavailable)) dial.canvas.Text("SEL SPD", {90, 55}, {12, dial.colors.amber}, Anchor::TopLeft);
}

void FlagDialVSpeedsWithoutFmc(const FlightDisplay& dial) {
    if (!dial.FmcWorks()) DrawNoVSpeedsFlag(dial, {168, 102}, 12);
}
