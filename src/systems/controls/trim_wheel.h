#pragma once

// Turns the stabiliser trim wheel, with its clatter, as the trim moves.
void UpdateTrimWheel();
