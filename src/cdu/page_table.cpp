/*
 * Joins the rows of all topics into one table and finds a page in it by id.
 */
#include "cdu/page_table.h"

#include <algorithm>

namespace {

std::vector<CduPage> AllPages() {
    std::vector<CduPage> pages;
    for (const auto& topic :
         {RoutePages(), PreflightPages(), FlightPages(), MenuPages(), MaintenancePages(), DebugPages()}) {
        pages.insert(pages.end(), topic.begin(), topic.end());
    }
    return pages;
}

} // namespace

const CduPage* FindCduPage(PageId id) {
    // Built once, on the first call, and not changed afterwards, so returned pointers stay valid.
    static const std::vector<CduPage> pages = AllPages();
    const auto page = std::ranges::find(pages, id, &CduPage::id);
    return page == pages.end() ? nullptr : &*page;
}
