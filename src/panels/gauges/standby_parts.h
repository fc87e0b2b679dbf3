#pragma once

#include <string>

#include "gauge/widgets.h"

// What the three standby instruments share.

inline constexpr Size kStandbySize{256, 256};

// Fills the place of an instrument that the integrated display has replaced.
Widget CoverPlate(Size size);

Widget WarningFlag(Rect box, std::string legend);
