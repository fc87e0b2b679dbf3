/*
 * Draws the whole display by calling the painter of each area in turn, all with one FlightDisplay
 * built for this pass. What is drawn later covers what came before, so the attitude goes first and
 * the texts laid over it follow.
 */
#include "displays/pfd/pfd.h"

#include "displays/common/figures.h"
#include "displays/common/mode_annunciator.h"
#include "displays/pfd/areas.h"
#include "state/panels/pressurisation.h"
#include "state/panels/transfer.h"
#include "state/perf/ground_tests.h"

namespace {

void DrawMarker(const FlightDisplay& pfd) {
    const auto marker = ShownMarker(pfd.colors);
    if (!marker) return;
    // The disc overlaps the sphere's upper right corner, so it is filled with black before the
    // letter is set on it.
    pfd.canvas.FillAndStroke(Ellipse({261, 93, 26, 26}), kBlack, marker->color);
    pfd.canvas.Text(marker->text, {274.5, 107}, {16, marker->color});
}

void DrawInstrumentSwitchAnnunciation(const FlightDisplay& pfd) {
    if (g_IrsTransferSelector == Transfer::Normal) return;
    pfd.canvas.Text("INSTR SWITCH", {300, 398}, {12, pfd.colors.amber}, Anchor::TopLeft);
}

void DrawLandingAltitudeFlag(const FlightDisplay& pfd) {
    if (g_PressLandingAltitude != kPressAltitudeNotSet) return;
    DrawTextColumn(pfd.canvas, {"LDG", "ALT"}, {396, 340}, 12, {10, pfd.colors.amber});
}

void DrawAttitudeDisagreement(const FlightDisplay& pfd) {
    if (!g_AttitudeCompareFlag) return;
    // Both words lie on the sphere and have to come after DrawPfdAttitude, whose sky and ground
    // would paint them over.
    pfd.canvas.Text("PITCH", {133, 270}, {16, pfd.colors.amber});
    pfd.canvas.Text("ROLL", {253, 270}, {16, pfd.colors.amber});
}

} // namespace

void DrawPfd(Canvas& canvas, DisplayIndex display, Side efisSide) {
    const FlightDisplay pfd(canvas, display, efisSide);
    DrawPfdAttitude(pfd);
    DrawMarker(pfd);
    DrawInstrumentSwitchAnnunciation(pfd);
    DrawPfdAltitudeTape(pfd);
    DrawPfdVerticalSpeed(pfd);
    DrawLandingAltitudeFlag(pfd);
    DrawPfdAltitudeReadouts(pfd);
    DrawPfdSpeed(pfd);
    DrawPfdHeading(pfd);
    DrawPfdModes(pfd);
    DrawAttitudeDisagreement(pfd);
}
