#pragma once

// The FMC's work of one tick: it serves the CDUs, and keeps the routes, the performance data and the predictions
// current.
void FmcExecutive();
