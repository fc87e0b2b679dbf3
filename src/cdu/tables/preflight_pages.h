/*
 * Declares a pair of functions for each page that PreflightPages lists: one writes the page
 * through a PageWriter, the other answers a line select key. The last two functions stand outside
 * those pairs and each serve a single line or prompt.
 */
#pragma once

#include "cdu/line_select.h"
#include "cdu/page_writer.h"

// The pages of the preflight and the reference pages beside them.

void BuildInitRefIndex(const PageWriter& page);
void OnInitRefIndexKey(const LineSelect& select);

void BuildIdent(const PageWriter& page);
void OnIdentKey(const LineSelect& select);

void BuildPosInit(const PageWriter& page);
void OnPosInitKey(const LineSelect& select);

void BuildPosRef(const PageWriter& page);
void OnPosRefKey(const LineSelect& select);

void BuildPosShift(const PageWriter& page);
void OnPosShiftKey(const LineSelect& select);

void BuildPerfInit(const PageWriter& page);
void OnPerfInitKey(const LineSelect& select);

void BuildPerfLimits(const PageWriter& page);
void OnPerfLimitsKey(const LineSelect& select);

void BuildN1Limit(const PageWriter& page);
void OnN1LimitKey(const LineSelect& select);

// A CDU that shows either takeoff page is moved to CLB at lift-off by
// LeavePreflightPagesAtLiftOff.
void BuildTakeoffRef1(const PageWriter& page);
void OnTakeoffRef1Key(const LineSelect& select);

void BuildTakeoffRef2(const PageWriter& page);
void OnTakeoffRef2Key(const LineSelect& select);

// Once no CDU shows this page, ForgetEntriesOfHiddenPages makes its weight follow the gross weight
// again.
void BuildApproachRef(const PageWriter& page);
void OnApproachRefKey(const LineSelect& select);

void BuildLateralOffset(const PageWriter& page);
void OnLateralOffsetKey(const LineSelect& select);

void BuildAlternateDests(const PageWriter& page);
void OnAlternateDestsKey(const LineSelect& select);

void BuildAlternateDetail(const PageWriter& page);
void OnAlternateDetailKey(const LineSelect& select);

// The RNP/ACTUAL line.
void EnterRnp(const LineSelect& select);

// The prompt "ALTN DEST>".
void OpenAlternateDests(const LineSelect& select);
