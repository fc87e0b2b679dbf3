#pragma once

// Of the clean aircraft, in lbf, with the crew's drag factor.
double DragTable(double altitudeFt, double casKt, double weightLb);
