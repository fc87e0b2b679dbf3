/*
 * Answers the keys of two pages: one tunes the left and right radios by hand or gives them back to
 * automatic tuning, the other inhibits stations and switches position update sources on and off.
 * Each key handler picks a radio or slot and passes it down, so one helper serves both sides. Hand
 * tuning and the return to automatic tuning leave g_NavAutoTune and g_NavManualMark opposite to
 * each other, and that must stay so.
 */
#include <algorithm>

#include "cdu/entries.h"
#include "cdu/lsk/select_desired_wpt.h"
#include "cdu/tables/flight_pages.h"
#include "fmc/perf/radio_tuning.h"
#include "fmc/route/names.h"
#include "nav/geodesy.h"
#include "outputs/key_events.h"
#include "state/nav/database.h"
#include "state/pages/nav_options.h"
#include "state/perf/nav_tuning.h"
#include "state/route/pending_entry.h"
#include "state/systems/position.h"

using enum CduKey;

namespace {

constexpr std::size_t kLongestNavaidIdent = 4;

// Nothing is sent or flagged unless the frequency converts. The course event goes out only when a
// course was typed with it.
void TuneByHand(const LineSelect& select, Side radio, std::string_view frequency,
                std::optional<int> courseDeg = std::nullopt) {
    const std::optional<int> bcd = select.Take(NavBcd(frequency));
    if (!bcd) return;
    g_NavTunedByFmc[radio] = true;
    SendKeyEvent(kNavSetEvent[radio], *bcd);
    if (courseDeg) SendKeyEvent(kNavCourseSetEvent[radio], *courseDeg);
    g_NavAutoTune[radio] = false;
    g_NavManualMark[radio] = true;
}

void ResumeAutoTuning(const LineSelect& select, Side radio) {
    g_NavManualMark[radio] = false;
    g_NavAutoTune[radio] = g_NavRetuneRequest[radio] = true;
    select.Accept();
}

// Navaid identifiers repeat around the world, so the one nearest to the present position wins. The
// starting 20000 lies beyond the longest great-circle distance on Earth, about 10800 NM, so the
// first VOR found always replaces it.
const NavaidRecord* NearestVor(std::string_view ident) {
    double nearestNm = 20000;
    const NavaidRecord* nearest = nullptr;
    for (const NavaidRecord* navaid : g_NavaidDatabase.FindAll(ident)) {
        const double distanceNm = GreatCircleDistanceNm(g_PresentPosition, navaid->position);
        if (!navaid->type.starts_with("VOR") || distanceNm >= nearestNm) continue;
        nearestNm = distanceNm;
        nearest = navaid;
    }
    return nearest;
}

// "113.45", "113.4/095" or the identifier of a VOR.
void EnterStation(const LineSelect& select, Side radio) {
    const std::string entry = select.Entry();
    if (select.IsEmpty()) return;
    if (select.IsDelete()) return ResumeAutoTuning(select, radio);
    // A well-formed figure that NavBcd refuses falls through: one with decimals is then too long
    // for an identifier, and one of three digits is looked up as an identifier.
    if (HasForm(entry, "1dd|1dd.d|1dd.dd") && NavBcd(entry)) return TuneByHand(select, radio, entry);

    if (HasForm(entry, "1dd.d/ddd|1dd.dd/ddd")) {
        const auto [frequency, course] = SplitAtSlash(entry, Side::Left);
        const std::optional<int> courseDeg = ParseDirectionDeg(course);
        // A bad course refuses the whole entry, before the radio is touched.
        return courseDeg ? TuneByHand(select, radio, frequency, courseDeg) : select.Reject();
    }
    if (entry.size() > kLongestNavaidIdent) return select.Reject();
    if (const NavaidRecord* const vor = NearestVor(entry)) return TuneByHand(select, radio, vor->frequency);
    select.Reject(std::ranges::any_of(entry, IsLetter) ? kNotInDatabase : kInvalidEntry);
}

// SelectPurpose::NavInhibit is the same for the four slots. When TakePlace leaves the selection
// page showing instead of returning a station, the slot index is therefore kept in
// g_PendingEntry.line.
void EnterInhibitedStation(const LineSelect& select, NavInhibitSlot slot) {
    if (select.IsEmpty()) return;
    if (select.TakeDelete()) {
        g_NavInhibit[slot] = {};
    } else if (const CandidateEntry* station = TakePlace(select, SearchType::Navaids, SelectPurpose::NavInhibit)) {
        InhibitStation(slot, *station);
    } else if (ShownPage(select.cdu) == InitRefPage::SelectDesiredWpt) {
        g_PendingEntry.line = Index(slot);
    }
}

void Toggle(bool& on) { on = !on; }

} // namespace

void OnNavStatusKey(const LineSelect& select) {
    switch (select.key) {
        case L1: return EnterStation(select, Side::Left);
        case R1: return EnterStation(select, Side::Right);
        case L6: return select.Show(InitRefPage::Index);
        case R6: return select.Show(InitRefPage::PosShift);
        default: return;
    }
}

void OnNavOptionsKey(const LineSelect& select) {
    switch (select.key) {
        case L1: return EnterInhibitedStation(select, NavInhibitSlot::DmeLeft);
        case R1: return EnterInhibitedStation(select, NavInhibitSlot::DmeRight);
        case L2: return EnterInhibitedStation(select, NavInhibitSlot::VorLeft);
        case R2: return EnterInhibitedStation(select, NavInhibitSlot::VorRight);
        case L3: return Toggle(g_DmeUpdate);
        case L4: return Toggle(g_VorUpdate);
        case R3: return Toggle(g_GpsUpdate);
        case L6: return select.Show(InitRefPage::Index);
        default: return;
    }
}
