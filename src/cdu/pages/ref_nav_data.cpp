/*
 * Draws REF NAV DATA for one CDU from that CDU's own entry in g_RefNavData. The kind of the place
 * steers everything: with None all three ident lines are offered, and with any other kind the
 * position appears together with the lines that belong to that kind.
 */
#include "state/pages/ref_nav_data.h"

#include <cmath>

#include "cdu/fields.h"
#include "cdu/line_keys.h"
#include "cdu/tables/route_pages.h"
#include "common/text.h"

using enum CduKey;

namespace {

CduText IdentOrDashes(const std::string& ident, int dashes) { return ident.empty() ? Dashes(dashes) : ident; }

void WriteIdentifiers(const PageWriter& page, const RefNavData& place) {
    using enum RefNavKind;
    if (IsOneOf(place.kind, None, Waypoint)) page.Line(L1, " WPT IDENT", IdentOrDashes(place.waypointIdent, 5));
    if (IsOneOf(place.kind, None, Airport)) page.Line(L2, " AIRPORT IDENT", IdentOrDashes(place.airportIdent, 4));
    if (IsOneOf(place.kind, None, Navaid)) page.Line(R1, "NAVAID IDENT", IdentOrDashes(place.navaidIdent, 4));
}

void WritePosition(const PageWriter& page, const RefNavData& place) {
    page.Line(L3, " LATITUDE", LatitudeText(place.position));
    page.Line(R3, "LONGITUDE", LongitudeText(place.position));
    // A positive variation is west: 3.6 gives "W  4" and -12 gives "E 12", each with a degree
    // sign. The letter carries the sign, so the figure is absolute.
    page.Line(L5, " MAG VAR", Format("%c%3.0f", place.magVar >= 0 ? 'W' : 'E', std::abs(place.magVar)) + DegreeSign());
}

void WriteAirport(const PageWriter& page, const RefNavData& airport) {
    const bool hasRunway = !airport.runwayIdent.empty();
    // L1 is free for the runway because WriteIdentifiers uses it only for None and Waypoint.
    page.Line(L1, " RUNWAY IDENT", hasRunway ? "RW" + airport.runwayIdent : Dashes(5));
    page.Line(R4, "ELEVATION", std::to_string(airport.elevationFt) + Small("FT"));
    // Without a runway the airport still has its elevation, but no length.
    if (!hasRunway) return;
    // The width of four leaves a blank after "FT" for short runways: 1000 ft gives " 305M", while
    // 10000 ft fills it with "3048M".
    const CduText metres = Format("%4.0f", airport.runwayLengthFt * kMetresPerFoot) + Small("M");
    page.Line(R5, "LENGTH", std::to_string(airport.runwayLengthFt) + Small("FT") + metres);
}

} // namespace

void BuildRefNavData(const PageWriter& page) {
    const RefNavData& place = g_RefNavData[page.cdu];
    page.Title("REF NAV DATA", 3);
    WriteIdentifiers(page, place);
    if (place.kind != RefNavKind::None) WritePosition(page, place);
    if (place.kind == RefNavKind::Navaid) page.Line(L4, " FREQ", place.frequency);
    if (place.kind == RefNavKind::Airport) WriteAirport(page, place);

    page.Left(LabelRowOf(L6), Dashes(12));
    page.Data(L6, "<INDEX");
    page.Data(R6, "NAV OPTIONS>");
}
