#pragma once

// Flies the engaged roll mode, and annunciates it.
void UpdateRollChannel();
