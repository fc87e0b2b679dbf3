/*
 * Opens the nav status page from 6R and ignores other keys.
 */
#include "cdu/tables/flight_pages.h"

void OnProgress1Key(const LineSelect& select) {
    if (select.key == CduKey::R6) select.Show(InitRefPage::NavStatus);
}
