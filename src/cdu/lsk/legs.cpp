/*
 * Answers the keys of the legs page: entries on the leg lines, holds, the RNP, the intercept
 * course and stepping the map centre. Keys 6L, 6R and the 5R prompt are dealt with first, then a
 * hold waiting for its line, and what is left goes to the common route entry. A hold is placed in
 * two presses, which share g_HoldAtText and g_HoldAtPosition: the fix is entered at 6L, then a
 * left key chooses the line.
 */
#include "cdu/entries.h"
#include "cdu/lsk/rte.h"
#include "cdu/route_entry.h"
#include "cdu/screen.h"
#include "cdu/tables/route_pages.h"
#include "fmc/route/editing.h"
#include "fmc/route/modification.h"
#include "fmc/route/shown_winds.h"
#include "state/perf/prediction_run.h"
#include "state/perf/rnp.h"
#include "state/route/pending_entry.h"
#include "state/systems/position.h"

using enum CduKey;

namespace {

constexpr double kRnpAfterDeleteNm = 2;

// The expected text is cut to the scratchpad's length before the comparison, so a long fix name
// still matches. Once the crew changes the text, the left keys work as usual again.
bool HoldAtAwaitsItsLine(const LineSelect& select) {
    return IsValidPosition(g_HoldAtPosition) &&
           select.Entry() == ("HOLD AT " + g_HoldAtText).substr(0, kScratchpadLength);
}

void PlaceHold(const LineSelect& select) {
    BeginRouteEdit(select.cdu);
    InsertHold(select.cdu, LegOnLegsLine(select.cdu, select.Line()), g_HoldAtText, g_HoldAtPosition);
    select.Accept();
    select.Show(PageFamily::Hold);
}

void HoldAtPresentPosition(const LineSelect& select) {
    // Checked before the edit begins, so an unknown position opens no modification.
    if (!IsValidPosition(g_PresentPosition)) return;
    InsertHold(select.cdu, BeginRouteEdit(select.cdu).First(), "PPOS", g_PresentPosition);
    select.Show(PageFamily::Hold);
}

void EnterHoldFix(const LineSelect& select) {
    switch (EnterHoldAt(select.cdu, select.Entry())) {
        case HoldAtResult::InvalidEntry: return select.Reject();
        case HoldAtResult::NotInDatabase: return select.Reject(kNotInDatabase);
        case HoldAtResult::Ambiguous: return select.Accept();
        // Neither accepted nor refused: only the line and page noted as the scratchpad's source
        // are dropped.
        case HoldAtResult::Done: g_ScratchpadSource[select.cdu].line = g_ScratchpadSource[select.cdu].page = kNoValue;
    }
}

void EnterRnp(const LineSelect& select) {
    const bool deleted = select.IsDelete();
    // DELETE goes through Take as the value 2, so both cases are stored alike and only the flag
    // tells them apart.
    if (const auto rnpNm = select.Take(deleted ? kRnpAfterDeleteNm : ParseRnpNm(select.Entry()))) {
        g_Rnp = *rnpNm;
        g_RnpEntered = !deleted;
    }
}

void StepMapCentre(Side cdu) {
    if (ShownRoute().Empty()) return;
    // The look-ahead finds the end of the route: with no leg on the next line, the centre returns
    // to the first line of page 1. Lines count from 0 and pages from 1.
    if (!LegOnLegsLine(cdu, g_LegsStepLine[cdu] + 1)) {
        g_LegsStepLine[cdu] = 0;
        g_LegsPageNumber[cdu] = 1;
    } else if (++g_LegsStepLine[cdu] == kLegsPerPage) {
        g_LegsStepLine[cdu] = 0;
        ++g_LegsPageNumber[cdu];
    }
}

// With an empty scratchpad, the course on offer is taken.
void EnterInterceptCourse(const LineSelect& select) {
    const auto course = select.IsEmpty() ? g_InterceptCourse : ParseNumber(select.Entry(), "d|dd|ddd", {0, 360});
    if (!course) return select.Reject();
    RouteLeg* const first = ShownRoute().First();
    if (!first) return;

    first->pathType = PathType::GreatCircle;
    first->course = g_InterceptCourse = *course;
    // The leg and this flag are set before the call below, which takes no arguments and so has to
    // work from shared state.
    g_DirectToFromPresentPosition = false;
    CreateDirectToFromRecord();
    select.Accept();
}

void OnKey6L(const LineSelect& select) {
    if (select.Offers("<ERASE")) return ExecuteOrEraseModification(ModEnd::Erase);
    g_HoldAtMode ? EnterHoldFix(select) : EnterRnp(select);
}

void OnKey6R(const LineSelect& select) {
    if (select.Offers("STEP>")) return StepMapCentre(select.cdu);
    // This text stands in the label above the line, not in a prompt, so Offers cannot be used for
    // it.
    if (CduRowText(select.cdu, LabelRowOf(R6)).ends_with("INTC CRS")) return EnterInterceptCourse(select);
    if (select.Offers("RTE DATA>")) return select.Show(LegsPage::RteData);
    if (select.Offers("PPOS>")) return HoldAtPresentPosition(select);
    if (select.Offers("ACTIVATE>")) {
        RequestRouteActivation(select.cdu);
        RequestNewPredictions();
    }
}

} // namespace

void OnLegsKey(const LineSelect& select) {
    if (select.key == L6) return OnKey6L(select);
    if (select.key == R6) return OnKey6R(select);
    if (select.key == R5 && select.Offers("ABEAM PTS>")) return CreateAbeamPoints();
    // This has to come before the common entry, which would otherwise get the "HOLD AT" text as a
    // leg entry.
    if (select.IsLeft() && HoldAtAwaitsItsLine(select)) return PlaceHold(select);

    MakeRouteEntry(select, select.IsLeft() ? SelectLegsLine : EnterLegConstraint);
    // Runs after each common entry, whether or not it was accepted.
    PropagateShownCruiseWinds();
}
