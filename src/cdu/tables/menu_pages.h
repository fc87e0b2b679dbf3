#pragma once

#include "cdu/line_select.h"
#include "cdu/page_writer.h"

// The MENU family.

void BuildMenu(const PageWriter& page);
void OnMenuKey(const LineSelect& select);
