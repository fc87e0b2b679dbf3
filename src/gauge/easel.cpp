#include "gauge/easel.h"

#include <algorithm>

#include "common/enum_array.h"
#include "common/text.h"

namespace {

// Legends are capitals, so their lines can stand closer than the font's own spacing.
constexpr double kLinePitchEm = 1.0;
// A text's box has its capitals this far above its middle.
constexpr double kCapitalsRiseEm = 0.06;
// Letters narrower than this are hard to read, so they get smaller instead.
constexpr double kMinWidthFactor = 0.72;

// clang-format off
constexpr EnumArray<Lighting, PanelColors> kColors{{
    // panel         edge           legend         metal          knob           key            glass          light
    {Rgb(0x636B70), Rgb(0x24282B), Rgb(0xFFFFFF), Rgb(0xD9DCDE), Rgb(0xA3AAAE), Rgb(0x2F3336), Rgb(0x0E0F10), 1.0},
    {Rgb(0x3C3D3C), Rgb(0x151515), Rgb(0xFFE6BC), Rgb(0xA8A49A), Rgb(0x72716B), Rgb(0x1F2020), Rgb(0x0A0A0A), 0.7},
    {Rgb(0x1A1B1D), Rgb(0x050505), Rgb(0xFFD391), Rgb(0x7A7264), Rgb(0x3D3B38), Rgb(0x0E0E0F), Rgb(0x040404), 0.45},
}};
// clang-format on

constexpr EnumArray<LampColor, Color> kGlows{Rgb(0xFFB020), Rgb(0xFF3B2A), Rgb(0x46F06A),
                                             Rgb(0x7CC4FF), Rgb(0x3572C4), Rgb(0xFFFAEC)};

double HeightOf(std::string_view lines, double size) { return SplitLines(lines).size() * size * kLinePitchEm; }

} // namespace

const PanelColors& ColorsOf(Lighting lighting) { return kColors[lighting]; }

Color GlowOf(LampColor color) { return kGlows[color]; }

Size Easel::Measure(std::string_view lines, double size) const {
    double width = 0;
    for (std::string_view line : SplitLines(lines)) width = std::max(width, canvas.Measure(line, size).width);
    return {width - canvas.Measure("", size).width, HeightOf(lines, size)};
}

void Easel::Write(std::string_view lines, Rect area, Color color, double size) const {
    const Size wanted = Measure(lines, size);
    if (wanted.width <= 0) return;
    const double roomAcross = area.width / wanted.width;
    const double heightFactor = std::min({1.0, area.height / wanted.height, roomAcross / kMinWidthFactor});

    const auto place = canvas.Place(area.Center());
    canvas.Scale(std::min(heightFactor, roomAcross), heightFactor);
    double y = -wanted.height / 2 + size * (kLinePitchEm / 2 + kCapitalsRiseEm);
    for (std::string_view line : SplitLines(lines)) {
        canvas.Text(line, {0, y}, {size, color});
        y += size * kLinePitchEm;
    }
}

void Easel::WriteTitle(std::string_view lines) const {
    Write(lines, {0, 0, box.width, HeightOf(lines, kLegendSize)}, colors.legend);
}

double Easel::TitleHeight(std::string_view lines) { return lines.empty() ? 0 : HeightOf(lines, kLegendSize) + 1; }

Rect Easel::Below(std::string_view title) const {
    const double top = TitleHeight(title);
    return {0, top, box.width, box.height - top};
}
