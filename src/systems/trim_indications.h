#pragma once

// The guards of the cutout and override switches, and STAB OUT OF TRIM.
void UpdateStabTrimCutouts();

// The springs of the aileron and rudder trim controls, and the trim needle.
void UpdateStabTrimIndication();
