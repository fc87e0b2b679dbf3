/*
 * Turns PREV PAGE and NEXT PAGE into a new page or a new sheet number for one CDU. StepPage looks
 * for the shown page first in the rings, then among the pages with a fixed count, and last by
 * family, where the count depends on current data. The first match ends the search, and a page
 * that matches nowhere stays as it is. The wrap at either end comes from Stepped in all three
 * cases.
 */
#include "cdu/page_stepping.h"

#include <algorithm>

#include "cdu/menu/simu_page.h"
#include "fmc/route/fix_info.h"
#include "state/cdu/page.h"
#include "state/cdu/page_numbers.h"
#include "state/pages/alternate_pages.h"
#include "state/pages/bite_pages.h"
#include "state/pages/debug_pages.h"
#include "state/pages/fault_lists.h"
#include "state/panels/efis.h"
#include "state/perf/alternates.h"

namespace {

// Pages of their own that follow each other in a ring.
struct PageRing {
    // Both ends must be in one family, since StepPage compares the shown page with the family of
    // first only.
    PageId first;
    PageId last;
};

// Stepping adds or subtracts one on subPage, so the pages of a ring must be neighbours in their
// enum. A page inserted between two ends joins the ring without a change here.
constexpr PageRing kPageRings[] = {
    {InitRefPage::PosInit, InitRefPage::PosShift},
    {InitRefPage::PerfInit, InitRefPage::PerfLimits},
    {InitRefPage::TakeoffRef1, InitRefPage::TakeoffRef2},
    {InitRefPage::NavStatus, InitRefPage::NavOptions},
    {InitRefPage::IrGroundTest1, InitRefPage::IrGroundTest3},
    {InitRefPage::AdrGroundTest1, InitRefPage::AdrGroundTest2},
    {InitRefPage::FmcsBite1, InitRefPage::FmcsBite2},
    {ProgPage::Progress1, ProgPage::Rnp},
};

// A page with a fixed number of sheets.
struct NumberedPage {
    PageId page;
    // Refers to the live global, so a step through this constant table changes the number itself,
    // separately for each side.
    PerSide<int>& number;
    int count;
};

// A page listed here is handled before the family switch, so a case for it in StepInitRef or
// StepMenu would not be reached.
constexpr NumberedPage kNumberedPages[] = {
    {InitRefPage::AdirsMaintCodes, g_AdirsMaintCodesPage, 4},
    {InitRefPage::FmcsInflightFaults, g_InFlightFaultsPage, 3},
    {InitRefPage::FmcsSensorStatus, g_SensorStatusPage, 2},
    {InitRefPage::FmcsAnalogDiscretes, g_AnalogDiscPage, 4},
    {InitRefPage::FmcsFixedOutputs, g_FixedOutputsPage, 2},
    {InitRefPage::FmcsSwOptions, g_FmcSwOptionsPage, 2},
    {InitRefPage::CduDisplayTest, g_CduDisplayTestPage, 7},
    {InitRefPage::DfcsConfig, g_DfcsConfigPage, 2},
    {InitRefPage::DfcsLruReplace, g_DfcsLruReplacePage, 2},
    {InitRefPage::FqisIndex, g_FqisIndexPage, 2},
    {InitRefPage::FqisIdentConfig, g_FqisIdentPage, 2},
    {InitRefPage::FqisInputMonitoring, g_FqisInputPage, 2},
    {InitRefPage::EngineIdentConfig, g_EngineIdentConfigPage, 2},
    {MenuPage::FailureSystems, g_FailureMenuPage, 2},
    {MenuPage::PanelStyleIndex, g_PanelStyleIndexPage, 2},
    {MenuPage::GroundSupportIndex, g_GroundSupportIndexPage, 2},
    {DebugPage::AutopilotTest, g_AutopilotTestPage, 3},
};

// Steps within first to last and wraps: in 1 to 3, Next from 3 gives 1 and Previous from 1 gives
// 3.
int Stepped(int number, int first, int last, PageStep step) {
    if (step == PageStep::Next) return number < last ? number + 1 : first;
    // An empty list has last below first, such as 1 to 0; max then keeps the number at first
    // instead of going under it.
    return number > first ? number - 1 : std::max(first, last);
}

void Turn(int& pageNumber, int count, PageStep step) { pageNumber = Stepped(pageNumber, 1, count, step); }

// The list comes before the first alternate's own page and after the last one's.
void StepAlternates(Side cdu, PageStep step) {
    // The list takes place 0 in a ring with the alternates at 1 to N. With five of them, Previous
    // from the list gives 5 and Next from 5 gives 0, the list again.
    constexpr int kList = 0;
    const int shown = ShownPage(cdu) == InitRefPage::AlternateDests ? kList : g_AlternateDetail[cdu];
    const int next = Stepped(shown, kList, std::ssize(g_AlternateDestinations), step);
    ShowPage(cdu, next == kList ? InitRefPage::AlternateDests : InitRefPage::AlternateDetail);
    if (next != kList) g_AlternateDetail[cdu] = next;
}

// The hardware page before CONFIG 1/2 and 2/2 stands alone.
void StepAtConfig(Side cdu, PageStep step) {
    constexpr int kFirstConfigPage = 2;
    int& number = g_AtConfigPage[cdu];
    // Sheets 2 and 3 alternate here; a number below 2 is the hardware page and is left alone.
    if (number >= kFirstConfigPage) number = Stepped(number, kFirstConfigPage, kFirstConfigPage + 1, step);
}

void StepCdsFaults(Side cdu, PageStep step) {
    // The position is kept by DEU and not by CDU, so two CDUs that have selected the same DEU move
    // through its faults together.
    const Side deu = g_CdsSelectedDeu[cdu];
    // Counts from 0. With no faults the last index is -1, and Stepped returns 0.
    g_CdsFaultShown[deu] = Stepped(g_CdsFaultShown[deu], 0, std::ssize(g_CdsFaults[deu]) - 1, step);
}

void StepInitRef(Side cdu, PageStep step) {
    switch (static_cast<InitRefPage>(ShownPage(cdu).subPage)) {
        case InitRefPage::SelectDesiredWpt: return Turn(g_SelectWptPage[cdu], g_SelectWptPageCount[cdu], step);
        case InitRefPage::AlternateDests:
        case InitRefPage::AlternateDetail: return StepAlternates(cdu, step);
        case InitRefPage::AtConfig: return StepAtConfig(cdu, step);
        case InitRefPage::CdsCurrentStatus:
        case InitRefPage::CdsSelfTestFaults: return StepCdsFaults(cdu, step);
        default: return;
    }
}

void StepRte(Side cdu, PageStep step) {
    int& number = g_RtePageNumber[cdu];
    // The number may be left over from a waypoint page. With 3 left over, Next from Airports must
    // give 2, not 4, so it restarts at 1.
    if (ShownPage(cdu) == RtePage::Airports) number = 1;
    Turn(number, g_RtePageCount, step);
    ShowPage(cdu, number == 1 ? RtePage::Airports : RtePage::Waypoints);
}

// The page counts are asked for at each press, because they depend on the system or category this
// CDU has selected.
void StepMenu(Side cdu, PageStep step) {
    if (ShownPage(cdu) == MenuPage::FailureList) {
        Turn(g_FailureListPage[cdu], FailureListPageCount(g_FailureSystem[cdu]), step);
    } else if (ShownPage(cdu) == MenuPage::StyleCategory) {
        Turn(g_StyleCategoryPage[cdu], StyleListPageCount(g_StyleCategory[cdu]), step);
    }
}

// A PLAN map follows to the first waypoint of the new page.
void StepLegs(Side cdu, PageStep step) {
    Turn(g_LegsPageNumber[cdu], g_LegsPageCount[cdu], step);
    // With a single page the turn changes nothing, so the map keeps its place.
    if (g_LegsPageCount[cdu] > 1 && g_EfisMode[cdu] == EfisMode::Plan) g_LegsStepLine[cdu] = 0;
}

void StepDepArr(Side cdu, PageStep step) {
    if (ShownPage(cdu) != DepArrPage::Index) Turn(g_DepArrPageNumber[cdu], g_DepArrPageCount[cdu], step);
}

} // namespace

void StepPage(Side cdu, PageStep step) {
    const PageId page = ShownPage(cdu);
    for (const auto& [first, last] : kPageRings) {
        // The range test also catches the pages between the ends: from IrGroundTest2, Next shows
        // IrGroundTest3, and the next press wraps to IrGroundTest1.
        if (page.family == first.family && page.subPage >= first.subPage && page.subPage <= last.subPage) {
            return ShowPage(cdu, {page.family, Stepped(page.subPage, first.subPage, last.subPage, step)});
        }
    }
    for (const NumberedPage& numbered : kNumberedPages) {
        if (page == numbered.page) return Turn(numbered.number[cdu], numbered.count, step);
    }
    switch (page.family) {
        case PageFamily::InitRef: return StepInitRef(cdu, step);
        case PageFamily::Rte: return StepRte(cdu, step);
        case PageFamily::Menu: return StepMenu(cdu, step);
        case PageFamily::Legs: return StepLegs(cdu, step);
        case PageFamily::DepArr: return StepDepArr(cdu, step);
        case PageFamily::Hold: return Turn(g_HoldPageNumber[cdu], g_HoldPageCount[cdu], step);
        case PageFamily::Fix: return Turn(g_FixPageNumber[cdu], std::ssize(FixInfoPages()), step);
        default: return;
    }
}
