#pragma once

// The simulator's side of the hand-over from the render thread. It only ever copies pixels.

#include "state/displays/display_index.h"

struct Element;

// On every tick: gives surfaces to the displays whose gauges have reported a size.
void CreateDisplaySurfaces();
void ReleaseDisplaySurfaces();

// For a gauge's writable element, just before it is drawn. A picture appears one draw after it was taken.
void ShowPicture(Element& screen, DisplayIndex display);
void ShowBlack(Element& screen);
