#pragma once

#include "cdu/line_select.h"
#include "cdu/page_writer.h"

// The pages that are used in flight: CLB, CRZ, DES, PROGRESS and NAV STATUS.

void BuildClimb(const PageWriter& page);
void OnClimbKey(const LineSelect& select);

// CRZ turns into CRZ CLB or CRZ DES on the way to another cruise altitude.
void BuildCruise(const PageWriter& page);
void BuildCruiseClimb(const PageWriter& page);
void BuildCruiseDescent(const PageWriter& page);
void OnCruiseKey(const LineSelect& select);

void BuildDescent(const PageWriter& page);
void OnDescentKey(const LineSelect& select);
void BuildDescentForecasts(const PageWriter& page);
void OnDescentForecastsKey(const LineSelect& select);

void BuildProgress1(const PageWriter& page);
void OnProgress1Key(const LineSelect& select);
void BuildProgress2(const PageWriter& page);
void BuildRtaProgress(const PageWriter& page);
void OnRtaProgressKey(const LineSelect& select);
void BuildRnpProgress(const PageWriter& page);
void OnRnpProgressKey(const LineSelect& select);

void BuildNavStatus(const PageWriter& page);
void OnNavStatusKey(const LineSelect& select);
void BuildNavOptions(const PageWriter& page);
void OnNavOptionsKey(const LineSelect& select);
