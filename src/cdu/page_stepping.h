#pragma once

#include "state/pages/menu_pages.h"

enum class PageStep { Previous, Next };

// PREV PAGE and NEXT PAGE. They do nothing on a page that stands alone.
void StepPage(Side cdu, PageStep step);

inline constexpr EnumArray<FailureSystem, int> kFailureListPageCount{1, 2, 3, 2, 2, 2, 1, 2, 1, 1, 1, 1, 4};
inline constexpr EnumArray<StyleCategory, int> kStyleCategoryPageCount{2, 4, 2, 1, 2, 1, 4, 3, 1};
