#pragma once

// The FMC's tuning of the NAV and ADF receivers, on every tick.
void AutoTuneRadios();
