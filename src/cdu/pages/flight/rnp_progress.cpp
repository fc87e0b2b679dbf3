/*
 * Draws the progress page for required navigation performance: the active leg with its path and
 * constraints, the required and actual performance, and the deviations from the path. Small type
 * marks required values that were not entered by hand. The NPS option adds the vertical
 * performance and the approach values below.
 */
#include <algorithm>
#include <cmath>

#include "cdu/fields.h"
#include "cdu/pages/flight/path_lines.h"
#include "cdu/tables/flight_pages.h"
#include "common/numeric.h"
#include "nav/geodesy.h"
#include "nav/known_position.h"
#include "state/autoflight/lnav.h"
#include "state/perf/rnp.h"
#include "state/route/route.h"
#include "state/sim/frame_data.h"
#include "state/sim/link.h"
#include "state/sim/radios.h"
#include "state/systems/position.h"

using enum CduKey;

namespace {

CduText PathText(const RouteLeg& leg) {
    if (leg.kind == LegKind::Hold) return "HOLD AT";
    if (leg.pathType == PathType::ProcedureTurn) return "PROC TURN";
    // For arcs the leg's distance is shown instead of its course, rounded and held to two digits:
    // 12.6 reads 13 ARC. A turn that is not marked left is given as R.
    if (IsOneOf(leg.pathType, PathType::DmeArc, PathType::RadiusArc)) {
        return Format("%d ARC %c", std::min(ToInt(leg.distance + 0.5), 99),
                      leg.turnDirection == TurnDirection::Left ? 'L' : 'R');
    }
    if (leg.course < 0) return " ---" + DegreeSign();
    return " " + CourseText(leg.course) + (leg.conditional ? "HDG" : "");
}

void ShowGlidePath(const PageWriter& page) {
    // The first side in the order of kSides that receives a glide slope supplies the angle.
    const auto radio = std::ranges::find_if(kSides, GlideSlopeReceived);
    if (!g_SimConnectOpen || radio == kSides.end()) return;
    // The beam angle is stored with the opposite sign, so -3.0 reads GP3.0.
    page.Right(LabelRowOf(R1), Small(FormatFigure("GP%.1f", -g_NavStation[*radio].beamAngle) + DegreeSign()), 22);
}

void ShowActiveLeg(const PageWriter& page, const RouteLeg& leg) {
    // A leg without a fix has no path, name or distance to show, but its constraints are still
    // written below.
    if (leg.HasFix()) {
        page.Line(L1, " " + PathText(leg), leg.name);
        // The same flag adds HDG to the course, so that ending and a distance never stand
        // together.
        if (!leg.conditional) {
            const double distanceNm = GreatCircleDistanceNm(BestKnownPosition(), leg.fix);
            page.Right(LabelRowOf(L1), Small(Format("%.1fNM", distanceNm)), 14);
        }
        if (leg.kind == LegKind::ApproachEnd) ShowGlidePath(page);
    }
    // A flight level takes the digits of the altitude, FL50 and not FL050, as on the DES page.
    ShowLegConstraints(page, leg, CduSize::Small, LevelDigits::OfAltitude);
}

CduText RnpText(const char* ending) { return SmallIf(!g_RnpEntered, Format("%.2f%s", g_Rnp, ending)); }

CduText VerticalRnpText(const char* ending) {
    return SmallIf(!g_VerticalRnpEntered, Format("%.0f%s", g_VerticalRnp, ending));
}

void ShowPerformanceScaleLines(const PageWriter& page) {
    const CduText anp = Small(Format("%.0fFT", std::min(g_VerticalAnp, 999.0)));
    page.Line(R2, "VERT RNP/ANP", VerticalRnpText("") + "/" + Padded(5, anp));
    page.Label(L6, " RNP--APPROACH--VERT RNP");
    page.Right(DataRowOf(L6), RnpText("NM"), 5);
    page.Data(R6, VerticalRnpText("FT"));
}

} // namespace

void BuildRnpProgress(const PageWriter& page) {
    page.Title("RNP PROGRESS", 4);
    ShowProgressPageNumber(page);
    if (const RouteLeg* const leg = g_ActiveRoute.First()) ShowActiveLeg(page, *leg);

    page.Line(L2, " RNP/ACTUAL", Padded(6, RnpText("/")));
    // The actual value is written separately behind the slash, so without a valid position only
    // the required value remains.
    if (IsValidPosition(g_PresentPosition)) page.Left(DataRowOf(L2), Small(Format("%.2fNM", g_Anp)), 6);
    page.Label(L3, " XTK ERROR");
    // Beyond the limit the field stays empty here, where CrossTrackText alone would show the limit
    // itself.
    if (std::abs(g_CrossTrackDeviation) <= kLargestCrossTrackNm) page.Data(L3, CrossTrackText());
    page.Line(R3, "VERT DEV", VerticalDeviationText());
    if (g_Options.nps) ShowPerformanceScaleLines(page);
}
