#pragma once

// What a back end does with a recording. It touches no module state, and is called without the module lock.

#include <string>

#include "canvas/canvas.h"
#include "canvas/image.h"

// Draws the canvas, anti-aliased and stretched to the image's size, over what the image holds.
void RasterizeOnto(Image& image, const Canvas& canvas);

inline Image Rasterize(const Canvas& canvas, int width, int height, Color background = kBlack) {
    Image image(width, height, background);
    RasterizeOnto(image, canvas);
    return image;
}

bool WritePng(const Image& image, const std::string& nativePath);

// Lets go of what the back end keeps of earlier pictures, and of the typefaces that their texts were drawn in.
void ForgetEarlierPictures();
