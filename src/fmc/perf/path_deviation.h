#pragma once

// Feet above the VNAV path; 0 where there is none. It also notes which step of the profile the aircraft is in.
double ComputeVnavPathDeviation();
