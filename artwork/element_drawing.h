#pragma once

// What the simulator does with an element chain when it draws a gauge.

#include <functional>

#include "canvas/geometry.h"
#include "canvas/image.h"
#include "platform/gauge_interface.h"

struct Bitmap {
    SharedImage image;
    Size size; // in gauge pixels
};

using BitmapSource = std::function<Bitmap(int resourceId)>;

// Asks each element that is not hidden for its values, and draws it over those before it. The gauge, which is as
// large as its first element, is stretched to the image's size.
void DrawElements(Image& image, const Element& first, const BitmapSource& bitmaps);
