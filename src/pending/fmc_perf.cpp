/*
 * Starts and loads no uplinks, and gives an empty cruise level text.
 */
#include "fmc/perf/uplinks.h"

void StartUplink(Side, UplinkKind) {}
void LoadUplink(Side, UplinkKind) {}
void RequestWindUplink() {}
std::string CruiseLevelText() { return {}; }
