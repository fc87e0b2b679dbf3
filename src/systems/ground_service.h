#pragma once

#include "common/side.h"

// What the ground crew puts right, at the request of the CDU menu or the companion module.

// Also stows the passengers' masks.
void RefillOxygen();

// Each with new squibs.
void RefillEngineBottle(Side bottle);
void RefillApuBottle();
void RefillCargoBottles();
