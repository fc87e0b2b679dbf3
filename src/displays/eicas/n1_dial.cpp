/*
 * Draws one engine's N1 dial: the reading, the arc towards the commanded N1, the green reference
 * bug, the graduations and the amber limit mark, then the text above and the anti-ice flag. The
 * marks all take their place from AngleOf, so they can be compared on one scale. Selecting reverse
 * removes the command arc and the limit mark, shortens the pointer and puts REV in place of the
 * reference digits.
 */
#include <cstdlib>

#include "airframe/engine_model.h"
#include "common/numeric.h"
#include "common/text.h"
#include "displays/eicas/primary.h"
#include "state/panels/anti_ice.h"
#include "state/panels/engine_display_control.h"
#include "state/perf/thrust.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/systems/anti_ice.h"
#include "state/systems/engine_control.h"
#include "state/systems/engine_indication.h"
#include "state/vc/exterior.h"

namespace {

constexpr double kFullScaleDeg = 220;
constexpr double kCommandBeyondScale = 5;
constexpr double kReverserDeployedPercent = 95;
constexpr int kCowlValveDisagreePercent = 10;

// Two degrees to each percent: 50 gives 100 degrees and 110 gives 220. Anything higher stays on
// the red line.
double AngleOf(double n1) { return Clamp(2 * n1, 0.0, kFullScaleDeg); }

// The box stays red after a shutdown, as a reminder.
void DrawReading(const RoundScale& dial, Side engine, double n1) {
    const DisplayPalette& colors = dial.page.colors;
    // The latch colours the box only on the ground with the engine stopped; at other times the box
    // is white, even if the digits are red.
    const bool recalled = g_N1ExceedLatch[engine] && OnGround() && !EngineRunning(engine);
    dial.page.canvas.Stroke(Rect{55, 37, 59, 22}, recalled ? colors.red : colors.white);

    const bool exceeding = n1 > g_MaxN1;
    dial.Sector(0, AngleOf(n1), exceeding ? colors.red : colors.grey);
    // Outside reverse the pointer reaches 5 beyond the scale, to the radius of 39 + 5 = 44 on
    // which the command arc is drawn.
    dial.Pointer(AngleOf(n1), exceeding ? Pen(colors.red, 2) : colors.white,
                 ReverseSelected(engine) ? 0 : kCommandBeyondScale);
    dial.page.Digits(Format("%.1f", n1), {115, 36}, {20, exceeding ? colors.red : colors.white});
}

// From the present N1 to the one that the thrust lever asks for.
void DrawCommandSector(const RoundScale& dial, Side engine, double n1) {
    if (ReverseSelected(engine) || !EngineRunning(engine)) return;
    const double lever = Sim(kEngineThrustLeverToken[engine]).previous;
    // The commanded N1 is computed from the lever, the airspeed and the ambient air, so it can run
    // ahead of the engine's own N1.
    const double commandDeg = AngleOf(ComputeN1(lever, AirspeedKt(), AmbientAir()));
    const RoundScale outer{dial.page, dial.centre, dial.radius + kCommandBeyondScale};
    // The sweep is signed: going from 90 to 60 percent gives 120 - 180 = -60 degrees, and the arc
    // runs backwards from the pointer.
    outer.Band(AngleOf(n1), commandDeg - AngleOf(n1), dial.page.colors.white);
    dial.Tick(commandDeg, kCommandBeyondScale, dial.page.colors.white);
}

void DrawReferenceBug(const RoundScale& dial, double reference) {
    // Zero or less means that there is no reference to mark.
    if (reference <= 0) return;
    const double deg = AngleOf(reference);
    const Color green = dial.page.colors.green;
    dial.Tick(deg, 3, green);
    // Two strokes make a V that touches the dial's tick at radius 42 and opens outwards to radius
    // 49, 5 degrees to either side.
    for (double spreadDeg : {5, -5})
        dial.page.canvas.Line(ArcPoint(dial.centre, 49, deg + spreadDeg), ArcPoint(dial.centre, 42, deg), green);
}

void DrawGraduations(const RoundScale& dial) {
    for (int n1 = 0; n1 <= 100; n1 += 10) dial.Tick(AngleOf(n1), -4, dial.page.colors.white);
    for (int n1 = 0; n1 <= 100; n1 += 20) dial.Numeral(std::to_string(n1 / 10), AngleOf(n1), 30);
}

void DrawReverseOrReference(const Page& page, Side engine) {
    if (ReverseSelected(engine)) {
        // REV stays amber up to and including 95 percent of reverser travel, and turns green
        // beyond it.
        const bool deployed = g_ReverserPosition[engine] > kReverserDeployedPercent;
        return page.Digits("REV", {106, 21}, {14, deployed ? page.colors.green : page.colors.amber});
    }
    const auto write = [&](std::string_view text) { page.Digits(text, {111, 21}, {14, page.colors.green}); };
    const bool alwaysShown = g_N1SetSelector != N1SetPosition::Auto || g_Options.doubleDerate;
    // The digits need a positive reference as well as one of the conditions that allow them. If
    // alwaysShown holds but the reference is zero, nothing is written, because the dashes need
    // alwaysShown to be false and g_TakeoffOat to be at or below kNoTemperature.
    if (g_N1Reference[engine] > 0 && (alwaysShown || g_Options.alwaysCommandN1)) {
        write(Format("%.1f", g_N1Reference[engine]));
    } else if (!alwaysShown && g_TakeoffOat <= kNoTemperature) {
        write("---.-");
    }
}

void DrawAntiIce(const Page& page, Side engine) {
    const int selectedPercent = g_EngineAntiIceSwitch[engine] ? 100 : 0;
    // The switch is turned into the valve position it asks for, 0 or 100, and a gap of up to 10 is
    // accepted. With the switch on, a valve at 85 disagrees and one at 95 does not.
    const bool disagrees = std::abs(selectedPercent - g_CowlValvePosition[engine]) > kCowlValveDisagreePercent;
    // A disagreement shows the flag in amber even when g_EngAntiIceOpen is not set, so a valve on
    // its way in either direction is seen.
    if (disagrees || g_EngAntiIceOpen[engine])
        page.canvas.Text("TAI", {31, 32}, {10, disagrees ? page.colors.amber : page.colors.green}, Anchor::TopLeft);
}

} // namespace

void DrawN1Dial(const Page& page, Side engine, const ShownEngine& shown) {
    const RoundScale dial{page, {53, 65}, 39};
    dial.Band(0, kFullScaleDeg, page.colors.white);
    dial.Tick(kFullScaleDeg, 8, page.colors.red);
    DrawReading(dial, engine, shown.n1);
    DrawCommandSector(dial, engine, shown.n1);
    DrawReferenceBug(dial, g_N1Reference[engine]);
    // Follows the reading, whose filled sector would otherwise cover the inward ticks and the
    // numerals.
    DrawGraduations(dial);
    if (!ReverseSelected(engine) && g_N1MaxLimit[engine] > 0 && g_Options.doubleDerate)
        dial.Tick(AngleOf(g_N1MaxLimit[engine]), -14, page.colors.amber);
    DrawReverseOrReference(page, engine);
    DrawAntiIce(page, engine);
}
