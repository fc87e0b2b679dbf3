#pragma once

#include <array>
#include <string>

#include "gauge/widgets.h"
#include "state/systems/radio_displays.h"

// What the panels with glowing digits share.

// A decimal point or a colon: dots in a column, at these fractions of the box's height.
Widget Dots(Rect box, std::vector<double> heights, Reading lit);

// Where the digits of a frequency stand in its window.
struct FrequencyCells {
    std::array<int, 5> x;
    int y;
};
inline constexpr Size kRadioCell{12, 16};

// The glass reaches `margin` further to the left, for annunciators.
Widget FrequencyWindow(const RadioWindow& window, FrequencyCells cells, int margin = 0);

// Two rings on one shaft. The left half of the box turns one and the right half the other; the top raises them.
Widget DualKnob(Rect box, Stepper left, Stepper right);

// Spots of a size of their own: the one that raises the left ring, and how far the others lie right of it and below.
// Where a raising spot overlaps a lowering one of the same size, the raising one answers.
struct KnobSpots {
    Rect upperLeft;
    Point apart;
};
Widget DualKnob(Rect box, KnobSpots spots, Stepper left, Stepper right);

// The upper spot raises the value and the lower one lowers it, for as long as they are held.
Widget RaiseLowerSpots(Rect upper, Rect lower, Stepper step);

// For a panel that hides in the 3D cockpit while it is unlit.
bool IsLitOrFlat(const GaugeHeader& instance);

// For one that shows a dark face instead. It goes last.
Widget DarkFaceInVirtualCockpit(Size size);

// The face itself, for a panel with a condition of its own.
Widget DarkFace(Size size);
