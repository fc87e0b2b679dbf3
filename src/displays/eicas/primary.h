#pragma once

// The primary indications, which every engine display has, and their parts.

#include "displays/eicas/page.h"
#include "displays/eicas/shown_values.h"
#include "state/persistence/options.h"

// In the other layout, the secondary dials take up the right half.
inline bool HasPfdNdLayout() { return g_Options.pfdStyle == DisplayStyle::PfdNd; }

void DrawEnginePrimary(const Page& page);

// The top line: the total air temperature, the thrust mode and the assumed temperature.
void DrawThrustModeLine(const Page& page);
// These two draw in the left engine's place.
void DrawN1Dial(const Page& page, Side engine, const ShownEngine& shown);
void DrawEgtDial(const Page& page, Side engine, const ShownEngine& shown);
void DrawFuelQuantity(const Page& page);
