/*
 * Replaces the pixels whose whole 32-bit value equals that of kBlack, leaving near-black ones as
 * they are.
 */
#include "canvas/image.h"

#include <algorithm>

Image WithBlackTransparent(Image image) {
    std::replace(image.pixels.begin(), image.pixels.end(), ToPixel(kBlack), ToPixel(kTransparent));
    return image;
}
