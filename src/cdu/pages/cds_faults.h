#pragma once

#include "cdu/page_writer.h"
#include "common/side.h"

// Rebuilds that DEU's fault list from the equipment status. Between two calls the list stays as it is.
void UpdateCdsFaults(Side deu);

// CURRENT STATUS of the DEU that the CDU has chosen. Its title and <INDEX are in maintenance/cds.cpp.
void DrawDeuBitePage(const PageWriter& page);
