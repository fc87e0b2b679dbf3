#pragma once

#include <string>

#include "gauge/widget.h"

// A key with its legend on its face. With a reading, it is seen to go down at 1.
Widget Key(Rect box, std::string legend, Reading pressed = {});
// A key with a bar below the legend, which lights at 1.
Widget LitKey(Rect box, std::string legend, Reading lit, LampColor color = LampColor::Green);
// A small round button below its legend.
Widget Button(Rect box, std::string legend, Reading pressed = {});
