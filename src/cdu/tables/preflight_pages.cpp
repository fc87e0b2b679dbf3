/*
 * Pairs each preflight and reference page with its builder and its line select handler. The rows
 * hold only functions, so a page does its work when the table's user calls them.
 */
#include "cdu/tables/preflight_pages.h"

#include "cdu/page_table.h"

std::vector<CduPage> PreflightPages() {
    // N1Limit is named by its family, the others by a page of InitRefPage. The two takeoff pages
    // have separate rows, each with its own builder and handler.
    return {
        {InitRefPage::Index, BuildInitRefIndex, OnInitRefIndexKey},
        {InitRefPage::Ident, BuildIdent, OnIdentKey},
        {InitRefPage::PosInit, BuildPosInit, OnPosInitKey},
        {InitRefPage::PosRef, BuildPosRef, OnPosRefKey},
        {InitRefPage::PosShift, BuildPosShift, OnPosShiftKey},
        {InitRefPage::PerfInit, BuildPerfInit, OnPerfInitKey},
        {InitRefPage::PerfLimits, BuildPerfLimits, OnPerfLimitsKey},
        {PageFamily::N1Limit, BuildN1Limit, OnN1LimitKey},
        {InitRefPage::TakeoffRef1, BuildTakeoffRef1, OnTakeoffRef1Key},
        {InitRefPage::TakeoffRef2, BuildTakeoffRef2, OnTakeoffRef2Key},
        {InitRefPage::ApproachRef, BuildApproachRef, OnApproachRefKey},
        {InitRefPage::LateralOffset, BuildLateralOffset, OnLateralOffsetKey},
        {InitRefPage::AlternateDests, BuildAlternateDests, OnAlternateDestsKey},
        {InitRefPage::AlternateDetail, BuildAlternateDetail, OnAlternateDetailKey},
    };
}
