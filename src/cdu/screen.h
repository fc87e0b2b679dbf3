#pragma once

#include <string_view>

#include "common/side.h"
#include "state/cdu/screen.h"

enum class CduAlign { Left, Right };

// The column is that of the first character, or of the last when right-aligned. What falls off the row is dropped.
void PutCduText(Side cdu, std::string_view text, int row, int column, CduAlign align = CduAlign::Left,
                CduSize size = CduSize::Large, CduColourCode colour = CduColourCode::White);

// Writes the page shown and the scratchpad line into g_CduScreen.
void BuildCduPage(Side cdu);
