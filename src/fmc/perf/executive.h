#pragma once

// The FMC's work of one tick.
void FmcExecutive();

// The leg courses and the default RNP.
void FmcOneSecondTimer();
