/*
 * Edits the holding pattern shown on the hold page and answers its prompts. The key handler picks
 * a reader for the line, and EditHold begins a route edit, finds the hold's leg and lets the
 * reader parse the text and store it in the leg. A reader returns false before it has changed
 * anything, so the refusal can be left to EditHold. Radial, quadrant and inbound course depend on
 * each other, as do leg time and leg distance, and the readers keep them in step.
 */
#include "cdu/pages/hold.h"

#include <algorithm>
#include <array>

#include "cdu/entries.h"
#include "cdu/route_entry.h"
#include "cdu/tables/route_pages.h"
#include "common/numeric.h"
#include "common/text.h"
#include "fmc/route/constraints.h"
#include "fmc/route/editing.h"
#include "fmc/route/hold_legs.h"
#include "fmc/route/modification.h"
#include "fmc/route/names.h"
#include "nav/air_data.h"
#include "state/route/pending_entry.h"
#include "state/sim/flight.h"

using enum CduKey;

namespace {

// Room for a two-letter quadrant, a slash and three digits, as in "NW/315".
constexpr std::size_t kLongestRadialEntry = 6;
constexpr std::array<std::string_view, 8> kQuadrants{"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

void SetRadial(HoldRecord& hold, int radial) {
    hold.radial = Wrap360(radial);
    // Each name covers 45 degrees centred on its direction. Radial 40 gives 0.89, rounded to 1,
    // "NE"; radial 350 gives 7.78, rounded to 8, which the remainder folds back to 0, "N".
    hold.quadrant = kQuadrants[RoundToInt(hold.radial / 360 * kQuadrants.size()) % kQuadrants.size()];
}

// These six are false for an entry that they cannot take.

// The quadrant follows from the radial, whichever one was typed.
bool ReadRadial(RouteLeg& leg, std::string_view entry) {
    // A typed quadrant has to be one of the eight names but is not compared with the radial:
    // "S/040" stores NE, with an inbound course of 220.
    const auto [quadrant, figure] = SplitAtSlash(entry, Side::Left);
    const auto radial = ParseDirectionDeg(figure);
    if (!radial || (!quadrant.empty() && std::ranges::count(kQuadrants, quadrant) == 0)) return false;
    SetRadial(*leg.hold, *radial);
    leg.hold->inboundCourse = Wrap360(*radial + 180);
    return true;
}

// "L" or "/R" alone changes the turn and leaves the course. "090/L" sets course 090 and a left
// turn, and a hold that has a quadrant also gets radial 270 and "W". One without a quadrant keeps
// its radial as it is.
bool ReadInboundCourse(RouteLeg& leg, std::string_view entry) {
    HoldRecord& hold = *leg.hold;
    if (const auto course = ParseInteger(entry, "ddd|ddd/L|ddd/R", {0, 360})) {
        hold.inboundCourse = Wrap360(*course);
        if (!hold.quadrant.empty()) SetRadial(hold, *course + 180);
    } else if (!HasForm(entry, "L|R|/L|/R")) {
        return false;
    }
    if (entry.ends_with('L')) hold.turnDirection = TurnDirection::Left;
    if (entry.ends_with('R')) hold.turnDirection = TurnDirection::Right;
    return true;
}

bool ReadLegTime(RouteLeg& leg, std::string_view entry) {
    const auto minutes = ParseNumber(entry, "d|d.d");
    if (!minutes) return false;
    leg.hold->legTime = *minutes;
    // Time and distance exclude each other, so storing one clears the other. The length is worked
    // out from the present airspeed, after the new time is in the hold that is passed on.
    leg.hold->legDistance = kNoValue;
    leg.hold->legLength = DistanceInLegTimeNm(*leg.hold, CasToTas(AirspeedKt(), AmbientAir()));
    return true;
}

bool ReadLegDistance(RouteLeg& leg, std::string_view entry) {
    const auto distanceNm = ParseNumber(entry, "d|dd|d.d|dd.d");
    if (!distanceNm) return false;
    leg.hold->legDistance = *distanceNm;
    leg.hold->legTime = kNoValue;
    return true;
}

bool ReadEfcTime(RouteLeg& leg, std::string_view entry) {
    const auto time = ParseTimeOfDay(entry, "dddd");
    // The form guarantees four digits, so the last two are the minutes: "1275" is refused for its
    // 75.
    if (!time || LeadingInt(entry.substr(2)) >= 60) return false;
    leg.hold->efcTime = *time;
    return true;
}

bool ReadConstraints(RouteLeg& leg, std::string_view entry) {
    return SetConstraints(leg, entry, CruiseCeiling::Always);
}

// The guard is created before BeginRouteEdit so that its erase rule covers a modification begun
// there. The leg is looked up after the edit has begun, so that the reader writes to the copy then
// shown. A refusal calls neither Accept nor Keep and leaves the rest to the guard.
void EditHold(const LineSelect& select, bool (*read)(RouteLeg&, std::string_view), std::string_view refusal) {
    if (select.IsEmpty()) return;
    RouteEntryGuard guard(select, EraseRule::WhatTheEntryBegan);
    BeginRouteEdit(select.cdu);
    RouteLeg* leg = ShownHoldLeg(select.cdu);
    // A hold gone from under the page refuses nothing, so the modification just begun stays for EXEC or ERASE.
    if (!leg) return guard.Keep();
    read(*leg, select.Entry()) ? guard.Accept() : select.Reject(refusal);
}

void DeleteHoldConstraints(Side cdu) {
    BeginRouteEdit(cdu);
    if (RouteLeg* leg = ShownHoldLeg(cdu)) DeleteConstraints(*leg);
}

// The armed state is part of the modification, so disarming needs a route edit just as arming
// does.
void ArmExit(Side cdu, bool armed) {
    BeginRouteEdit(cdu);
    g_HoldExitArmed.mod = armed;
}

void OnPrompt(const LineSelect& select) {
    if (select.Offers("<ERASE")) return ExecuteOrEraseModification(ModEnd::Erase);
    if (select.Offers("EXIT HOLD>")) return ArmExit(select.cdu, true);
    if (select.Offers("EXIT ARMED>")) return ArmExit(select.cdu, false);
    if (select.Offers("<NEXT HOLD")) {
        // The mode set here makes 6L on the legs page read a hold fix instead of an RNP.
        g_HoldAtMode = true;
        g_HoldAtPending = false;
        select.Show(LegsPage::Legs);
    }
}

} // namespace

void OnHoldKey(const LineSelect& select) {
    // DELETE is answered at 1R. At 3L, 4L, 5L and 3R it goes to the reader like other text, and
    // this words the refusal to match.
    const char* refusal = select.IsDelete() ? kInvalidDelete : kInvalidEntry;
    switch (select.key) {
        case L2:
            // Too long to be a radial at all: refused before any modification is begun, hold or no hold.
            if (select.Entry().size() > kLongestRadialEntry) return select.Reject();
            return EditHold(select, ReadRadial, "INVALID QUAD");
        case L3: return EditHold(select, ReadInboundCourse, refusal);
        case L4: return EditHold(select, ReadLegTime, refusal);
        case L5: return EditHold(select, ReadLegDistance, refusal);
        case R1:
            return select.IsDelete() ? DeleteHoldConstraints(select.cdu) : EditHold(select, ReadConstraints, refusal);
        case R3: return EditHold(select, ReadEfcTime, refusal);
        case L6:
        case R6: return OnPrompt(select);
        default: return;
    }
}
