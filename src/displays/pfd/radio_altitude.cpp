/*
 * Shows the radio altitude and the selected minimums, each in one of two places. The radio
 * altitude is a round readout in the upper right corner or a box on the sphere's foot; the
 * minimums stand in that corner or beside the lower part of the display. CornerIsFreeFor settles
 * both, so the two cannot claim the corner together. The state of the minimums alert sets the
 * colours and the flashing.
 */
#include <optional>
#include <string>

#include "displays/common/figures.h"
#include "displays/common/heights.h"
#include "displays/pfd/areas.h"
#include "state/panels/efis.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"
#include "variants/variant_profile.h"

namespace {

constexpr Point kRingCenter{290, 51};
constexpr int kFinestStepFt = 2;

// The upper right corner holds the angle of attack if that is fitted; else an airliner's radio altitude, or a business
// jet's RADIO minimums.
bool CornerIsFreeFor(RadioFit fit) { return !g_Options.withAoa && Variant().radioFit == fit; }

void DrawBoxedReadout(const FlightDisplay& pfd, Color color) {
    const Rect box{172, ByFont(292, 293), 42, 18};
    pfd.canvas.Fill(box, kBlack);
    pfd.canvas.Text(RadioHeightText(kFinestStepFt), {193, 302}, {16, color});
    if (g_RadioAltBoxCountdown.Running()) pfd.canvas.Stroke(box, {pfd.colors.white, 2});
}

void DrawRing(const FlightDisplay& pfd) {
    // The ring goes dark only when neither alert is in its lit phase, so a barometric alert
    // flashing at the same time can keep it in view. Once the radio alert has stopped flashing,
    // with flash below 0, the ring is white again while the pointer stays amber.
    const MinimumsAlert& alert = g_MinimumsAlert[pfd.efisSide][MinsReference::Radio];
    const int baroFlash = g_MinimumsAlert[pfd.efisSide][MinsReference::Baro].flash;
    const bool flashing = alert.reached && alert.flash >= 0;
    if (flashing && !IsAlertFlashOn(alert.flash) && !IsAlertFlashOn(baroFlash)) return;
    DrawRadioHeightRing(pfd.canvas, kRingCenter, flashing ? pfd.colors.amber : pfd.colors.white);
    DrawRadioMinimumsPointer(pfd, kRingCenter, alert.reached ? pfd.colors.amber : pfd.colors.green);
}

void DrawRoundReadout(const FlightDisplay& pfd, Color color) {
    const bool hasRing = RadioHeightFt() < kRadioRingTopFt;
    // The text shrinks from 14 to 12 to fit inside the ring. With the ring shown, the box that
    // marks a fresh appearance is not drawn.
    pfd.canvas.Text(RadioHeightText(kFinestStepFt), {290, 52}, {hasRing ? 12 : 14, color});
    if (hasRing) {
        DrawRing(pfd);
    } else if (g_RadioAltBoxCountdown.Running()) {
        pfd.canvas.Stroke(Rect{270, 41, 37, 20}, {pfd.colors.white, 2});
    }
}

// An empty result means draw nothing. Blanking is looked at last, so it hides minimums that are
// still green but not ones already reached.
std::optional<Color> MinimumsColor(const FlightDisplay& pfd, const MinimumsAlert& alert) {
    if (alert.countdown.Running()) return IsAlertFlashOn(alert.flash) ? std::optional(pfd.colors.amber) : std::nullopt;
    if (alert.reached) return pfd.colors.amber;
    return g_EfisMinsBlanked[pfd.efisSide] ? std::nullopt : std::optional(pfd.colors.green);
}

} // namespace

void DrawPfdRadioAltitude(const FlightDisplay& pfd) {
    if (!RadioHeightShown(pfd.efisSide)) return;
    const bool atMinimums = g_MinimumsAlert[pfd.efisSide][MinsReference::Radio].reached;
    const Color color = atMinimums ? pfd.colors.amber : pfd.colors.white;
    // An airliner with the angle of attack fitted has no free corner and falls back to the box.
    if (CornerIsFreeFor(RadioFit::Airline)) {
        DrawRoundReadout(pfd, color);
    } else {
        DrawBoxedReadout(pfd, color);
    }
}

void DrawPfdMinimums(const FlightDisplay& pfd) {
    const SelectedMinimums minimums = MinimumsOf(pfd.efisSide);
    const std::optional<Color> color = MinimumsColor(pfd, minimums.alert);
    // The colour is tested here because it is dereferenced below; it is empty in the dark phase of
    // the flash and when blanked.
    if (!g_EfisMinsShown[pfd.efisSide] || !pfd.EfisPanelWorks() || !minimums.isSet || !color) return;

    const std::string value = std::to_string(minimums.heightFt);
    if (minimums.reference == MinsReference::Radio && CornerIsFreeFor(RadioFit::BusinessJet)) {
        // Label and value meet at x 260, one ending and the other starting there, so they read as
        // one line. In the other place they are stacked, both ending at 290.
        pfd.canvas.Text(minimums.label, {260, 60}, {10, *color}, Anchor::BottomRight);
        pfd.canvas.Text(value, {260, 61}, {14, *color}, Anchor::BottomLeft);
    } else {
        pfd.canvas.Text(minimums.label, {290, 340}, {10, *color}, Anchor::BottomRight);
        pfd.canvas.Text(value, {290, 355}, {14, *color}, Anchor::BottomRight);
    }
}
