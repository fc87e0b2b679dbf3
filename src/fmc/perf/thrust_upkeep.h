#pragma once

// Chooses the N1 limit mode, and keeps all N1 limits current for the autothrottle, the pages and the engine display.
void UpdateThrustLimits();
