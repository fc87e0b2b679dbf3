#pragma once

#include <string>
#include <vector>

#include "gauge/widget.h"

// The marks of a dial in rising order. A needle moves evenly between them, and stops at the first and the last.
struct DialScale {
    struct Mark {
        double value;
        double angleDeg; // from straight up
        std::string numeral;
    };

    std::vector<Mark> marks;

    // A numeral at every `step`, and a plain mark half-way between. Numerals count in units of `numeralUnit`.
    static DialScale Even(double from, double to, double step, double fromDeg, double toDeg, double numeralUnit = 1);

    double AngleDeg(double value) const;
};

// The face that fills a square box. A second scale stands on an inner ring.
Widget Dial(Rect box, std::string legend, DialScale scale, DialScale innerScale = {});
// For the dial in the same box. `length` is a fraction of its radius; `letter` tells two needles apart.
Widget Needle(Rect box, DialScale scale, Reading value, double length = 0.85, std::string letter = {});
// A face with its one needle.
Widget Meter(Rect box, std::string legend, const DialScale& scale, Reading value);

// A strip numbered from `from` at the left to `to` at the right, which moves behind an index in the window.
Widget Tape(Rect window, double from, double to, double step, double pixelsPerStep, Reading value);

// The frame of such a window, with its index.
void PaintTapeIndex(const Easel& easel);
