#include "displays/test_pages.h"

#include <cmath>

#include "canvas/canvas.h"
#include "common/text.h"
#include "state/displays/palettes.h"
#include "state/pages/bite_pages.h"
#include "state/pages/bite_tests.h"
#include "state/panels/brightness.h"

namespace {

constexpr int kBandCount = 4;
constexpr double kBandHalfIntensityAt = 0.4; // of its height

constexpr double kTextSize = 12;
constexpr double kLabelLineHeight = 14;
constexpr double kLabelAboveValue = 20;

constexpr EnumArray<DisplayIndex, const char*> kLocationNames{"LOB", "ROB", "LIB", "RIB", "CU", "CL", "", "", ""};

bool LoopTestRunning() { return g_DuLoopTestMode != PerSide<DuLoopTestMode>::Filled(DuLoopTestMode::Off); }

void DrawColorBands(Canvas& canvas, Color color) {
    const Rect screen = canvas.Bounds();
    const double bandHeight = std::trunc(screen.height / kBandCount);
    const LinearGradient fade{
        {0, 0}, {0, bandHeight}, {{0, kBlack}, {kBandHalfIntensityAt, Mix(kBlack, color, 0.5)}, {1, color}}};
    canvas.Fill(screen, fade);
}

void DrawStripes(Canvas& canvas, Color color) {
    const Rect screen = canvas.Bounds();
    const auto ninths = [&](int x, int y) { return Point{x * screen.width / 9, y * screen.height / 9}; };
    canvas.Fill(Polygon({ninths(0, 0), ninths(2, 0), ninths(0, 2)}), color);
    canvas.Fill(Polygon({ninths(4, 0), ninths(6, 0), ninths(0, 6), ninths(0, 4)}), color);
    canvas.Fill(Polygon({ninths(8, 0), ninths(10, 0), ninths(0, 10), ninths(0, 8)}), color);
    canvas.Fill(Polygon({ninths(9, 3), ninths(9, 5), ninths(5, 9), ninths(3, 9)}), color);
    canvas.Fill(Polygon({ninths(9, 7), ninths(9, 9), ninths(7, 9)}), color);
}

void DrawDisplaySelfTestPattern(Canvas& canvas, DisplayIndex display, Side deu) {
    const DisplayPalette& colors = g_DisplayPalette[display];
    switch (g_DuOpticalTestPattern[deu]) {
        case DuOpticalTestPattern::None: return;
        case DuOpticalTestPattern::Red: return DrawColorBands(canvas, colors.red);
        case DuOpticalTestPattern::Blue: return DrawColorBands(canvas, colors.blue);
        case DuOpticalTestPattern::Green: return DrawColorBands(canvas, colors.green);
        case DuOpticalTestPattern::Stripe: return DrawStripes(canvas, colors.white);
    }
}

// A value, and above it a label of one or more lines.
void DrawField(Canvas& canvas, const DisplayPalette& colors, std::initializer_list<std::string_view> label,
               std::string_view value, Point at, Color valueColor) {
    double y = at.y - kLabelAboveValue - kLabelLineHeight * static_cast<double>(label.size() - 1);
    for (std::string_view line : label) {
        canvas.Text(line, {at.x, y}, {kTextSize, colors.cyan});
        y += kLabelLineHeight;
    }
    canvas.Text(value, at, {kTextSize, valueColor});
}

void DrawBrightnessControls(Canvas& canvas, DisplayIndex display) {
    const DisplayPalette& colors = g_DisplayPalette[display];
    const std::string percent = Format("%.0f", g_DisplayBrightness[display] * 100);
    canvas.Text("BRIGHTNESS CONTROLS", {214, 281}, {kTextSize, colors.cyan});
    DrawField(canvas, colors, {"UNIT"}, percent, {161, 329}, colors.white);
    if (IsOneOf(display, DisplayIndex::NdCaptain, DisplayIndex::NdFirstOfficer, DisplayIndex::LowerDu)) {
        DrawField(canvas, colors, {"WXR"}, percent, {267, 329}, colors.white);
    }
    canvas.Stroke(Polyline({{88, 300}, {88, 280}, {143, 280}}), colors.white);
    canvas.Stroke(Polyline({{284, 280}, {339, 280}, {339, 300}}), colors.white);
}

// Coax 1 and 2 are the left and the right of a DEU's two outputs.
void DrawDisplayMaintenancePage(Canvas& canvas, DisplayIndex display, Side deu, Side coax) {
    const DisplayPalette& colors = g_DisplayPalette[display];
    canvas.Fill(canvas.Bounds(), colors.blue);
    DrawField(canvas, colors, {"DU", "LOCATION"}, kLocationNames[display], {115, 116}, colors.white);
    DrawField(canvas, colors, {"ARINC 429", "LOOP"}, "PASS", {214, 116}, colors.green);
    DrawField(canvas, colors, {"REMOTE", "LIGHT", "SENSOR"}, "100", {313, 116}, colors.white);
    DrawField(canvas, colors, {"COAX", "OUTPUT"}, std::to_string(Number(coax)), {115, 216}, colors.white);
    DrawField(canvas, colors, {"INPUT", "ACTIVITY"}, "YYYY", {214, 216}, colors.green);
    DrawField(canvas, colors, {"REMOTE", "LIGHT", "SENSOR"}, "100", {313, 216}, colors.white);
    DrawBrightnessControls(canvas, display);

    // Each Y stands for one of the four inputs; the one in use is boxed.
    const int input = 2 * Index(deu) + Index(coax);
    canvas.Stroke(Rect{199 + 7 * input, 209, 8, 12}, colors.white);
}

void DrawLoopTest(Canvas& canvas, DisplayIndex display) {
    const bool onDeu1 = IsOneOf(Side::Left, g_CdsSelectedDeu[Side::Left], g_CdsSelectedDeu[Side::Right]);
    const Side deu = onDeu1 ? Side::Left : Side::Right;
    const Side side = SideOf(display);
    const Side coax = g_DuLoopTestMode[deu] == DuLoopTestMode::Coax1ToLeft ? side : Other(side);
    DrawDisplayMaintenancePage(canvas, display, deu, coax);
}

// When both DEUs send a pattern, a unit shows the opposite side's.
void DrawOpticalTest(Canvas& canvas, DisplayIndex display) {
    const Side side = SideOf(display);
    const Side deu = g_DuOpticalTestPattern[Other(side)] != DuOpticalTestPattern::None ? Other(side) : side;
    DrawDisplaySelfTestPattern(canvas, display, deu);
}

} // namespace

bool DisplayTestRunning() {
    return LoopTestRunning() ||
           g_DuOpticalTestPattern != PerSide<DuOpticalTestPattern>::Filled(DuOpticalTestPattern::None);
}

void DrawDisplayTest(Canvas& canvas, DisplayIndex display) {
    if (LoopTestRunning()) {
        DrawLoopTest(canvas, display);
    } else {
        DrawOpticalTest(canvas, display);
    }
}
