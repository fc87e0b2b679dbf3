#pragma once

#include "common/side.h"

// Rebuilds that DEU's fault list from the equipment status. Between two calls the list stays as it is.
void UpdateCdsFaults(Side deu);
