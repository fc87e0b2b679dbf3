#pragma once

#include <cstdint>

#include "canvas/canvas.h"

// A hash of all that is recorded, its typeface apart. Canvases with the same one give the same pixels.
std::uint64_t Fingerprint(const Canvas& canvas, int density);
