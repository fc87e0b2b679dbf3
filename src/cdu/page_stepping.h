#pragma once

#include "common/side.h"

enum class PageStep { Previous, Next };

// PREV PAGE and NEXT PAGE. They do nothing on a page that stands alone.
void StepPage(Side cdu, PageStep step);
