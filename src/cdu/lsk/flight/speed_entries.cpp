/*
 * Reads the speeds and altitudes typed on the performance pages and answers the prompts those
 * pages share. The parsers only return values; the Enter and Answer functions write them into the
 * .mod side of the pairs they are given. The page's own modification comes in as a function
 * pointer, and it is begun only after an entry has been accepted or found usable, so a refused one
 * opens nothing.
 */
#include "cdu/lsk/flight/speed_entries.h"

#include "cdu/entries.h"
#include "cdu/screen.h"
#include "common/text.h"
#include "fmc/perf/reference_speeds.h"
#include "fmc/route/names.h"
#include "outputs/fmc_messages.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/perf_init.h"
#include "state/perf/prediction_run.h"

using enum CduKey;

namespace {

constexpr Limits kTargetCasKt{110, 335};
constexpr Limits kTargetMach{0.25, 0.809};

// An entry is judged against the maximum altitude as the crew reads it, rounding included.
bool IsAbove(int altitudeFt, std::string_view shown) {
    // With "FL351" shown the limit is 35100 ft: 35100 passes and 35200 is above.
    return altitudeFt > (shown.starts_with("FL") ? 100 * LeadingInt(shown.substr(2)) : LeadingInt(shown));
}

bool OffersRestriction(const LineSelect& select) {
    return CduRowText(select.cdu, LabelRowOf(L3)).starts_with(" SPD REST") && !Contains(select.RowText(), "/FLAPS");
}

// Three digits or more, whatever follows them.
std::optional<int> ParseRestrictionSpeedKt(std::string_view text) {
    // Text with digits only is taken whole, because substr accepts npos as a length. "250KT" gives
    // 250 and "25" gives nothing.
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    return digits.size() >= 3 ? ParseInt(digits) : std::nullopt;
}

} // namespace

std::optional<SpeedEntry> ParseTargetSpeed(std::string_view text) {
    const SpeedEntry entry{ParseSpeedKt(text, kTargetCasKt), ParseMach(text, kTargetMach)};
    return entry.casKt || entry.mach ? std::optional(entry) : std::nullopt;
}

// With the CAS on the left, "280/" sets the CAS and keeps the present Mach number. A lone slash is
// sent to the single-value parser, since here it would come back as the present target, unchanged.
std::optional<SpeedEntry> ParseTargetSpeedPair(std::string_view text, Side casSide, const SpeedEntry& present) {
    if (text == "/" || !Contains(text, "/")) return ParseTargetSpeed(text);

    const auto [left, right] = SplitAtSlash(text, Side::Left);
    const std::string& casText = casSide == Side::Left ? left : right;
    const std::string& machText = casSide == Side::Left ? right : left;
    const SpeedEntry entry{casText.empty() ? present.casKt : ParseSpeedKt(casText),
                           machText.empty() ? present.mach : ParseMach(machText)};

    // An absent value is valid only where nothing was typed, which tells an empty side from one
    // that could not be read. A value carried over from the present target has to lie within the
    // limits too.
    const bool casValid = entry.casKt ? kTargetCasKt.Contains(*entry.casKt) : casText.empty();
    const bool machValid = entry.mach ? kTargetMach.Contains(*entry.mach) : machText.empty();
    return casValid && machValid ? std::optional(entry) : std::nullopt;
}

void EnterCruiseAltitude(const LineSelect& select, BeginPageModification begin) {
    const std::optional<int> altitudeFt = ParseAltitudeFt(select.Entry());
    const std::string maximum = FormatAltitudeOrFlightLevel(g_MaxAltitude, Transition::Altitude);
    // A maximum of zero or less switches this check off. An altitude above the maximum gets its
    // own message and never reaches Take.
    if (altitudeFt && g_MaxAltitude > 0 && IsAbove(*altitudeFt, maximum)) {
        return PostFmcMessage(select.cdu, MessageClass::Advisory, "MAX ALT " + maximum);
    }
    if (!select.Take(altitudeFt)) return;

    begin(select.cdu);
    g_CruiseAltitude.mod = *altitudeFt;
    g_CruiseAltitudeEntered = true;
    RequestNewPredictions();
}

void EnterSpeedRestriction(const LineSelect& select, BeginPageModification begin, ActModPair<int>& speedKt,
                           ActModPair<int>& altitudeFt) {
    if (!OffersRestriction(select) || select.IsEmpty()) return;

    const auto [left, right] = SplitAtSlash(select.Entry(), Side::Left);
    // For DELETE both optionals hold kNoValue, which counts as a value: it passes the test below
    // and overwrites speed and altitude. Otherwise a side without a value keeps what .mod has, and
    // the entry is refused only when both are missing.
    const auto speed = select.IsDelete() ? kNoValue : ParseRestrictionSpeedKt(left);
    const auto altitude = select.IsDelete() ? kNoValue : ParseAltitudeFt(right, {.fewestDigits = 3, .maxFt = 45000});
    if (!speed && !altitude) return select.Reject();

    begin(select.cdu);
    speedKt.mod = speed.value_or(speedKt.mod);
    altitudeFt.mod = altitude.value_or(altitudeFt.mod);
    select.Accept();
}

// At most one prompt is answered per press. The maximum rate or angle speed is worked out at that
// moment and stored along with the mode.
void AnswerClimbPrompts(const LineSelect& select, BeginPageModification begin, ActModPair<ClimbSpeedMode>& mode) {
    if (select.key == L4 && select.Offers("<ECON")) {
        begin(select.cdu);
        mode.mod = ClimbSpeedMode::Econ;
    } else if (select.Offers("<MAX RATE")) {
        begin(select.cdu);
        g_MaxRateClimbCas = MaxRateClimbSpeed();
        mode.mod = ClimbSpeedMode::MaxRate;
    } else if (select.Offers("<MAX ANGLE")) {
        begin(select.cdu);
        g_MaxAngleClimbCas = MaxAngleClimbSpeed();
        mode.mod = ClimbSpeedMode::MaxAngle;
    }
}

// The engine-out side is set at once, without a page modification. ERASE ends the modification
// through the function passed in.
void AnswerCommonPrompts(const LineSelect& select, FinishPageModification finish) {
    if (select.Offers("<LT ENG OUT")) g_EngineOutSide = EngineOutSide::Left;
    if (select.Offers("RT ENG OUT>")) g_EngineOutSide = EngineOutSide::Right;
    if (select.Offers("RTA>")) select.Show(ProgPage::Rta);
    if (select.Offers("ERASE>")) finish(ModEnd::Erase);
}
