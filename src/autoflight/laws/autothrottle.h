#pragma once

// Flies the engaged autothrottle mode, and annunciates it.
void UpdateAutothrottle();
