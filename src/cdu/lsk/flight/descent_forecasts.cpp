/*
 * Answers the line select keys of the descent forecasts page. The left keys L3 to L5 insert or
 * delete a forecast level, and the right keys beside them set the wind of the level on that line.
 * Lines and table entries are matched by LevelAtKey, which relies on the levels in use filling the
 * start of the table. The transition level is written at once, while the other entries go into the
 * descent modification that ERASE> gives up.
 */
#include <algorithm>

#include "cdu/entries.h"
#include "cdu/tables/flight_pages.h"
#include "fmc/perf/page_modifications.h"
#include "fmc/perf/uplinks.h"
#include "fmc/route/names.h"
#include "nav/winds.h"
#include "state/nav/wind.h"
#include "state/perf/descent.h"
#include "state/perf/perf_init.h"

using enum CduKey;

namespace {

constexpr AltitudeRule kTransitionLevelRule{.fewestDigits = 2, .maxFt = 44999, .flIsUnlimited = true};
constexpr AltitudeRule kAntiIceRule{.fewestDigits = 3, .maxFt = 44999, .flIsUnlimited = true};
constexpr AltitudeRule kLevelRule{.fewestDigits = 3, .maxFt = 49999};
constexpr Limits kIsaDeviationC{-44, 44};

const DescentForecastTable& ShownLevels() { return g_DescentForecasts[CopyInUse(g_DesModPending)]; }

int LevelCount() {
    return std::ranges::count_if(ShownLevels(), [](const ForecastLevel& level) { return level.altitude >= 0; });
}

// The table ascends and the page descends.
std::optional<int> LevelAtKey(const LineSelect& select) {
    // With three levels, L3 is index 2, L4 is index 1 and L5 is index 0. With a single level, L4
    // gives -1, which means that the line is empty.
    const int index = LevelCount() - 1 - (select.Line() - LineOf(L3));
    return index >= 0 ? std::optional(index) : std::nullopt;
}

void DeleteLevel(const LineSelect& select) {
    const std::optional<int> index = LevelAtKey(select);
    if (!index) return select.Reject(kInvalidDelete);
    BeginDescentModification(select.cdu);
    DeleteForecastLevel(*index);
    select.Accept();
}

void InsertLevel(const LineSelect& select) {
    const std::optional<int> altitudeFt = ParseAltitudeFt(select.Entry(), kLevelRule);
    // When the table is full, a valid altitude is ignored without a rejection. An entry that does
    // not parse still goes on to Take.
    if (altitudeFt && LevelCount() == std::ssize(ShownLevels())) return;
    if (!select.Take(altitudeFt)) return;
    BeginDescentModification(select.cdu);
    // Only the altitude is passed on, so it makes no difference which of the three keys was
    // pressed.
    InsertForecastLevel(*altitudeFt);
}

// Half a wind can only change a whole one.
void EnterWind(const LineSelect& select) {
    const std::optional<int> index = LevelAtKey(select);
    if (!index || select.IsEmpty()) return;

    // DELETE becomes a wind with kNoValue for both parts, so the lines that store a wind also
    // clear one.
    const WindEntry wind = select.IsDelete() ? WindEntry{kNoValue, kNoValue} : ParseWind(select.Entry());
    const bool hasWind = ShownLevels()[*index].direction >= 0 && ShownLevels()[*index].speed >= 0;
    if (!wind.IsWhole() && !(hasWind && (wind.directionDeg || wind.speedKt))) return select.Reject();

    BeginDescentModification(select.cdu);
    // The index was found in the table on show and is used here in the modified one, so beginning
    // a modification must keep the levels in their order.
    ForecastLevel& level = g_DescentForecasts.mod[*index];
    // A part that was not typed keeps its value: on a level with 250 degrees and 30 knots, a speed
    // of 40 alone gives 250 and 40.
    level.direction = wind.directionDeg.value_or(level.direction);
    level.speed = wind.speedKt.value_or(level.speed);
    select.Accept();
}

void EnterTransitionLevel(const LineSelect& select) {
    // When Take gives nothing, the old level is assigned again and so nothing changes.
    g_TransitionLevel = select.Take(ParseAltitudeFt(select.Entry(), kTransitionLevelRule)).value_or(g_TransitionLevel);
}

void EnterAntiIceAltitudes(const LineSelect& select) {
    if (select.IsEmpty()) return;
    const auto [onText, offText] = SplitAtSlash(select.Entry(), Side::Right);
    const auto onFt = select.IsDelete() ? kNoAltitude : ParseAltitudeFt(onText, kAntiIceRule);
    const auto offFt = select.IsDelete() ? kNoAltitude : ParseAltitudeFt(offText, kAntiIceRule);
    // An empty side means that its altitude is to stay. Text that does not parse on either side
    // refuses the whole entry, before either altitude is written.
    if ((!onFt && !onText.empty()) || (!offFt && !offText.empty())) return select.Reject();

    BeginDescentModification(select.cdu);
    // The old values are read from the modified copy, so the modification must have begun by now.
    g_TaiOnAltitude.mod = onFt.value_or(g_TaiOnAltitude.mod);
    g_TaiOffAltitude.mod = offFt.value_or(g_TaiOffAltitude.mod);
    select.Accept();
}

void EnterIsaDeviation(const LineSelect& select) {
    // DELETE is given a value of its own here, so that it passes through Take like a temperature
    // and is stored as kNoTemperature.
    const std::optional<double> deviationC =
        select.IsDelete() ? kNoTemperature
                          : ParseTemperatureC(select.Entry(), TemperatureKind::Deviation, kIsaDeviationC);
    if (!select.Take(deviationC)) return;
    BeginDescentModification(select.cdu);
    g_DescentIsaDeviation.mod = *deviationC;
}

void AnswerPrompts(const LineSelect& select) {
    if (select.Offers("<REQUEST")) StartUplink(select.cdu, UplinkKind::DescentForecasts);
    if (select.Offers("LOAD>")) LoadUplink(select.cdu, UplinkKind::DescentForecasts);
    if (select.Offers("ERASE>")) FinishDescentModification(ModEnd::Erase);
    if (select.Offers("DES>")) select.Show(DesPage::Des);
}

} // namespace

void OnDescentForecastsKey(const LineSelect& select) {
    switch (select.key) {
        case L1: return EnterTransitionLevel(select);
        case L3:
        case L4:
        case L5: return select.IsDelete() ? DeleteLevel(select) : InsertLevel(select);
        case R1: return EnterAntiIceAltitudes(select);
        case R2: return EnterIsaDeviation(select);
        case R3:
        case R4:
        case R5: return EnterWind(select);
        default: return AnswerPrompts(select);
    }
}
