#pragma once

// What the head of the tick leaves to others.

// The lower display's selector, and the option that filters the map's airports.
void WatchDisplaySelections();

// As soon as the title is known: the entry's options and the start-up preset.
void ReadAircraftEntryOnce();

void KeepSimGpwsOff();
