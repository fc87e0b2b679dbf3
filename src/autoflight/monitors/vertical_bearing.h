#pragma once

// The angle from the aircraft down to the next altitude that the descent must make: what the DES page gives the crew as
// V/B, and from which it works out the vertical speed that would get there.
void UpdateVerticalBearing();
