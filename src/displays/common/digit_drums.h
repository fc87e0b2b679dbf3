#pragma once

#include <span>

#include "displays/common/figures.h"
#include "state/displays/palettes.h"

// The rolling digits of the airspeed and altitude readouts. The caller clips them to their window.

struct SpeedDrums {
    double hundredsX;
    double tensX;
    double unitsX;
    double top;
    double textSize;
};
void DrawSpeedDrums(Canvas& canvas, const SpeedDrums& drums, double speedKt, Color color);

// How a digit makes way for the next.
struct DrumRoll {
    double spacing;
    int rowsAbove;
    int rowsBelow;
};

// Each x is the right edge of its digits, and y their middle.
struct AltitudeDrums {
    double tenThousandsX;
    double thousandsX;
    double hundredsX;
    double twentiesX;
    double y;
    double textSize; // of the last three digits; the first two are a size larger
    DrumRoll carry;  // of all but the last drum
    Point minusAt;
    std::span<const StraightLine> hatch; // stands for a leading zero
    Point hatchAt;
};
void DrawAltitudeDrums(Canvas& canvas, const DisplayPalette& colors, const AltitudeDrums& drums, double altitudeFt);

inline constexpr DrumRoll kCloseRoll{.spacing = 18, .rowsAbove = 2, .rowsBelow = 1};

// The hatch of the readouts that stand on a tape, from its top left corner.
inline constexpr StraightLine kTapeReadoutHatch[] = {
    {{5, 0}, {8, 3}},  {{2, 0}, {8, 6}},   {{0, 1}, {8, 9}},   {{0, 4}, {8, 12}},
    {{0, 7}, {8, 15}}, {{0, 10}, {8, 18}}, {{0, 13}, {5, 18}}, {{0, 16}, {2, 18}},
};
