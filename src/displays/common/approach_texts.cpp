/*
 * Writes the station, course and distance of an approach, and marks the station or course amber
 * and struck through once the two receivers have disagreed for long enough. The comparisons run as
 * part of drawing: each pass starts, restarts or stops a countdown and reads a latch, both kept
 * per EFIS side. DrawApproachTexts chooses between FMC and receiver data, and both ways share the
 * same first line. Text is laid out from left to right, each piece starting where the one before
 * it ended.
 */
#include "displays/common/approach_texts.h"

#include <cmath>
#include <string>

#include "common/text.h"
#include "displays/common/receivers.h"
#include "nav/ils.h"
#include "state/autoflight/approach.h"
#include "state/core/pfd_alerts.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/radios.h"

namespace {

constexpr double kTextSize = 10;
constexpr Point kNextLine{0, 11};
constexpr int kDisagreementTicks = Minutes(1);

bool BothTunedToIls() { return TunedToIls(Side::Left) && TunedToIls(Side::Right); }

// A change on either side counts, since either pilot may be the one resolving the difference.
bool EitherChanged(const PerSide<Token>& tokens) {
    return Sim(tokens[Side::Left]).Changed() || Sim(tokens[Side::Right]).Changed();
}

// The tick counts down and sets the latch. A pilot who is still turning a knob gets another minute.
bool HasLasted(bool disagreeing, bool beingSet, Countdown& countdown, bool& latch) {
    // Agreement clears the latch at once, so a new disagreement has to last its full time again.
    // Once latched, turning a knob no longer restarts the countdown; the warning stays until the
    // values agree. The latch has to be set when the countdown runs out, because an idle countdown
    // without a latch starts another minute here.
    if (!disagreeing) {
        countdown.Stop();
        latch = false;
    } else if (!latch && (countdown.Idle() || beingSet)) {
        countdown.Start(kDisagreementTicks);
    }
    return latch;
}

bool StationsDisagree(Side efisSide) {
    // Different identifiers matter here only with an ILS tuned on both sides and at least one of
    // them belonging to the route.
    const bool disagreeing = BothTunedToIls() && (IsOnRouteIls(Side::Left) || IsOnRouteIls(Side::Right)) &&
                             g_NavIdent[Side::Left] != g_NavIdent[Side::Right];
    return HasLasted(disagreeing, EitherChanged(kNavFrequencyToken), g_IdentDisagreeCountdown[efisSide],
                     g_IdentDisagreeLatch[efisSide]);
}

bool CoursesDisagree(Side efisSide) {
    const bool disagreeing = BothTunedToIls() && NavCourseDeg(Side::Left) != NavCourseDeg(Side::Right);
    return HasLasted(disagreeing, EitherChanged(kNavCourseToken), g_CourseDisagreeCountdown[efisSide],
                     g_CourseDisagreeLatch[efisSide]);
}

std::string StationText(Side radio) {
    // The identifier needs reception, a non-empty name and an unflagged localizer; if one of these
    // is lacking, the frequency is written instead.
    const bool identified = NavReceived(radio) && !g_NavIdent[radio].empty() && !LocalizerFlagged(radio);
    return identified ? g_NavIdent[radio] : NavFrequencyText(radio);
}

// Gives the place at which the line goes on.
Point DrawComparedText(const FlightDisplay& display, const std::string& text, Point at, bool struckOut) {
    const Color color = struckOut ? display.colors.amber : display.colors.white;
    // Measured with the same size and anchor as the text is drawn with, so the strike line spans
    // it exactly and the next piece follows on at its right edge.
    const Rect box = display.canvas.TextBox(text, at, kTextSize, Anchor::TopLeft);
    display.canvas.Text(text, at, {kTextSize, color}, Anchor::TopLeft);
    if (struckOut) display.canvas.Line({box.x, box.Center().y - 1}, {box.Right(), box.Center().y - 1}, color);
    return {box.Right(), at.y};
}

// A course of -5 is written as /355, and one of 7.4 as /007. The station and the course are
// compared separately, so one can be amber while the other stays white.
void DrawStationAndCourse(const FlightDisplay& display, const std::string& station, double courseDeg, Point at) {
    at = DrawComparedText(display, station, at, StationsDisagree(display.efisSide));
    const bool disagree = CoursesDisagree(display.efisSide);
    // Three digits also where a fractional course rounds up to 10 or 100.
    at = DrawComparedText(display, Format("/%03.0f", courseDeg < 0 ? courseDeg + 360 : courseDeg), at, disagree);
    // A small ring drawn as the degree sign, in the same colour as the course it belongs to.
    display.canvas.Stroke(Ellipse({at.x, at.y + 1, 2, 2}), disagree ? display.colors.amber : display.colors.white);
}

} // namespace

void DrawApproachTexts(const FlightDisplay& display, const ApproachSource& source, Point topLeft) {
    // With neither an FMC approach nor a tuned ILS, nothing is drawn and the disagreement
    // countdowns are left as they stand.
    if (source.lateral == DeviationSource::Fmc) {
        DrawStationAndCourse(display, g_IanRunwayLabel, g_IanFinalCourse, topLeft);
        display.canvas.Text(Format("RW%s %.1f", g_IanRunwayId.c_str(), std::abs(g_IanDistance)), topLeft + kNextLine,
                            {kTextSize, display.colors.white}, Anchor::TopLeft);
    } else if (source.ilsTuned) {
        DrawStationAndCourse(display, StationText(source.radio), NavCourseDeg(source.radio), topLeft);
        DrawDmeLine(display, source.radio, topLeft);
    }
}

void DrawDmeLine(const FlightDisplay& display, Side radio, Point topLeft) {
    const Point at = topLeft + kNextLine;
    // The flag takes the place of the distance, whether or not the station has DME.
    if (g_NavInvalid[radio]) {
        display.canvas.Stroke(Rect{at.x - 2, at.y, 23, 12}, display.colors.amber);
        display.canvas.Text("DME", at, {kTextSize, display.colors.amber}, Anchor::TopLeft);
    } else {
        display.canvas.Text(NavHasDme(radio) ? Format("DME %.1f", NavDmeNm(radio)) : "DME ---", at,
                            {kTextSize, display.colors.white}, Anchor::TopLeft);
    }
}
