#pragma once

// Both stick shakers, their test and their sound.
void UpdateStallWarning();
