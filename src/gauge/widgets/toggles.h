#pragma once

#include <string>
#include <string_view>

#include "gauge/widget.h"

// The way the lever goes as the reading rises.
enum class Throw { Down, Up, Right, Left };

enum class GuardColor { Black, Red };

// Of two or three positions.
Widget Toggle(Rect box, std::string legend, std::string_view names, Reading position, Throw way = Throw::Down);
// Shows the closed guard at 0, and the named positions from 1.
Widget GuardedToggle(Rect box, std::string legend, std::string_view names, Reading shown,
                     GuardColor guard = GuardColor::Black, Throw way = Throw::Down);
