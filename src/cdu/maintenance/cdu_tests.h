#pragma once

#include "cdu/line_select.h"

// Both KEY TEST pages open with no key marked.
void ClearKeyMarks(const LineSelect& select);
