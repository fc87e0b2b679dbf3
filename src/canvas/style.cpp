#include "canvas/style.h"

namespace {

constexpr int kHatchTilePx = 8;

// The order in which the 64 pixels of a hatch are turned on (a Bayer matrix), which keeps every density even.
int DitherRank(int x, int y) {
    int rank = 0;
    for (int bit = 1; bit < kHatchTilePx; bit *= 2) rank = rank * 4 + ((x ^ y) & bit ? 2 : 0) + (y & bit ? 1 : 0);
    return rank;
}

} // namespace

Pen Pen::Dashed(std::vector<double> lengths) const {
    Pen pen = *this;
    pen.dashes = std::move(lengths);
    return pen;
}

Pen Pen::DashedInWidths(std::vector<double> lengths) const {
    for (double& length : lengths) length *= width;
    return Dashed(std::move(lengths));
}

Image Hatch::Tile() const {
    Image tile(kHatchTilePx, kHatchTilePx, background);
    for (int y = 0; y < kHatchTilePx; ++y) {
        for (int x = 0; x < kHatchTilePx; ++x) {
            if (DitherRank(x, y) * 100 < percent * kHatchTilePx * kHatchTilePx) tile.At(x, y) = ToPixel(dots);
        }
    }
    return tile;
}
