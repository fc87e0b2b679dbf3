#pragma once

#include <string>

#include "artwork/element_drawing.h"
#include "gauge/gauge_set.h"

Bitmap PaintBitmap(const Resource& resource, const SharedTypeface& typeface);

// Brings the artwork file up to date. Recording is far quicker than rasterising, so every bitmap is recorded, but only
// those are rasterised that the file does not hold already.
[[nodiscard]] bool PaintArtwork(const GaugeSet& gauges, const SharedTypeface& typeface, const std::string& path);
