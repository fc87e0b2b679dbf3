/*
 * Draws a FIX INFO page: the fix at 1L, its radial and distance entries from 2L down, and the
 * abeam point at 5L. Everything comes from the record that ShownFixInfo gives for the CDU.
 * Negative figures stand for values that are not there, and WritePrediction simply leaves those
 * out. Radial lines and the abeam point share it, so their predictions line up in the same
 * columns.
 */
#include "cdu/pages/fix_info.h"

#include "cdu/fields.h"
#include "cdu/line_keys.h"
#include "cdu/tables/route_pages.h"
#include "common/text.h"
#include "fmc/route/fix_info.h"
#include "state/autoflight/flight_phase.h"
#include "state/sim/clock.h"

using enum CduKey;

namespace {

constexpr double kFourDigitDistanceNm = 999.5;
constexpr int kSecondsRoundedUpFrom = 27; // these read as five tenths of a minute

// The tenth of a minute gives way to a long distance.
std::string EtaFigure(const FixInfoRadial& line) {
    // The record holds the time still to go in seconds, so the present time is added. Whole days
    // are dropped first, as only the time of day is shown.
    const int arrival = ZuluSecondsOfDay() + line.eta % kSecondsPerDay;
    if (line.distanceToGo < kFourDigitDistanceNm) return TimeFigure(arrival, TimeFormat::Tenths);
    // Adding 60 - 27 = 33 seconds carries 12:34:27 to 12:35:00, but 12:34:26 only to 12:34:59. The
    // remainder brings a time past midnight back into the day.
    return TimeFigure((arrival + 60 - kSecondsRoundedUpFrom) % kSecondsPerDay, TimeFormat::Minutes);
}

void WritePrediction(const PageWriter& page, CduKey key, const FixInfoRadial& line) {
    const int row = DataRowOf(key);
    // Zero is a valid time and distance, at the point itself, while an altitude of zero counts as
    // none.
    if (line.eta >= 0) page.Left(row, EtaFigure(line), 8);
    if (line.distanceToGo >= 0) page.Right(row, Format("%.0f", line.distanceToGo), 17);
    if (line.altitude > 0) page.Right(row, Small(RouteAltitudeText(line.altitude, InDescentPhase())));
}

void WriteRadialLine(const PageWriter& page, CduKey key, const FixInfoRadial& line) {
    // Large type marks what was entered, small type what was worked out, for the radial and the
    // distance separately.
    const CduText radial = line.radial < 0 ? Dashes(3) : SmallIf(!line.radialEntered, Format("%03.0f", line.radial));
    const CduText distance =
        line.distance < 0 ? Dashes(3) : SmallIf(!line.distanceEntered, Format("%.0f", line.distance));
    page.Data(key, radial + "/" + distance);
    WritePrediction(page, key, line);
}

std::string RadialAndDistance(double radial, double distanceNm) { return Format("%03.0f/%.0f", radial, distanceNm); }

void WriteAbeamLine(const PageWriter& page, const FixInfoRecord& fix) {
    if (!fix.abeamShown) return page.Data(L5, "<ABM");
    page.Label(L5, " ABEAM");
    // The heading stays, so the page shows that the abeam point was asked for although there is no
    // result.
    if (fix.abeam.radial == kNoValue || fix.abeam.distance == kNoValue) return;
    page.Data(L5, RadialAndDistance(fix.abeam.radial, fix.abeam.distance));
    WritePrediction(page, L5, fix.abeam);
}

} // namespace

void BuildFixInfo(const PageWriter& page) {
    page.Title("FIX INFO", 6);
    page.PageNumber(g_FixPageNumber[page.cdu], std::ssize(FixInfoPages()), 22);
    page.Label(L1, " FIX  RAD/DIS FR");
    page.Label(L2, "RAD/ DIS ETA   DTG   ALT");

    const FixInfoRecord& fix = ShownFixInfo(page.cdu);
    // Without a fix there is nothing to measure from, so the boxes are all that follows the
    // headings.
    if (fix.fixName.empty()) return page.Data(L1, Boxes("#####"));

    page.Data(L1, fix.fixLabel);
    if (fix.bearingFromFix >= 0 && fix.distanceFromFix >= 0) {
        page.Left(DataRowOf(L1), RadialAndDistance(fix.bearingFromFix, fix.distanceFromFix), 8);
    }
    // There is room for three entries, 2L to 4L, since 5L belongs to the abeam point.
    for (int i = 0; i < std::ssize(fix.entries); ++i) WriteRadialLine(page, LeftKey(LineOf(L2) + i), fix.entries[i]);
    WriteAbeamLine(page, fix);
}
