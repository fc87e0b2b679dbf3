#pragma once

// Flies the first leg of the guidance route, which must have a position, and annunciates LNAV. Reverts to HDG SEL when
// the aircraft is not going to meet the leg.
void SteerLnav();
