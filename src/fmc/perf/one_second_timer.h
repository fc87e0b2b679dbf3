#pragma once

// The leg courses and the default RNP.
void FmcOneSecondTimer();
