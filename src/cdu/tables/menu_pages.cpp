#include "cdu/tables/menu_pages.h"

#include "cdu/page_table.h"

std::vector<CduPage> MenuPages() {
    return {
        {MenuPage::Menu, BuildMenu, OnMenuKey},
        {MenuPage::SaveAs, BuildSaveAs, OnSaveAsKey},
        {MenuPage::Load, BuildLoad, OnLoadKey},
    };
}
