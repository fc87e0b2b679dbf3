#pragma once

struct RouteLeg;

enum class OffsetPath {
    Flown,   // turns the guidance route into the offset path
    Preview, // sets the shown route's offsetFix positions for the map
};

void ComputeOffsetPath(OffsetPath path);

// Once the aircraft has passed the last leg of the offset path with route still ahead, the offset is over.
bool EndOffsetOncePassed(); // true when it has ended

// The waypoint just passed, when it is where an offset starts, is no longer named as its start.
void PassOffsetStart(const RouteLeg& passed);
