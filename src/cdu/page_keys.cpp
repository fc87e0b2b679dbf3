/*
 * Answers the page keys of one CDU by choosing a page, showing it and resetting the state that
 * belongs to it. Most keys lead to a fixed page, while INIT REF, CLB, DES and HOLD first look at
 * the state of the flight or route. PressPageKey opens the page first and then drops what earlier
 * page work left behind.
 */
#include "cdu/page_keys.h"

#include <algorithm>

#include "cdu/page_stepping.h"
#include "fmc/route/entries.h"
#include "fmc/route/procedure_selection.h"
#include "fmc/route/route_airports.h"
#include "state/autoflight/flight_phase.h"
#include "state/cdu/page.h"
#include "state/cdu/page_numbers.h"
#include "state/cdu/scratchpad.h"
#include "state/perf/cruise.h"
#include "state/perf/perf_init.h"
#include "state/perf/takeoff.h"
#include "state/route/dep_arr.h"
#include "state/route/pending_entry.h"
#include "state/route/route_status.h"
#include "state/sim/flight.h"
#include "state/systems/irs.h"

namespace {

// One unit in any of these states is enough to keep INIT REF on POS INIT.
bool NeedsPosition(IrsState state) {
    return IsOneOf(state, IrsState::Off, IrsState::Aligning, IrsState::AwaitingPosition, IrsState::Realigning);
}

// INIT REF opens the page that the crew needs next.
InitRefPage NextReferencePage() {
    if (std::ranges::any_of(g_IrsState, NeedsPosition)) return InitRefPage::PosInit;
    // Comes before the performance check, so missing preflight entries do not matter once
    // airborne.
    if (!OnGround()) return InitRefPage::ApproachRef;
    // Zero counts as entered for the cost index, the reserves and the gross weight, but not for
    // the zero fuel weight or the cruise altitude.
    const bool performanceEntered = g_GrossWeight.active >= 0 && g_ZeroFuelWeight.active > 0 &&
                                    g_Reserves.active >= 0 && g_CostIndex.active >= 0 && g_CruiseAltitude.active > 0;
    return performanceEntered && g_TakeoffFlaps == kNoValue ? InitRefPage::TakeoffRef1 : InitRefPage::PerfInit;
}

// A climb or descent to another cruise level is on the CRZ page.
PageFamily LevelChangePage(CruisePageMode levelChange, PageFamily ownPage) {
    // During a cruise climb, for example, CLB opens the CRZ page while DES still opens its own.
    const bool inCruise = g_FlightPhase == FlightPhase::Cruise;
    return inCruise && g_CruisePageMode[CopyInUse(g_CrzModPending)] == levelChange ? PageFamily::Crz : ownPage;
}

void OpenLegs(Side cdu) {
    ShowPage(cdu, LegsPage::Legs);
    // OpenHold shows this same page with the flag set, so it must be cleared here or LEGS would
    // still ask for a hold.
    g_HoldAtMode = false;
    g_LegsPageNumber[cdu] = 1;
}

void OpenDepArr(Side cdu) {
    ReadRouteProcedures();
    ShowPage(cdu, DepArrPage::Index);
    CountDepArrEntries(cdu);
    g_DepArrPageNumber[cdu] = 1;
}

// Without a hold in the route, the LEGS page asks where to make one.
void OpenHold(Side cdu) {
    // Must run first, because the test below reads the count it refreshes.
    CountHoldLegs(cdu);
    if (g_HoldPageCount[cdu] != 0) {
        ShowPage(cdu, PageFamily::Hold);
    } else {
        g_HoldAtMode = true;
        ShowPage(cdu, LegsPage::Legs);
    }
    g_HoldPageNumber[cdu] = 1;
}

void OpenFix(Side cdu) {
    // Pressing FIX again on a FIX page acts as NEXT PAGE instead of going back to page 1.
    if (g_CduPageFamily[cdu] == PageFamily::Fix) return StepPage(cdu, PageStep::Next);
    g_CduPageFamily[cdu] = PageFamily::Fix;
    g_FixPageNumber[cdu] = 1;
}

void OpenPage(Side cdu, CduKey key) {
    switch (key) {
        case CduKey::InitRef: return ShowPage(cdu, NextReferencePage());
        case CduKey::Rte: return ShowPage(cdu, RtePage::Airports);
        case CduKey::Clb: return ShowPage(cdu, LevelChangePage(CruisePageMode::Climb, PageFamily::Clb));
        case CduKey::Crz: return ShowPage(cdu, PageFamily::Crz);
        case CduKey::Des: return ShowPage(cdu, LevelChangePage(CruisePageMode::Descent, PageFamily::Des));
        case CduKey::Menu: return ShowPage(cdu, MenuPage::Menu);
        case CduKey::Legs: return OpenLegs(cdu);
        case CduKey::DepArr: return OpenDepArr(cdu);
        case CduKey::Hold: return OpenHold(cdu);
        case CduKey::Prog: return ShowPage(cdu, ProgPage::Progress1);
        case CduKey::N1Limit: return ShowPage(cdu, PageFamily::N1Limit);
        case CduKey::Fix: return OpenFix(cdu);
        default: return;
    }
}

} // namespace

void PressPageKey(Side cdu, CduKey key) {
    OpenPage(cdu, key);
    // Cleared after the page is open and for every key, so DEP ARR also starts without earlier
    // selection state.
    g_DepArrPageState[cdu] = {};
    // The line and page that a waypoint was copied from still serve HOLD AT.
    if (IsOneOf(key, CduKey::Legs, CduKey::Hold)) {
        g_ScratchpadSource[cdu].leg = LegTag::None;
    } else {
        g_ScratchpadSource[cdu] = {};
    }
}
