/*
 * Keeps the CDUs in step with the rest of the simulation: the fall back to MENU when the serving
 * FMC fails, the lamps, the end of typing when a pop-up closes, and the clearing of entries whose
 * page has gone. The functions read shared state and correct it on each call.
 */
#include "cdu/upkeep.h"

#include "cdu/power.h"
#include "fmc/perf/page_modifications.h"
#include "outputs/fmc_messages.h"
#include "outputs/panel_windows.h"
#include "state/cdu/keys.h"
#include "state/cdu/lamps.h"
#include "state/cdu/page.h"
#include "state/pages/flight_ident.h"
#include "state/pages/menu_pages.h"
#include "state/pages/ref_nav_data.h"
#include "state/panels/lights.h"
#include "state/perf/approach.h"
#include "state/perf/ground_tests.h"
#include "state/perf/perf_init.h"
#include "state/route/route_status.h"
#include "state/sim/flight.h"

namespace {

PerSide<bool> g_CduPopupVisible{};

bool LampsUnderTest(Side cdu) {
    return LightsTestSelected() || g_CduSelfTestPhase != SelfTestPhase::Idle ||
           ShownPage(cdu) == InitRefPage::CduLampTest;
}

} // namespace

void ShowMenuWithoutFmc() {
    if (!ServingFmcFailed()) return;
    // One FMC serves both CDUs, so both lose their pages, and again on each call while the failure
    // lasts.
    for (Side cdu : kSides) ShowPage(cdu, MenuPage::Menu);
}

void UpdateCduLamps(Side cdu) {
    // Cleared before the lamps are set, so that EXEC goes out in the same call that finds no
    // modification pending.
    if (!AnyModificationPending()) g_CduModStarted[cdu] = false;

    // A CDU without power lights nothing, even under test; with power, a test lights each lamp
    // whatever its own cause.
    const auto lit = [cdu](bool called) { return !g_CduUnpowered[cdu] && (called || LampsUnderTest(cdu)); };
    g_CduLampMsg[cdu] = lit(HasFmcMessage(cdu));
    g_CduLampExec[cdu] = lit(g_CduModStarted[cdu]);
    // Nothing but a lamp test lights this one.
    g_CduLampDspy[cdu] = lit(false);
    g_CduLampOfst[cdu] = lit(g_RouteActivated && g_LateralOffset.active != 0);
    // The failure of either FMC counts here, not just that of the one serving the CDUs.
    g_CduLampFail[cdu] = lit(Any(g_FmcInoperative));
}

void EndTypingWithPopup(Side cdu) {
    const bool visible = WindowVisible(kCduPopupWindow[cdu]);
    // Only the change from open to closed ends typing, which is why the last visibility is
    // remembered.
    if (g_CduPopupVisible[cdu] && !visible) g_CduTypingMode[cdu] = false;
    g_CduPopupVisible[cdu] = visible;
}

void ForgetEntriesOfHiddenPages() {
    for (Side cdu : kSides) {
        if (ShownPage(cdu) != InitRefPage::RefNavData) g_RefNavData[cdu] = {};
        if (ShownPage(cdu) != MenuPage::SaveAs) g_SaveFileName[cdu].clear();
        if (ShownPage(cdu) != MenuPage::Load) g_LoadFileName[cdu].clear();
    }
    // The flag is shared by the CDUs, so a typed weight lasts until none of them shows the page.
    if (!AnyCduShows(InitRefPage::ApproachRef)) g_ApproachRefWeightFollows = true;
    if (g_ApproachRefWeightFollows) g_ApproachRefWeight = g_GrossWeight.active;
}

void LeavePreflightPagesAtLiftOff() {
    if (!JustLiftedOff()) return;
    g_RefAirportIdent.clear();
    g_RefAirportPosition = kNoPosition;
    for (Side cdu : kSides) {
        if (IsOneOf(ShownPage(cdu), InitRefPage::TakeoffRef1, InitRefPage::TakeoffRef2)) ShowPage(cdu, PageFamily::Clb);
    }
}
