#pragma once

#include "cdu/page_writer.h"

// Titles that name the unit which the CDU has chosen.

void DrawAdirsTitle(const PageWriter& page);
void DrawEngineTitle(const PageWriter& page);

// "FMC-L " or "FMC-R ", and the name.
std::string FmcTitle(Side cdu, const char* name);
// "LEFT" or "RIGHT".
const char* ChosenFmcName(Side cdu);
