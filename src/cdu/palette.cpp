/*
 * Keeps a set of colours for each CDU, worked out from that CDU's display brightness and handed
 * out by reference. The set is a stored result: it follows the brightness only when it is computed
 * again, which ChangeCduBrightness does at once.
 */
#include "cdu/palette.h"

#include "common/numeric.h"
#include "displays/palettes.h"
#include "state/panels/brightness.h"

namespace {

PerSide<CduPalette> g_CduPalette{};

double& BrightnessOf(Side cdu) { return g_DisplayBrightness[kCduDisplay[cdu]]; }

} // namespace

const CduPalette& CduPaletteOf(Side cdu) { return g_CduPalette[cdu]; }

Color CduGrey(Side cdu, int luminance) { return HslToRgb(160, 0, luminance, BrightnessOf(cdu)); }

void ComputeCduPalette(Side cdu) {
    const double brightness = BrightnessOf(cdu);
    g_CduPalette[cdu] = {
        .green = HslToRgb(92, 240, 122, brightness),
        .white = CduGrey(cdu, 240),
        .cyan = HslToRgb(127, 229, 134, brightness),
        .magenta = HslToRgb(211, 200, 155, brightness),
        .grey = CduGrey(cdu, 181),
        .red = HslToRgb(4, 230, 129, brightness),
        .blue = HslToRgb(160, 240, 140, brightness),
        .amber = HslToRgb(31, 240, 141, brightness),
    };
}

void ChangeCduBrightness(Side cdu, double change) {
    // Held between 0 and 1, so 0.95 with a change of 0.1 ends at 1.0.
    BrightnessOf(cdu) = Clamp(BrightnessOf(cdu) + change, 0.0, 1.0);
    ComputeCduPalette(cdu);
}
