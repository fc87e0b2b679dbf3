#pragma once

// The hand-over of the render thread's pictures to the simulator's elements. It only ever compares and copies pixels.

#include "state/displays/surfaces.h"

struct Element;

// On every tick: gives surfaces to the displays whose gauges have reported a size.
void CreateDisplaySurfaces();
void ReleaseDisplaySurfaces();

// For a gauge's writable element, just before it is drawn. A picture appears one draw after it was taken.
void ShowPicture(Element& screen, DisplayIndex display);
void ShowBlack(Element& screen);

// For the render thread, off the lock: where a new picture differs from the one before it on its surface, which lets
// the gauges copy only that. None when the one before is not known or has another size. The pieces compared begin
// `lineOffset` pixels past a multiple of a cache line, as the element's lines do.
SharedChanges ChangesBetween(const SharedImage& before, const Image& after, int lineOffset);
