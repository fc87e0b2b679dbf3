/*
 * Keeps, for each CDU, the family on show and the page last shown in each family. Callers pass a
 * page from its own enum or a bare family; both become a PageId, which ShowPage stores and
 * ShownPage rebuilds.
 */
#pragma once

#include "common/enum_array.h"
#include "common/side.h"
#include "state/pages/page_ids.h"

enum class PageFamily { InitRef, Rte, Clb, Crz, Des, Menu, Legs, DepArr, Hold, Prog, N1Limit, Fix, Debug };

enum class RtePage { Airports, Waypoints };
enum class DesPage { Des, Forecasts };
enum class LegsPage { Legs, RteData };
enum class DepArrPage { Index, Departures, Arrivals };
enum class ProgPage { Progress1, Progress2, Rta, Rnp };

// The overload is chosen by the argument's type alone, its value being ignored. A page enum with
// no overload cannot become a PageId.
constexpr PageFamily FamilyOf(InitRefPage) { return PageFamily::InitRef; }
constexpr PageFamily FamilyOf(RtePage) { return PageFamily::Rte; }
constexpr PageFamily FamilyOf(DesPage) { return PageFamily::Des; }
constexpr PageFamily FamilyOf(MenuPage) { return PageFamily::Menu; }
constexpr PageFamily FamilyOf(LegsPage) { return PageFamily::Legs; }
constexpr PageFamily FamilyOf(DepArrPage) { return PageFamily::DepArr; }
constexpr PageFamily FamilyOf(ProgPage) { return PageFamily::Prog; }
constexpr PageFamily FamilyOf(DebugPage) { return PageFamily::Debug; }

// A page of any family, made from its own enum; a family alone stands for its first page.
struct PageId {
    constexpr PageId(PageFamily pageFamily, int page = 0) : family(pageFamily), subPage(page) {}

    template <typename Page>
    requires requires(Page page) { FamilyOf(page); }
    constexpr PageId(Page page) : PageId(FamilyOf(page), static_cast<int>(page)) {}

    // Both members must match, so a bare PageFamily::Des equals DesPage::Des but not
    // DesPage::Forecasts.
    friend bool operator==(const PageId&, const PageId&) = default;

    PageFamily family;
    int subPage;
};

inline PerSide<PageFamily> g_CduPageFamily{};
inline PerSide<EnumArray<PageFamily, int>> g_CduSubPage{}; // kept while another family is shown

inline PageId ShownPage(Side cdu) { return {g_CduPageFamily[cdu], g_CduSubPage[cdu][g_CduPageFamily[cdu]]}; }
inline bool AnyCduShows(PageId page) { return ShownPage(Side::Left) == page || ShownPage(Side::Right) == page; }

// Overwrites the family's kept page: after ProgPage::Rta, a bare PageFamily::Prog goes back to
// Progress1. To return to Rta, pass the number kept in g_CduSubPage.
inline void ShowPage(Side cdu, PageId page) {
    g_CduPageFamily[cdu] = page.family;
    g_CduSubPage[cdu][page.family] = page.subPage;
}
