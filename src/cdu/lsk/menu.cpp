/*
 * Opens the ident page from 1L and SimuMenu from 6R.
 */
#include "cdu/tables/menu_pages.h"

using enum CduKey;

void OnMenuKey(const LineSelect& select) {
    if (select.key == L1) select.Show(InitRefPage::Ident);
    if (select.key == R6) select.Show(MenuPage::SimuMenu);
}
