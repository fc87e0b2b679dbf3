#pragma once

// The aircraft's distance in nm to the right of the path that the route really flies, turns and holds included, or
// kNoCrossTrack. The same walk puts the top of climb, the top of descent and the other VNAV points onto that path.
double ComputeCrossTrack();
