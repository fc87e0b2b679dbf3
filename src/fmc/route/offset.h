#pragma once

enum class OffsetPath {
    Flown,   // turns the guidance route into the offset path
    Preview, // sets the shown route's offsetFix positions for the map
};

void ComputeOffsetPath(OffsetPath path);
