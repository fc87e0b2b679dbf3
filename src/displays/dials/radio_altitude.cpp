/*
 * Draws the radio altitude and the selected minimums beside the attitude sphere. The digital
 * option shows a plain number with the minimums as text; the round option shows the number in a
 * ring with a minimums pointer, or a plain number from the ring's top height upward.
 */
#include <string>

#include "displays/common/heights.h"
#include "displays/dials/attitude.h"
#include "state/panels/efis.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"

namespace {

constexpr double kX = 395;
constexpr Point kRingCenter{kX, 252};
constexpr int kFinestStepFt = 0; // the last 100 ft as they are

bool IsDigital() { return g_Options.radioAltitude == RadioAltitudeStyle::Digital; }

void DrawPlainValue(const FlightDisplay& dial, double y, Color color) {
    // Strictly below, and only in the air, so the value does not stand in amber on the ground.
    const bool belowMinimums = !OnGround() && RadioHeightFt() < g_EfisRadioMinimums[dial.efisSide];
    dial.canvas.Text(RadioHeightText(kFinestStepFt), {kX, y}, {16, belowMinimums ? dial.colors.amber : color});
}

void DrawValueInRing(const FlightDisplay& dial) {
    const MinimumsAlert& radio = g_MinimumsAlert[dial.efisSide][MinsReference::Radio];
    const MinimumsAlert& baro = g_MinimumsAlert[dial.efisSide][MinsReference::Baro];
    const bool flashedOn = radio.reached && IsAlertFlashOn(radio.flash);
    const Color color = flashedOn ? dial.colors.amber : dial.colors.white;
    dial.canvas.Text(RadioHeightText(kFinestStepFt), kRingCenter, {12, color});
    // In the off phase of a flash, with neither flash value negative, the ring disappears while
    // the number stays, in white.
    if (flashedOn || radio.flash < 0 || baro.flash < 0) DrawRadioHeightRing(dial.canvas, kRingCenter, color);
    DrawRadioMinimumsPointer(dial, kRingCenter, dial.colors.green);
}

} // namespace

void DrawDialRadioAltitude(const FlightDisplay& dial) {
    if (!RadioHeightShown(dial.efisSide)) return;
    if (g_RadioAltitudeAlert) dial.canvas.Text("ALT", {kX, IsDigital() ? 227 : 223}, {14, dial.colors.white});
    if (IsDigital()) {
        DrawPlainValue(dial, 263, dial.colors.white);
    } else if (RadioHeightFt() >= kRadioRingTopFt) {
        DrawPlainValue(dial, 242, dial.colors.green);
    } else {
        DrawValueInRing(dial);
    }
}

// The round display has its pointer instead.
void DrawDialMinimums(const FlightDisplay& dial) {
    const SelectedMinimums minimums = MinimumsOf(dial.efisSide);
    const MinimumsAlert& alert = minimums.alert;
    if (!IsDigital() || !minimums.isSet) return;
    // Blinks only while the countdown runs; after that the text stays on in steady amber.
    if (alert.reached && alert.countdown.Running() && !IsAlertFlashOn(alert.flash)) return;
    dial.canvas.Text(std::string(minimums.label) + " " + std::to_string(minimums.heightFt), {390, 245},
                     {12, alert.reached ? dial.colors.amber : dial.colors.green});
}
