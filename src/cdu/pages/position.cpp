/*
 * Draws the three position pages, POS INIT, POS REF and POS SHIFT, from the IRS, GPS, radio and
 * FMC position globals. Each Build function writes its title and hands single lines or groups of
 * lines to the helpers, which read the state and write only to the page they are given. On POS REF
 * and POS SHIFT a position that is not valid keeps its label but gets no figures. The IRS mode
 * decides much of what appears: entry boxes, a blank line or a ground speed.
 */
#include <algorithm>

#include "cdu/fields.h"
#include "cdu/tables/preflight_pages.h"
#include "common/text.h"
#include "state/pages/flight_ident.h"
#include "state/perf/rnp.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

using enum CduKey;

namespace {

// The pages form one set, hence the fixed total of 3. A page added to the set has to raise it
// here.
void WriteTitle(const PageWriter& page, const char* title, int number) {
    page.Title(title, TitleStatus::Inactive);
    page.PageNumber(number, 3, kInsetPageNumberColumn);
}

// Empty text lets a caller write its label in any case, without testing the position first.
CduText PositionOrBlank(LatLon position) {
    return IsValidPosition(position) ? SpacedPositionText(position) : CduText();
}

// Both labels stay up in flight, but their data is written on the ground only. Without an ident
// the left side has dashes and no position is written.
void WriteRefAirport(const PageWriter& page) {
    page.Label(L2, " REF AIRPORT");
    page.Label(L3, " GATE");
    if (!OnGround()) return;
    page.Data(L2, g_RefAirportIdent.empty() ? "----" : g_RefAirportIdent);
    if (!g_RefAirportIdent.empty()) page.Data(R2, SpacedPositionText(g_RefAirportPosition));
    page.Data(L3, "ANY");
}

// The seconds become tenths of a minute by integer division, so they are cut and not rounded:
// 14:05:39 gives "1405.6Z". The month is padded to three characters, which separates it from the
// time.
CduText TimeAndDateText() {
    return Format("%02d%02d.%d", ZuluHour(), ZuluMinute(), ZuluSecond() / kSecondsPerTenthOfMinute) + Small("Z") +
           Format("%3d/%d", g_ZuluMonth, g_ZuluDayOfMonth);
}

void WriteSetIrsPosition(const PageWriter& page) {
    using enum IrsState;
    constexpr char kLabel[] = "SET IRS POS";
    const auto lacksPosition = [](IrsState state) { return IsOneOf(state, Aligning, AwaitingPosition, Realigning); };
    // One unit without a position is enough to ask for an entry, even if the other is already
    // aligning with one. This test has to come before the loop, which would otherwise show that
    // other unit's position.
    if (std::ranges::any_of(g_IrsState, lacksPosition)) {
        return page.Line(R4, kLabel, Boxes("###") + DegreeSign() + Boxes("##.# ####") + DegreeSign() + Boxes("##.#"));
    }
    // The first unit in the order of kSides that is still aligning supplies the position. If none
    // is, the line is not written at all.
    for (Side irs : kSides) {
        if (IsOneOf(g_IrsState[irs], AligningWithPosition, RealigningWithPosition)) {
            return page.Line(R4, kLabel, SpacedPositionText(g_IrsPosition[irs]));
        }
    }
}

// An entered heading shows for a moment only.
void WriteSetIrsHeading(const PageWriter& page) {
    if (!AnyIrsIn(IrsState::Attitude)) return;
    // A running countdown of any unit shows the heading. Once the last has ended the dashes
    // return, whatever g_IrsEnteredHeading still holds.
    const bool shown =
        std::ranges::any_of(g_IrsHeadingEntryAck, &Countdown::Running) && g_IrsEnteredHeading != kNoHeading;
    page.Line(R5, " SET IRS HDG", shown ? CourseText(g_IrsEnteredHeading) : "---" + DegreeSign());
}

// The ground speed goes on the right of the same line, and only beside a valid position.
void WritePositionLine(const PageWriter& page, CduKey key, const char* label, LatLon position,
                       bool withGroundSpeed = false) {
    page.Line(key, label, PositionOrBlank(position));
    if (withGroundSpeed && IsValidPosition(position)) {
        page.Data(RightKey(LineOf(key)), Format("%.0f", GroundSpeedKt()) + Small("KT"));
    }
}

// A unit that is off is given kNoPosition, so that a position left in g_IrsPosition is not drawn.
// The ground speed needs Nav mode.
void WriteIrsPosition(const PageWriter& page, CduKey key, const char* label, Side irs) {
    const LatLon position = g_IrsState[irs] == IrsState::Off ? kNoPosition : g_IrsPosition[irs];
    WritePositionLine(page, key, label, position, g_IrsState[irs] == IrsState::Nav);
}

// The position is there only to tell whether the shift may be shown. The page prints the bearing
// and the distance.
struct Shift {
    LatLon position;
    double bearingDeg;
    double distanceNm;
};

// Position and sensor have to belong together: the one decides whether the line appears, the other
// selects the figures on it.
Shift ShiftOf(PositionSensor sensor, LatLon position) {
    return {position, g_PositionSensorBearing[sensor], g_PositionSensorDistance[sensor]};
}

void WriteShift(const PageWriter& page, CduKey key, const char* label, const Shift& shift) {
    // On the right side the tenth is dropped above this limit: 9.5 prints as "9.5", 9.6 as "10". A
    // limit of 10 would let 9.97 print as "10.0", one character wider. The left side keeps its
    // tenth at any distance.
    constexpr double kWithTenthUpToNm = 9.5;
    page.Label(key, label);
    if (OnGround() || !IsValidPosition(shift.position)) return;
    const int row = DataRowOf(key);
    const CduText bearing = CourseText(shift.bearingDeg) + "/";
    if (IsLeftKey(key)) {
        page.Left(row, "<" + bearing);
        page.Right(row, Format("%.1f", shift.distanceNm) + Small("NM"), 10);
    } else {
        page.Left(row, bearing, 13);
        page.Right(row,
                   Format("%.*f", shift.distanceNm <= kWithTenthUpToNm ? 1 : 0, shift.distanceNm) + Small("NM") + ">");
    }
}

// An RNP that was not entered is small. The actual figure follows only while the present position
// is valid; otherwise the text ends at the slash, as in "0.30/".
CduText RnpAndActualText() {
    const CduText required = Padded(6, SmallIf(!g_RnpEntered, Format("%.2f/", g_Rnp)));
    return IsValidPosition(g_PresentPosition) ? required + Small(Format("%.2fNM", g_Anp)) : required;
}

} // namespace

void BuildPosInit(const PageWriter& page) {
    WriteTitle(page, "POS INIT", 1);
    page.Line(R1, "LAST POS", PositionOrBlank(g_LastPosition));
    WriteRefAirport(page);
    page.Line(L5, "GMT-MON/DY", TimeAndDateText());
    WriteSetIrsPosition(page);
    WriteSetIrsHeading(page);
    page.Separator();
    page.Data(L6, "<INDEX");
    page.Data(R6, "ROUTE>");
}

void BuildPosRef(const PageWriter& page) {
    WriteTitle(page, "POS REF", 2);
    page.Label(R1, "GS");
    WritePositionLine(page, L1, " FMC POS", g_PresentPosition, AnyIrsInNav());
    WriteIrsPosition(page, L2, " IRS L", Side::Left);
    WriteIrsPosition(page, L3, " IRS R", Side::Right);
    WritePositionLine(page, L4, " GPS L", g_GpsReceiverPosition[Side::Left]);
    WritePositionLine(page, L5, " GPS R", g_GpsReceiverPosition[Side::Right]);
    WritePositionLine(page, L6, " RADIO", g_RadioPosition);
}

void BuildPosShift(const PageWriter& page) {
    WriteTitle(page, "POS SHIFT", 3);
    // Both FMC lines show this one shift, with g_Anp standing where the other lines have a
    // sensor's distance.
    const Shift fmc{g_PresentPosition, g_PresentPositionBearing, g_Anp};
    const Shift gps = ShiftOf(PositionSensor::Gps, g_GpsReceiverPosition[Side::Right]);
    WriteShift(page, L1, " FMC-L", fmc);
    WriteShift(page, R1, " FMC-R", fmc);
    WriteShift(page, L2, " GPS-L", gps);
    WriteShift(page, R2, " GPS-R", gps);
    WriteShift(page, L3, " IRS-L", ShiftOf(PositionSensor::LeftIrs, g_IrsPosition[Side::Left]));
    WriteShift(page, R3, " IRS-R", ShiftOf(PositionSensor::RightIrs, g_IrsPosition[Side::Right]));
    WriteShift(page, R4, " RADIO", ShiftOf(PositionSensor::Radio, g_RadioPosition));
    page.Line(L4, " RNP/ACTUAL", RnpAndActualText());
    page.Separator(LabelRowOf(L5));
    page.Data(R5, "NAV STATUS>");
    page.Data(L6, "<INDEX");
}
