#pragma once

// Probe heat and the wing and engine anti-ice as well.
void UpdateWindowHeat();
