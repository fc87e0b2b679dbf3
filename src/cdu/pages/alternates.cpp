/*
 * Draws the list of alternates and the detail page for the one a CDU has picked. Both builders
 * start with WriteFrame, which takes the title and the 6R prompt from g_NearestAirportsShown, so
 * that one flag turns both pages between the two sets of airports. The figures come from the
 * AlternateEntry records, and a distance, time or fuel of zero or less is left off rather than
 * shown as a zero.
 */
#include "cdu/fields.h"
#include "cdu/pages/chosen_landing.h"
#include "cdu/tables/preflight_pages.h"
#include "common/numeric.h"
#include "common/text.h"
#include "fmc/route/names.h"
#include "state/pages/alternate_pages.h"
#include "state/perf/perf_init.h"
#include "state/sim/flight.h"

using enum CduKey;

namespace {

void WriteFrame(const PageWriter& page, int number) {
    if (g_NearestAirportsShown) {
        page.Title("NEAREST AIRPORTS", 2);
    } else {
        page.Title("ALTERNATE DESTS", 3);
    }
    // The list is page 1 and each shown alternate has a page after it, so four alternates make 5
    // pages.
    page.PageNumber(number, 1 + std::ssize(ShownAlternates()), kInsetPageNumberColumn);
    page.Data(L6, "<INDEX");
    page.Data(R6, g_NearestAirportsShown ? "PREVIOUS>" : "NEAREST ARPTS>");
}

CduText ArrivalText(const AlternateEntry& alternate) {
    if (alternate.timeEnRoute <= 0) return {};
    return EtaText(alternate.timeEnRoute, TimeFormat::Minutes);
}

CduText DistanceToGoText(const AlternateEntry& alternate) {
    return alternate.distanceToGo > 0 ? Small(Format("%.0f", alternate.distanceToGo)) : CduText();
}

void WriteListLine(const PageWriter& page, int line, const AlternateEntry& alternate) {
    if (alternate.ident.empty()) {
        // A line without an airport keeps its dashes and its prompt, and the return skips the
        // figures.
        page.Data(LeftKey(line), "-----");
        return page.Data(RightKey(line), ">");
    }
    const int row = DataRowOf(LeftKey(line));
    page.Data(LeftKey(line), alternate.ident);
    page.Left(row, alternate.viaDestination ? "M" : "D", 6);
    page.Right(row, DistanceToGoText(alternate), 11);
    page.Right(row, ArrivalText(alternate), 17);
    // The prompt shares the field with the fuel. Without a fuel figure it is drawn for the nearest
    // airports only.
    if (alternate.fuelAtArrival > 0) {
        page.Data(RightKey(line), WeightText(alternate.fuelAtArrival) + ">");
    } else if (g_NearestAirportsShown) {
        page.Data(RightKey(line), ">");
    }
}

void WriteDiversion(const PageWriter& page, const AlternateEntry& alternate) {
    page.Data(L1, alternate.ident);
    page.Left(DataRowOf(L1), alternate.viaDestination ? "MISAPP" : "DIRECT", 7);
    page.Data(L2, Padded(4, DistanceToGoText(alternate)));
    page.Data(L3, ArrivalText(alternate));
    if (alternate.fuelAtArrival > 0) page.Data(L4, Padded(5, WeightText(alternate.fuelAtArrival)));
    // Offers the routing that is not in use: an entry flown via the destination reads MISAPP above
    // and gets <DIRECT-TO here.
    page.Data(L5, alternate.viaDestination ? "<DIRECT-TO" : "<MISSED APP");
    if (!alternate.viaDestination) return;
    if (const auto landing = ActiveLanding()) page.Label(R3, landing->airport + "-" + alternate.ident);
    page.Data(R3, Small(Format("%.0f", alternate.distanceBeyondDestination)));
}

} // namespace

void BuildAlternateDests(const PageWriter& page) {
    WriteFrame(page, 1);
    page.Label(L1, "ALTN VIA DTG  ETA  FUEL");
    // The loop has no limit of its own, so the list must fit the five lines above the 6L prompt.
    for (int line = 0; line < std::ssize(ShownAlternates()); ++line) WriteListLine(page, line, ShownAlternates()[line]);
}

void BuildAlternateDetail(const PageWriter& page) {
    // The list takes page 1, so a detail value of 1 is page 2.
    WriteFrame(page, g_AlternateDetail[page.cdu] + 1);
    page.Label(L1, " ALTN   VIA");
    page.Label(L2, " DTG");
    page.Label(L3, " ETA");
    page.Label(L4, " FUEL");
    if (const AlternateEntry& alternate = ShownAlternate(page.cdu); !alternate.ident.empty())
        WriteDiversion(page, alternate);

    const int tripFt = g_CruiseAltitude.active;
    page.Line(R1, "TRIP ALT", Small(tripFt > 0 ? FormatAltitudeOrFlightLevel(tripFt, Transition::Altitude) : ""));
    // Subtracting the variation turns true into magnetic, and the wrap keeps the result on the
    // compass: 5 true with a variation of 10 gives -5, which becomes 355.
    const double windFromDeg = Wrap360(WindDirectionTrueDeg() - MagneticVariationDeg());
    page.Line(R2, "ACTUAL WIND", Small(CourseText(windFromDeg) + Format("/%3.0f", WindSpeedKt())));
}
