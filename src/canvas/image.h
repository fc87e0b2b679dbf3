#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "canvas/color.h"

// Premultiplied 0xAARRGGBB.
using Pixel = std::uint32_t;

constexpr Pixel ToPixel(Color color) {
    const auto weighted = [&](Pixel component) { return component * color.a / 255; };
    return Pixel{color.a} << 24 | weighted(color.r) << 16 | weighted(color.g) << 8 | weighted(color.b);
}

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels; // row by row from the top

    Image() = default;
    Image(int w, int h, Color fill) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, ToPixel(fill)) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A finished image never changes, so any number of recordings and threads may hold it.
using SharedImage = std::shared_ptr<const Image>;

inline SharedImage Share(Image image) { return std::make_shared<const Image>(std::move(image)); }

// For pictures that are laid under the map: what is black in them lets the display show through.
Image WithBlackTransparent(Image image);
