#pragma once

// The T/C and T/D markers leave the map five seconds after they have fallen behind the aircraft.
void ExpirePassedMarkers();
