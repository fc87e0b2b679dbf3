#pragma once

// The ground tests of the inertial and air data units, and the overspeed clacker that the air data tests sound.
void RunAdirsTests();
