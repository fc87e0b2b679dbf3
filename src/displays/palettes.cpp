/*
 * Works out the colours of each display and stores them in its palette. Brightness is folded in
 * here: the knob's value, dimmed further for a display shown in the 3D cockpit, scales the
 * luminance of each colour before it is turned into red, green and blue.
 */
#include "displays/palettes.h"

#include "common/numeric.h"
#include "state/displays/palettes.h"
#include "state/displays/surfaces.h"
#include "state/panels/brightness.h"
#include "state/sim/link.h"

namespace {

constexpr double kHslFullScale = 240;
constexpr double kVcNightDimming = 0.7;
constexpr double kVcTwilightDimming = 0.5;

// One of red, green and blue, which rises from `low` to `high` and falls again once round the colour circle.
double ComponentAt(double turn, double low, double high) {
    // The callers shift the hue by a third of a turn either way, which can leave the range 0 to 1
    // by less than one turn, so one correction is enough.
    if (turn < 0) turn += 1;
    if (turn > 1) turn -= 1;
    if (6 * turn < 1) return low + (high - low) * 6 * turn;
    if (2 * turn < 1) return high;
    if (3 * turn < 2) return low + (high - low) * (2.0 / 3 - turn) * 6;
    return low;
}

std::uint8_t ToByte(double component) { return static_cast<std::uint8_t>(Clamp(ToInt(component * 255), 0, 255)); }

double DimmingOf(DisplayIndex display) {
    if (!g_DisplaySurface[display].shownInVc) return 1;
    if (g_TimeOfDay == TimeOfDay::Night) return kVcNightDimming;
    return IsOneOf(g_TimeOfDay, TimeOfDay::Dawn, TimeOfDay::Dusk) ? kVcTwilightDimming : 1;
}

} // namespace

Color HslToRgb(int hue, int saturation, int luminance, double brightness) {
    const double h = hue / kHslFullScale;
    const double s = saturation / kHslFullScale;
    const double l = luminance * brightness / kHslFullScale;
    const double high = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    const double low = 2 * l - high;
    // Hue 160, saturation 240 and luminance 120 at full brightness give high 1 and low 0. Red and
    // green land on low and blue, at a third of a turn, on high: pure blue.
    const auto component = [&](double turn) { return ToByte(ComponentAt(turn, low, high)); };
    return {component(h + 1.0 / 3), component(h), component(h - 1.0 / 3)};
}

// The palette is a stored result, so a change of knob or time of day shows only after another
// call. A knob at 0.8 in the cockpit at night gives a brightness of 0.56.
void BuildPalette(DisplayIndex display) {
    const double brightness = g_DisplayBrightness[display] * DimmingOf(display);
    const auto hsl = [brightness](int hue, int saturation, int luminance) {
        return HslToRgb(hue, saturation, luminance, brightness);
    };
    g_DisplayPalette[display] = {
        .white = hsl(160, 0, 240),
        .grey = hsl(160, 0, 113),
        .darkGrey = hsl(160, 0, 90),
        .skyBlue = hsl(134, 229, 101),
        .groundBrown = display == DisplayIndex::Standby ? hsl(28, 190, 68) : hsl(20, 177, 79),
        .green = hsl(92, 240, 122),
        .darkGreen = hsl(80, 240, 60),
        .amber = hsl(31, 240, 141),
        .dimAmber = hsl(31, 240, 90),
        .magenta = hsl(211, 200, 155),
        .dimMagenta = hsl(211, 200, 100),
        .red = hsl(4, 230, 129),
        .darkRed = hsl(0, 240, 100),
        .blue = hsl(160, 240, 120),
        .yellow = hsl(35, 240, 117),
        .cyan = hsl(127, 229, 134),
    };
}

void BuildAllPalettes() {
    for (DisplayIndex display : kDisplayUnits) BuildPalette(display);
    BuildPalette(DisplayIndex::Standby);
}
