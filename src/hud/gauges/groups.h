#pragma once

#include "gauge/gauge.h"

// The groups of the head-up display's symbols, in the order of its element chain. Each knows when it is shown.

Widget HudAttitudeSymbols();
Widget HudSpeedSymbols();
Widget HudAltitudeSymbols();
Widget HudModeAnnunciations();
Widget HudRollScale();
Widget HudHeadingSymbols();
Widget HudNavigationReadouts();
Widget HudDeviationScales();
Widget HudLandingSymbols();
Widget HudAngleOfAttackDial();

// Whether they have what they need. A failure flag stands for each group that has not.
bool HudSpeedFlagged();
bool HudTakeoffSpeedsMissing();
bool HudAltitudeFlagged();
bool HudHeadingFlagged();
bool HudVerticalSpeedValid();

Gauge HudControlGauge();
Gauge HudAnnunciatorGauge();
