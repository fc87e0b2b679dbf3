#pragma once

#include "state/cdu/screen.h"

// Writes the page shown and the scratchpad line into g_CduScreen. It also starts the blank of a page change and lets
// pages count their sheets, so it runs whether or not the screen is drawn.
void BuildCduPage(Side cdu);

// Whether the scratchpad line shows a message in place of the entry.
bool ScratchpadShowsMessage(Side cdu);

// A row as it was last built, 24 characters long. Boxes, degree signs and arrows read as blanks.
std::string CduRowText(Side cdu, int row);
