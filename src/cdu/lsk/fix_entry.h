#pragma once

#include "cdu/line_select.h"
#include "state/nav/candidates.h"
#include "state/perf/prediction_run.h"
#include "state/route/fix_info.h"

// 1L of FIX INFO.
void EnterFix(const LineSelect& select);

// Goes on with that entry after a choice on SELECT DESIRED WPT.
void ResumeFixEntry(const LineSelect& select, const CandidateEntry& chosen);

// Its crossing stays until the FMC looks for the next.
inline void ClearRadialLine(FixInfoRadial& line) { line = {.crossing = line.crossing}; }

// A fix leaves the route as it is, so the descent profile need not be rebuilt.
inline void RequestFixPredictions() {
    g_PredictionRestartRequest = true;
    g_PredictionRecomputeRequest = false;
}
