/*
 * Draws one engine's exhaust gas temperature dial: the coloured scale, the boxed digits and the
 * pointer. One severity is worked out from the temperature and the engine's state, then colours
 * both the pointer and the digits, unless a start flash or a latched exceedance overrides it for
 * the digits. During a start, the start limit takes the place of the running limit.
 */
#include "common/numeric.h"
#include "common/text.h"
#include "displays/eicas/primary.h"
#include "state/sim/clock.h"
#include "state/sim/engines.h"
#include "state/systems/engine_indication.h"
#include "state/systems/engine_start.h"

namespace {

constexpr double kFullScaleDeg = 225;
constexpr double kEgtAmberC = 925;
constexpr double kRedLineLength = 8;

// Proportional up to the limit: half of kEgtLimitC gives 112.5 degrees. A hotter reading stays on
// the red line at 225.
double AngleOf(double egtC) { return Clamp(egtC / kEgtLimitC, 0.0, 1.0) * kFullScaleDeg; }

// The start limit outlasts the moment when the engine counts as running, until the light-off timer
// stops.
bool StartLimitApplies(Side engine) { return !EngineRunning(engine) || g_LightOffTimer[engine].Running(); }

// The limit is tested first, so it warns at any time. The amber range is held back while
// g_TakeoffThrustTimer is zero or more.
Severity SeverityOf(Side engine, double egtC) {
    if (egtC >= (StartLimitApplies(engine) ? kStartEgtLimitC : kEgtLimitC)) return Severity::Warning;
    return egtC >= kEgtAmberC && g_TakeoffThrustTimer < 0 ? Severity::Caution : Severity::Normal;
}

// The start flash outranks the latch, and the latch gives red only while the engine is not
// running.
Color ReadoutColor(Side engine, Severity severity, const DisplayPalette& colors) {
    if (g_EgtStartFlash[engine]) return colors.white;
    return g_EgtExceedLatch[engine] && !EngineRunning(engine) ? colors.red : ColorOf(severity, colors);
}

// It flashes once a second when a hot start is impending.
void DrawReadout(const Page& page, Side engine, const ShownEngine& shown, Severity severity) {
    constexpr Rect kBox{55, 114, 41, 22};
    const Color color = ReadoutColor(engine, severity, page.colors);
    page.canvas.Stroke(kBox, color);
    if (!shown.egtAndFuelShown) return;

    // True in the second half of each second; the box is then filled and the digits turn black to
    // stand out from it.
    const bool inverse = g_EgtStartFlash[engine] && SimTickCount() % kTicksPerSecond >= kTicksPerSecond / 2;
    if (inverse) page.canvas.Fill(kBox, color);
    page.Digits(Format("%.0f", shown.egtC), {98, 113}, {20, inverse ? kBlack : color});
}

} // namespace

void DrawEgtDial(const Page& page, Side engine, const ShownEngine& shown) {
    const DisplayPalette& colors = page.colors;
    const RoundScale dial{page, {53, 140}, 39};
    const double amberDeg = AngleOf(kEgtAmberC);
    dial.Band(0, amberDeg, colors.white);
    dial.Tick(kFullScaleDeg, kRedLineLength, colors.red);
    // The sweep is never positive, so the arc runs back from the red line to the amber mark.
    dial.Band(kFullScaleDeg, amberDeg - kFullScaleDeg, colors.amber);
    dial.Tick(amberDeg, 4, colors.amber);

    const Severity severity = SeverityOf(engine, shown.egtC);
    DrawReadout(page, engine, shown, severity);
    if (shown.egtAndFuelShown) {
        dial.Sector(0, AngleOf(shown.egtC), severity == Severity::Normal ? colors.grey : ColorOf(severity, colors));
        dial.Pointer(AngleOf(shown.egtC), ColorOf(severity, colors));
    }
    if (shown.live && !g_EgtStartLineDelay[engine].Running() && StartLimitApplies(engine))
        dial.Tick(AngleOf(kStartEgtLimitC), kRedLineLength, colors.red);
}
