/*
 * Handles the line select keys of the position pages: known positions are copied to the
 * scratchpad, and typed ones are given to the inertial units. The two steps fit together, since a
 * position copied by one key can then be entered with R4 of the init page. What an IRS accepts
 * depends on its state: a position while it aligns, a heading in Attitude. The reference airport
 * is kept here too; it offers its position on the ground and its ident as the origin of a route
 * without one.
 */
#include <algorithm>

#include "cdu/entries.h"
#include "cdu/position_text.h"
#include "cdu/tables/preflight_pages.h"
#include "common/numeric.h"
#include "nav/geodesy.h"
#include "outputs/fmc_messages.h"
#include "state/core/aircraft_position.h"
#include "state/nav/database.h"
#include "state/pages/flight_ident.h"
#include "state/perf/rnp.h"
#include "state/route/airports.h"
#include "state/route/route_status.h"
#include "state/sim/flight.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"
#include "systems/adiru_faults.h"
#include "systems/irs/alignment.h"

using enum CduKey;

namespace {

constexpr std::size_t kAirportIdentLength = 4;
constexpr int kRecheckAlignmentTicks = 3;
constexpr int kHeadingShownTicks = Seconds(2);

void CopyPosition(const LineSelect& select, LatLon position) {
    // Typed text is not overwritten, and an invalid position copies nothing, so callers can pass
    // kNoPosition for a source that has none.
    if (!select.IsEmpty() || !IsValidPosition(position)) return;
    select.CopyToScratchpad(CompactLatLonText(FormatLatLonSpaced(position)));
}

void CopyIrsPosition(const LineSelect& select, Side irs) {
    // Outside Nav the key does nothing, even if the unit still holds a position.
    if (g_IrsState[irs] == IrsState::Nav) CopyPosition(select, g_IrsPosition[irs]);
}

void EnterRefAirport(const LineSelect& select) {
    if (select.IsEmpty()) return;
    if (select.TakeDelete()) {
        // Ident and position are cleared together, because R2 takes a non-empty ident as the sign
        // that the position can be used.
        g_RefAirportIdent.clear();
        g_RefAirportPosition = kNoPosition;
        return;
    }
    const std::string ident = select.Entry();
    const AirportRecord* airport = ident.size() <= kAirportIdentLength ? g_AirportDatabase.Find(ident) : nullptr;
    // Four characters without a match are reported as not in the database; any other length
    // without one is an invalid entry.
    if (!airport) return select.Reject(ident.size() == kAirportIdentLength ? kNotInDatabase : kInvalidEntry);
    g_RefAirportIdent = ident;
    g_RefAirportPosition = airport->position;
    select.Accept();
}

bool TakesPosition(IrsState state) { return !IsOneOf(state, IrsState::Off, IrsState::Nav, IrsState::Attitude); }

// The first position lets the alignment go on. One entered later, or after the alignment time, is judged at once.
void GiveIrsPosition(Side irs, LatLon position) {
    // Kept for the check at the end, since the next line overwrites it.
    const LatLon before = g_IrsPosition[irs];
    g_IrsPosition[irs] = position;
    // The error is the distance and course from the aircraft's true position to the entered one.
    g_IrsPositionError[irs] = GreatCircleDistanceNm(g_AircraftPosition, position);
    g_IrsPositionErrorCourse[irs] = InitialCourse(g_AircraftPosition, position);

    IrsState& state = g_IrsState[irs];
    if (state == IrsState::Aligning) {
        state = IrsState::AligningWithPosition;
    } else if (IsOneOf(state, IrsState::Realigning, IrsState::RealigningWithPosition)) {
        state = IrsState::RealigningWithPosition;
    } else if (NearTruePosition(position)) {
        // Reached when a unit in AligningWithPosition gets a second position: near the true one,
        // it goes straight to Nav.
        state = IrsState::Nav;
    } else {
        PostBiteFault(irs, AdiruFault::AlignFault);
        // The countdown restarts only if the earlier position was off as well; after a near one it
        // is left as it is.
        if (!NearTruePosition(before)) g_IrsAlignCountdown[irs].Start(kRecheckAlignmentTicks);
    }
}

void SetIrsPosition(const LineSelect& select) {
    // With no unit waiting, the entry is neither taken nor rejected.
    if (std::ranges::none_of(g_IrsState, TakesPosition)) return;
    const auto position = select.Take(ParsePosition(select.Entry()));
    if (!position) return;
    for (Side irs : kSides) {
        // The state is checked per unit, so one entry serves both sides if both wait and leaves a
        // unit already in Nav untouched.
        if (TakesPosition(g_IrsState[irs])) GiveIrsPosition(irs, *position);
    }
}

void SetIrsHeading(const LineSelect& select) {
    if (!AnyIrsIn(IrsState::Attitude)) return;
    const auto heading = select.Take(ParseDirectionDeg(select.Entry()));
    if (!heading) return;
    g_IrsEnteredHeading = Wrap360(*heading);
    // An entry of 95 against a magnetic heading of 90 gives an offset of 5. The offset is common
    // to the units, while the acknowledgement below is timed for each one in Attitude.
    g_IrsHeadingOffset = g_IrsEnteredHeading - MagneticHeadingDeg();
    for (Side irs : kSides) {
        if (g_IrsState[irs] == IrsState::Attitude) g_IrsHeadingEntryAck[irs].Start(kHeadingShownTicks);
    }
}

// The reference airport comes along in the scratchpad, ready to be the origin.
void OpenRoute(const LineSelect& select) {
    if (!g_RefAirportIdent.empty() && g_RouteOrigin[ShownRouteCopy()].empty()) {
        // An old entry error is deleted before the copy, so that it does not stand over the ident.
        if (TopMessageClass(select.cdu) == MessageClass::EntryError) DeleteEntryErrors();
        select.CopyToScratchpad(g_RefAirportIdent);
    }
    select.Show(RtePage::Airports);
}

} // namespace

// The flag tells a crew value from the initial one, so typing the initial number still counts as
// entered.
void EnterRnp(const LineSelect& select) {
    if (select.TakeDelete()) {
        g_Rnp = kInitialRnpNm;
        g_RnpEntered = false;
    } else if (const auto rnpNm = select.Take(ParseRnpNm(select.Entry()))) {
        g_Rnp = *rnpNm;
        g_RnpEntered = true;
    }
}

void OnPosInitKey(const LineSelect& select) {
    switch (select.key) {
        case L2: return EnterRefAirport(select);
        case L6: return select.Show(InitRefPage::Index);
        case R1: return CopyPosition(select, g_LastPosition);
        case R2:
            // In flight, or without a reference airport, kNoPosition makes CopyPosition do
            // nothing.
            return CopyPosition(select, OnGround() && !g_RefAirportIdent.empty() ? g_RefAirportPosition : kNoPosition);
        case R4: return SetIrsPosition(select);
        case R5: return SetIrsHeading(select);
        case R6: return OpenRoute(select);
        default: return;
    }
}

void OnPosRefKey(const LineSelect& select) {
    switch (select.key) {
        case L1: return CopyPosition(select, g_PresentPosition);
        case L2: return CopyIrsPosition(select, Side::Left);
        case L3: return CopyIrsPosition(select, Side::Right);
        case L4: return CopyPosition(select, g_GpsReceiverPosition[Side::Left]);
        case L5: return CopyPosition(select, g_GpsReceiverPosition[Side::Right]);
        case L6: return CopyPosition(select, g_RadioPosition);
        default: return;
    }
}

void OnPosShiftKey(const LineSelect& select) {
    if (select.key == L4) EnterRnp(select);
    if (select.key == L6) select.Show(InitRefPage::Index);
    if (select.key == R5) select.Show(InitRefPage::NavStatus);
}
