#pragma once

#include "cdu/page_writer.h"

// Of flight control computer A (left) or B. The autothrottle runs in computer A.
void DrawFccPartNumbers(const PageWriter& page, Side fcc);
