#pragma once

#include "canvas/image.h"
#include "canvas/typeface.h"

// Every kind of widget in each of its positions, in the three lightings side by side.
Image PaintContactSheet(const SharedTypeface& typeface);
