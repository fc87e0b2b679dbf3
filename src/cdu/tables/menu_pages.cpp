/*
 * Supplies the page table with the MENU page and the simulator pages below it. The simulator pages
 * share a frame: the common builder and key handler look up the page shown, hand the work to its
 * own functions and add the way back to its parent.
 */
#include "cdu/tables/menu_pages.h"

#include <algorithm>

#include "cdu/menu/simu_page.h"
#include "cdu/page_table.h"

namespace {

std::vector<SimuPage> CollectSimuPages() {
    std::vector<SimuPage> pages{{MenuPage::SaveAs, MenuPage::SimuMenu, BuildSaveAs, OnSaveAsKey},
                                {MenuPage::Load, MenuPage::SimuMenu, BuildLoad, OnLoadKey}};
    for (const auto& topic :
         {SimuMenuPages(), FailurePages(), PanelStylePages(), PushbackPages(), GroundSupportPages(), RefuelPages()}) {
        pages.insert(pages.end(), topic.begin(), topic.end());
    }
    return pages;
}

const std::vector<SimuPage>& SimuPages() {
    static const std::vector<SimuPage> pages = CollectSimuPages();
    return pages;
}

const SimuPage& ShownSimuPage(Side cdu) {
    // Dereferenced without a test for the end, so the page shown must be one from SimuPages().
    return *std::ranges::find(SimuPages(), static_cast<MenuPage>(ShownPage(cdu).subPage), &SimuPage::id);
}

void BuildSimuPage(const PageWriter& page) {
    ShownSimuPage(page.cdu).build(page);
    page.Separator();
    page.Data(CduKey::L6, "<RETURN");
}

void OnSimuPageKey(const LineSelect& select) {
    const SimuPage& shown = ShownSimuPage(select.cdu);
    // L6 is taken here and never reaches the page's own handler, so a simulator page cannot use
    // that key itself.
    select.key == CduKey::L6 ? select.Show(shown.parent) : shown.onKey(select);
}

} // namespace

std::vector<CduPage> MenuPages() {
    std::vector<CduPage> pages{{MenuPage::Menu, BuildMenu, OnMenuKey}};
    for (const SimuPage& page : SimuPages()) pages.push_back({page.id, BuildSimuPage, OnSimuPageKey});
    return pages;
}
