#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gauge/widget.h"

// Where a selector's first position points, from straight up, and how far on each next one is.
struct Detents {
    double firstDeg;
    double stepDeg;
};

// A rotary switch with its positions named round it, spread evenly about the top unless `detents` is given.
Widget Selector(Rect box, std::string legend, std::string_view names, Reading position,
                std::optional<Detents> detents = {});
// A knob whose mark goes three quarters of the way round in `positions` steps.
Widget Dimmer(Rect box, std::string legend, int positions, Reading position);
// One whose mark turns smoothly, to an angle from straight up.
Widget PointerKnob(Rect box, Reading angleDeg);
// An endless knob, whose ridges are seen to turn as the reading counts round its `phases`.
Widget Knob(Rect box, std::string legend, int phases = 1, Reading phase = {});
// The same seen from its rim.
Widget Thumbwheel(Rect box, int phases, Reading phase);

// The face of the button in the middle of a selector or knob that has this box and no legend. It goes after that
// row, and takes its click with Push().
Widget KnobCap(Rect knobBox, std::string legend);
