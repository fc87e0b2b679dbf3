#pragma once

#include "canvas/canvas.h"

// A heading-up compass card, or the part of one that is in view: a long mark every ten degrees, a short one between.
struct CompassCard {
    Point center;
    double radius;
    double longMarkRadius;
    double shortMarkRadius;
    double labelRadius;
    int rightmostMarkDeg; // from the last whole ten degrees of the heading; the others follow anticlockwise
    int markCount;
    double spread = 1;         // degrees of arc for a degree of heading
    double majorLabelSize;     // every thirty degrees
    double minorLabelSize = 0; // the tens between them, on a card that has room
};

void DrawCompassMarks(Canvas& canvas, const CompassCard& card, double headingDeg, Color color);
void DrawCompassLabels(Canvas& canvas, const CompassCard& card, double headingDeg, Color color);

// Degrees right of the heading. Straight behind counts as to the right.
double SelectedHeadingOffsetDeg(double headingDeg);
