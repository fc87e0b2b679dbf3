#pragma once

// Once a tick: the runways of the active route, as the map and the vertical situation display draw them.
void UpdateRunwayData();
