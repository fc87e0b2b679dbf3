/*
 * Composes the standby display from its attitude area, tapes, heading and altimeter setting
 * according to the initialisation state. It stays blank when off or in self-test. Early in the
 * initialisation the tapes are empty, later they show values, and the heading and the setting
 * appear only in normal operation. The readings are gathered once into a FlightDisplay that the
 * attitude and tape sections share, while the heading is read separately.
 */
#include "displays/standby/standby_display.h"

#include <algorithm>

#include "common/text.h"
#include "displays/common/compass_card.h"
#include "displays/common/figures.h"
#include "displays/standby/sections.h"
#include "state/displays/standby_display.h"
#include "state/panels/standby.h"
#include "state/sim/flight.h"
#include "state/systems/failures.h"

namespace {

constexpr double kFlagTextSize = 20;
constexpr FlagPlace kAttitudeFlag{{86, 46, 42, 22}, {107, 59}, kFlagTextSize};
constexpr FlagPlace kInitFlag{{62, 146, 90, 22}, {107, 159}, kFlagTextSize};
constexpr FlagPlace kHeadingFlag{{86, 210, 42, 22}, {107, 223}, kFlagTextSize};

constexpr CompassCard kCard{
    .center = {107, 350},
    .radius = 150,
    .longMarkRadius = 140,
    .shortMarkRadius = 144,
    .labelRadius = 128,
    .rightmostMarkDeg = 40,
    .markCount = 8,
    .majorLabelSize = 18,
    .minorLabelSize = 14,
};

// Attitude and tapes depend on this together, so either failure flags them both once the
// initialisation has passed its early stage.
bool SensorsWork() { return !Sim(Token::AttitudeFailed).IsSet() && !IsFailed(Failure::Isfd); }

// It has sensors of its own, which no transfer switch and no test reaches.
FlightDisplay StandbyDisplayOn(Canvas& canvas) {
    FlightDisplay isfd(canvas, DisplayIndex::Standby);
    isfd.inertial = SensedMotion(Side::Left);
    isfd.air.airspeedKt = AirspeedKt();
    isfd.air.altitudeFt = IndicatedAltitudeFt(Altimeter::Standby);
    return isfd;
}

std::string CountdownText() {
    // Dividing by a double keeps the fraction for the format to round, and the width of two pads
    // with a zero: nine seconds read INIT 09s. A count below zero reads as zero.
    return Format("INIT %02.0fs", std::max(0, g_StandbyInitCountdown.TicksLeft()) / double{kTicksPerSecond});
}

void DrawAttitudeArea(const FlightDisplay& isfd) {
    using enum StandbyInitState;
    Canvas& canvas = isfd.canvas;
    const Font font{kFlagTextSize, isfd.colors.amber};
    switch (g_StandbyInitState) {
        // DrawStandbyDisplay returns before it gets here in these two states.
        case Off:
        case SelfTest: return;
        case Initialising:
        case InitialisingWithTapes:
            DrawBoxedFlag(canvas, "ATT", kAttitudeFlag, font.color);
            return DrawBoxedFlag(canvas, CountdownText(), kInitFlag, font.color);
        case MovedWhileInitialising:
        case MovedDuringReset: return canvas.Text("ATT:RST", {107, 58}, font);
        case AttitudeReset: return canvas.Text(CountdownText(), {107, 59}, font);
        case Operating:
            return SensorsWork() ? DrawStandbyAttitude(isfd) : DrawBoxedFlag(canvas, "ATT", kAttitudeFlag, font.color);
    }
}

void DrawCompassCard(const FlightDisplay& isfd, double headingDeg) {
    Path outline = Polyline({{34, 232}, {34, 219}});
    // The arc follows the rim of the card for 25 degrees to either side of its top, at y 200. The
    // rest of the circle lies below the screen or outside the clip.
    outline.ArcTo(Rect::Around(kCard.center, 2 * kCard.radius, 2 * kCard.radius), 245, 50);
    outline.LineTo({179, 219}).LineTo({179, 232}).Close();
    const auto clip = isfd.canvas.ClipTo(outline);
    isfd.canvas.Fill(isfd.canvas.Bounds(), isfd.colors.grey);
    DrawCompassLabels(isfd.canvas, kCard, headingDeg, isfd.colors.white);
    DrawCompassMarks(isfd.canvas, kCard, headingDeg, isfd.colors.white);
}

// The heading alone comes from outside, from the left IRS.
void DrawHeading(const FlightDisplay& isfd) {
    const InertialReadings irs = ReadInertial(Side::Left);
    // A failed attitude alone does not flag the heading, because SensorsWork is not asked here.
    if (!irs.HasHeading() || IsFailed(Failure::Isfd)) {
        return DrawBoxedFlag(isfd.canvas, "HDG", kHeadingFlag, isfd.colors.amber);
    }
    DrawCompassCard(isfd, irs.headingDeg);
    // The tip reaches 6 units into the card and the base stands 4 above it, so the index is drawn
    // after the card and outside its clip.
    isfd.canvas.Stroke(Polygon({{107, 206}, {99, 196}, {115, 196}}), isfd.colors.white);
}

std::string BaroText() {
    // The standard setting takes precedence over the chosen unit. Otherwise the setting reads like
    // 29.92 IN or 1013 HPA, each unit from a stored value of its own.
    if (g_IsfdBaroStd) return "STD";
    return g_IsfdBaroUnit == BaroUnit::Inches ? Format("%.2f IN", g_BaroSettingInHg[Altimeter::Standby])
                                              : Format("%.0f HPA", g_BaroSettingHpa[Altimeter::Standby]);
}

} // namespace

void DrawStandbyDisplay(Canvas& canvas) {
    using enum StandbyInitState;
    if (IsOneOf(g_StandbyInitState, Off, SelfTest)) return;

    const FlightDisplay isfd = StandbyDisplayOn(canvas);
    DrawAttitudeArea(isfd);
    if (g_StandbyInitState == Initialising) {
        DrawEmptyStandbyTapes(isfd);
    } else if (SensorsWork()) {
        DrawStandbyTapes(isfd);
    } else {
        DrawStandbyTapeFlags(isfd);
    }
    if (g_StandbyInitState != Operating) return;

    DrawHeading(isfd);
    canvas.Text(BaroText(), {179, 4}, {16, isfd.colors.green}, Anchor::TopRight);
}
