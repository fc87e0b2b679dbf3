#pragma once

// Once a tick: keeps the lists of the places around the aircraft. They are made anew only after it has moved a good
// way.
void UpdateNearbyLists();
