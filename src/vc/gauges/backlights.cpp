#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

#include "canvas/image.h"
#include "common/numeric.h"
#include "gauge/widgets.h"
#include "state/core/lighting.h"
#include "state/displays/surfaces.h"
#include "state/vc/text_brightness.h"
#include "vc/gauges/gauges.h"
#include "vc/text_brightness.h"

namespace {

constexpr Size kSize{64, 64};

// Two fittings of the first officer's panel catch its light. They are placed on a texture of this side.
constexpr double kTextureSide = 1024;
constexpr Rect kGlows[] = {{407, 505, 64, 64}, {87, 13, 53, 54}};

PixelPoint g_CaptainsSurfaceSize;

// Hue 42, saturation 50 and luminance 144, each of 240, at full brightness.
Color GlowColor(double brightness) {
    constexpr double kSextant = 42.0 / 40; // a little past yellow, on the way to green
    constexpr double kSaturation = 50.0 / 240;
    const double luminance = brightness * 144 / 240;
    const double chroma = (1 - std::abs(2 * luminance - 1)) * kSaturation;
    const auto level = [=](double share) {
        return static_cast<std::uint8_t>(255 * (luminance + chroma * (share - 0.5)));
    };
    return {level(2 - kSextant), level(1), level(0)};
}

// From black in the middle to `rim`.
void PaintGlow(const ElementImage& image, Rect onTexture, Color rim) {
    const double scaleX = image.width / kTextureSide;
    const double scaleY = image.height / kTextureSide;
    const Rect box{onTexture.x * scaleX, onTexture.y * scaleY, onTexture.width * scaleX, onTexture.height * scaleY};
    for (int y = ToInt(box.y); y < box.Bottom(); ++y) {
        for (int x = ToInt(box.x); x < box.Right(); ++x) {
            const Point offset = Point{x + 0.5, y + 0.5} - box.Center();
            const double outwards = 2 * std::hypot(offset.x / box.width, offset.y / box.height);
            if (outwards <= 1) image.pixels[y * image.width + x] = ToPixel(Mix(kBlack, rim, outwards));
        }
    }
}

void Paint(const ElementImage& image, TextLight light) {
    const double brightness = g_PanelLightState == PanelLightState::Day ? 0 : g_VcTextBrightness[light];
    const auto level = static_cast<std::uint8_t>(brightness * 255);
    std::fill_n(image.pixels, image.width * image.height, ToPixel({level, level, level}));
    if (light != TextLight::FirstOfficerPanel) return;
    for (const Rect& glow : kGlows) PaintGlow(image, glow, GlowColor(brightness));
}

// The simulator makes all the surfaces anew at once, so it is enough to watch one.
void WatchSurfaceSize(const ElementImage& image) {
    if (image.width == g_CaptainsSurfaceSize.x && image.height == g_CaptainsSurfaceSize.y) return;
    g_CaptainsSurfaceSize = {image.width, image.height};
    g_VcTextRepaint.Fill(true);
}

void Present(TextLight light, Element& screen, const GaugeHeader&) {
    if (!screen.image || !screen.image->pixels) return;
    if (light == TextLight::CaptainPanel) WatchSurfaceSize(*screen.image);
    if (!g_DisplaysStarted || !std::exchange(g_VcTextRepaint[light], false)) return;
    Paint(*screen.image, light);
    screen.imageFlags &= ~kImageOnScreen;
}

} // namespace

void AddBacklightGauges(std::vector<Gauge>& gauges) {
    for (TextLight light : kValuesOf<TextLight>) {
        gauges.push_back({.name = TextLightName(light),
                          .size = kSize,
                          .widgets = {Screen({{}, kSize}, std::bind_front(Present, light))}});
    }
}
