/*
 * Draws the flight mode annunciator from the modes currently shown, at places that each display
 * style passes in. A shown mode carries a code, which `ModeText` turns into words, and a
 * countdown, which keeps a box around it while it runs. Autopilot status and marker beacons also
 * depend on flash counters kept elsewhere, which are only read here.
 */
#include "displays/common/mode_annunciator.h"

#include <algorithm>

#include "displays/common/figures.h"
#include "displays/common/mode_texts.h"
#include "state/autoflight/channels.h"
#include "state/core/pfd_alerts.h"
#include "state/sim/radios.h"

namespace {

constexpr double kEngagedSize = 12;
constexpr double kArmedSize = 10;
constexpr double kArmedY = 22;
constexpr double kStatusLineSpacing = 14;

// Each is dark up to this phase of its flashing.
constexpr int kAutopilotWarningDark = 9;
// The counter must pass this value before the marker lights, so 10 is dark and 11 is lit.
constexpr int kMarkerDark = 10;

// Thrust, roll and pitch modes have separate enum types; the template lets each reach its own
// `ModeText` overload.
template <typename Mode>
void DrawEngagedMode(const FlightDisplay& display, const ModeColumn& column, const ShownAnnunciation<Mode>& shown,
                     Color color) {
    if (shown.changeBox.Running()) display.canvas.Stroke(column.changeBox, display.colors.green);
    display.canvas.Text(ModeText(shown.code), {column.x, EngagedModeY()}, {kEngagedSize, color});
}

void DrawCws(const FlightDisplay& display, const CwsAnnunciation& place, const ShownAnnunciation<bool>& shown,
             std::string_view text) {
    // The box follows the countdown alone, whereas the words also need the mode to be on.
    if (shown.changeBox.Running()) display.canvas.Stroke(place.changeBox, display.colors.amber);
    if (shown.code) display.canvas.Text(text, place.at, {kArmedSize, display.colors.amber});
}

void DrawLand2Arrowheads(const FlightDisplay& display, const StatusColumn& column) {
    // Each tip is the polygon's origin, so the tips land exactly on the given points. The left
    // head points right and the right one left, towards the text between them.
    display.canvas.Stroke(Polygon({{0, 0}, {-6, 5}, {-6, -5}}).Moved(column.land2LeftTip), display.colors.white);
    display.canvas.Stroke(Polygon({{0, 0}, {6, 5}, {6, -5}}).Moved(column.land2RightTip), display.colors.white);
}

} // namespace

double EngagedModeY() { return ByFont(10, 9); }

void DrawModeColumns(const FlightDisplay& display, const ModeColumns& columns) {
    const DisplayPalette& colors = display.colors;
    // Thrust is drawn before the test below, so it stays in view when no autopilot channel is
    // engaged and this side's flight director is off.
    DrawEngagedMode(display, columns.thrust, g_AtFmaShown,
                    g_AtFmaShown.code == AtFma::Arm ? colors.white : colors.green);
    if (!AnyChannelEngaged() && !g_FlightDirectorOn[display.side]) return;

    DrawEngagedMode(display, columns.roll, g_RollFmaShown, colors.green);
    DrawEngagedMode(display, columns.pitch, g_PitchFmaShown, colors.green);
    display.canvas.Text(ModeText(g_ArmedRollFmaCode), {columns.roll.armedX, kArmedY}, {kArmedSize, colors.white});
    display.canvas.Text(ModeText(g_ArmedPitchFmaCode), {columns.pitch.armedX, kArmedY}, {kArmedSize, colors.white});
    DrawCws(display, columns.cwsRoll, g_CwsRollShown, "CWS R");
    DrawCws(display, columns.cwsPitch, g_CwsPitchShown, "CWS P");
}

void DrawAutopilotStatus(const FlightDisplay& display, const StatusColumn& column) {
    using enum AfdsStatus;
    const AfdsStatus status = g_AfdsStatusShown.code;
    // The style's list decides what can appear: a status without an entry draws nothing, and of
    // two entries with the same status the first wins.
    const auto shown = std::ranges::find(column.annunciations, status, &StatusAnnunciation::status);
    if (shown == column.annunciations.end()) return;
    // Only the autopilot warning flashes. Returning here darkens its text and its box together.
    if (status == AutopilotWarning && g_AutopilotWarningFlash <= kAutopilotWarningDark) return;

    const bool caution = IsOneOf(status, SingleChannel, AutopilotWarning, NoAutoland);
    const Font font{column.textSize, caution ? display.colors.amber : display.colors.green};
    display.canvas.Text(shown->textAbove, {shown->x, column.y - kStatusLineSpacing}, font);
    DrawTextWithin(display.canvas, shown->text, {shown->x, column.y}, font, shown->changeBox);
    // The rectangle always bounds the text, but it is outlined only while the change is recent.
    if (g_AfdsStatusShown.changeBox.Running()) display.canvas.Stroke(shown->changeBox, font.color);
    if (status == Land2) DrawLand2Arrowheads(display, column);
}

std::optional<MarkerIndication> ShownMarker(const DisplayPalette& colors) {
    // The test indication is exempt from flashing and stays lit throughout.
    if (g_MarkerBeacon != MarkerBeacon::Test && g_MarkerFlash <= kMarkerDark) return std::nullopt;
    switch (g_MarkerBeacon) {
        case MarkerBeacon::Outer: return MarkerIndication{"OM", colors.cyan};
        case MarkerBeacon::Middle: return MarkerIndication{"MM", colors.amber};
        case MarkerBeacon::Inner: return MarkerIndication{"IM", colors.white};
        case MarkerBeacon::Test: return MarkerIndication{"FT", colors.white};
        case MarkerBeacon::None: break;
    }
    // Reached with no beacon, or with a value that the switch does not name.
    return std::nullopt;
}
