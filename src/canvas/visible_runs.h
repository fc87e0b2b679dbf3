#pragma once

#include <vector>

#include "canvas/path.h"

// A stretch of a figure, as a polyline.
struct VisibleRun {
    Path path;
    double distanceAlongFigure; // where it starts, so that a dash pattern keeps its place
};

// The stretches of a path that lie inside `view`. At short map ranges a route leg or range ring is millions of units
// long: too long for a rasteriser's fixed-point coordinates, and far too long to cut into dashes.
std::vector<VisibleRun> VisibleRuns(const Path& path, Rect view);
