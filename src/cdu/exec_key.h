#pragma once

#include "common/side.h"

// The EXEC key. It commits all that is pending, whichever CDU began it, and hands the active route to LNAV anew.
void ExecuteModifications(Side cdu);
