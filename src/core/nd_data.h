#pragma once

// What the tick prepares for the navigation displays.
void UpdateMapReferences();
void UpdateNearbyLists();
void UpdateRunwayData();
