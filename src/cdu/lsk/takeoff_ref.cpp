/*
 * Answers the line select keys of the two TAKEOFF REF pages. A dispatcher for each page picks the
 * function for the key, which checks the scratchpad and writes straight to the shared takeoff
 * state, so an entry takes effect at once. Entries lean on one another: a new flap setting
 * withdraws the accepted V speeds, while runway wind and the quiet climb restore height ask for
 * new predictions. Several values carry a flag that tells a crew entry from a default, sensor or
 * route value, and value and flag must change together.
 */
#include "cdu/double_entry.h"
#include "cdu/entries.h"
#include "cdu/lsk/takeoff_entries.h"
#include "cdu/page_keys.h"
#include "cdu/tables/preflight_pages.h"
#include "common/numeric.h"
#include "common/text.h"
#include "fmc/route/procedure_selection.h"
#include "outputs/key_events.h"
#include "state/perf/prediction_run.h"
#include "state/route/airports.h"
#include "state/route/dep_arr.h"
#include "state/route/route_status.h"
#include "state/sim/airframe.h"

using enum CduKey;

namespace {

constexpr double kCgBelowPercent = 60;
constexpr Limits kTakeoffTrimDeg{1, 4};
constexpr int kTakeoffTrimAxis = -4095; // about 3.75 degrees nose up
constexpr Limits kTakeoffSpeedKt{100, 199};
constexpr Limits kAccelerationHeightFt{400, 9999};
constexpr Limits kThrustReductionHeightFt{800, 9999};
constexpr Limits kAssumedTemperatureC{.max = 70};
constexpr Limits kOatC{-62, 53};
constexpr AltitudeRule kRestoreHeight{.maxFt = 49999};

// A valid setting withdraws the accepted V speeds even when it repeats the old one; deleting the
// flaps leaves them accepted. "5" is in the list and is stored, "2" is not and changes nothing.
void EnterFlaps(const LineSelect& select) {
    if (select.TakeDelete()) {
        g_TakeoffFlaps = kNoValue;
    } else if (const auto flaps = select.Take(ParseInteger(select.Entry(), "1|5|10|15|25"))) {
        g_TakeoffFlaps = *flaps;
        DeleteTakeoffSpeeds(select);
    }
}

void SetTakeoffCg(double cgPercent) {
    g_TakeoffCg = cgPercent;
    // The trim moves only if it now stands outside 1 to 4 degrees, and then to one fixed position,
    // whatever the CG. A trim of 2.5 degrees is left alone, one of 0.5 is replaced.
    if (!kTakeoffTrimDeg.Contains(Degrees(StabiliserTrimRad()))) SendKeyEvent(KeyEvent::TrimAxis, kTakeoffTrimAxis);
}

void EnterCg(const LineSelect& select) {
    if (select.IsEmpty()) {
        // An empty scratchpad takes the aircraft's own CG, but never over one already set. The
        // fraction becomes percent, 0.235 giving 23.5, and does not pass through the entry limits.
        if (g_TakeoffCg == kNoValue) SetTakeoffCg(CentreOfGravityFraction() * 100);
    } else if (select.TakeDelete()) {
        g_TakeoffCg = kNoValue;
    } else if (const auto cg = select.Take(ParseNumber(select.Entry(), "d|dd|d.d|dd.d", Between(0, kCgBelowPercent)))) {
        SetTakeoffCg(*cg);
    }
}

// With anything but a speed in the scratchpad, the key accepts the speed that is shown.
void SelectSpeed(const LineSelect& select, VSpeed speed) {
    if (select.TakeDelete()) {
        // Only the acceptance goes. The number stays in g_TakeoffSpeed, and typing or accepting a
        // speed sets the flag again.
        g_TakeoffSpeedEntered[speed] = false;
        return;
    }
    // With 138 shown, "145" stores and accepts 145, while an empty scratchpad accepts 138. Dashes
    // mean there is no speed to accept, so an empty scratchpad then does nothing and other text is
    // rejected.
    if (const auto speedKt = ParseSpeedKt(select.Entry(), kTakeoffSpeedKt)) {
        g_TakeoffSpeed[speed] = *speedKt;
    } else if (select.Offers("---")) {
        if (!select.IsEmpty()) select.Reject();
        return;
    }
    g_TakeoffSpeedEntered[speed] = true;
    select.Accept();
}

void OpenDepartures(const LineSelect& select) {
    PressPageKey(select.cdu, DepArr);
    // Without an origin there are no departures to open, and the crew stays on what the page key
    // gave.
    if (g_RouteOrigin[ShownRouteCopy()].empty()) return;
    select.Show(DepArrPage::Departures);
    g_DepArrView[select.cdu] = DepArrView::OriginDepartures;
    CountDepArrEntries(select.cdu);
}

void EnterRunwayWind(const LineSelect& select) {
    if (select.IsEmpty()) return;
    // IsDelete rather than TakeDelete, so that deleting and entering share the Accept and the
    // prediction request at the end.
    if (select.IsDelete()) {
        g_RunwayWindDirection = g_RunwayWindSpeed = kNoValue;
    } else {
        const WindEntry wind = ParseWind(select.Entry());
        // Both parts are read below without a further test, so a wind that lacks one must be
        // turned away here.
        if (!wind.IsWhole()) return select.Reject();
        // North is kept as 0: an entry of 360 is stored as 0.
        g_RunwayWindDirection = *wind.directionDeg % 360;
        g_RunwayWindSpeed = *wind.speedKt;
    }
    select.Accept();
    RequestNewPredictions();
}

// "1.5", "+1.5" and "U1.5" are uphill, "-1.5" and "D1.5" downhill.
std::optional<double> ParseSlopePercent(std::string_view text) {
    // The sign is noted and cut off first, as the patterns below hold digits only: "D1.5" is
    // parsed as 1.5 and returned as -1.5. A failed parse stays empty whatever the sign.
    const bool downhill = text.starts_with('-') || text.starts_with('D');
    if (downhill || text.starts_with('+') || text.starts_with('U')) text.remove_prefix(1);
    const auto slope = ParseNumber(text, "d|d.d");
    return slope && downhill ? -*slope : slope;
}

void EnterSlopeAndHeading(const LineSelect& select) {
    // Deleting clears both values and hands the heading back to the route; a typed heading ends
    // that link.
    if (select.TakeDelete()) {
        g_RunwaySlope = 0;
        g_RunwayHeading = kNoValue;
        g_RunwayHeadingFromRoute = true;
        return;
    }
    const SlashParts typed = SplitAtSlash(select.Entry(), Side::Left);
    const auto entry = select.Take(EitherOrBoth(typed, ParseSlopePercent(typed.left), ParseDirectionDeg(typed.right)));
    if (!entry) return;
    // A half that was not typed leaves its value as it was, so a slope alone does not disturb the
    // heading.
    if (entry->left) g_RunwaySlope = *entry->left;
    if (entry->right) {
        g_RunwayHeading = *entry->right;
        g_RunwayHeadingFromRoute = false;
    }
}

void EnterHeight(const LineSelect& select, int& heightFt, bool& isDefault, int defaultFt, Limits limitsFt) {
    // In the air the key does nothing, not even for a delete. The flag follows the value: "1500"
    // for the acceleration height is stored as the crew's own, "300" is below its 400 ft limit and
    // is not stored, and a delete brings back the default and its flag.
    if (!OnGround()) return;
    if (select.TakeDelete()) {
        heightFt = defaultFt;
        isDefault = true;
    } else if (const auto enteredFt = select.Take(ParseInteger(select.Entry(), "ddd|dddd|ddddd", limitsFt))) {
        heightFt = *enteredFt;
        isDefault = false;
    }
}

void StepRunwayCondition() {
    using enum RunwayCondition;
    if (g_RunwayCondition == Dry) {
        g_RunwayCondition = Wet;
    } else {
        // Dry, wet, skid resistant and round again; a value that is neither dry nor wet leads to
        // dry.
        g_RunwayCondition = g_RunwayCondition == Wet ? SkidResistant : Dry;
    }
}

// Here a temperature is always in the crew's unit, and takes no letter.
std::optional<double> ParseTemperature(std::string_view text, Limits limitsC) {
    // The test for empty text must come first, as back() needs a character. An empty half of a
    // slash pair ends here too.
    if (text.empty() || !IsDigit(text.back())) return std::nullopt;
    return ParseTemperatureC(text, TemperatureKind::Absolute, limitsC, CrewsTemperatureScale());
}

void EnterTemperatures(const LineSelect& select) {
    // One delete clears both halves: the assumed temperature goes, and the OAT follows the sensor
    // again.
    if (select.TakeDelete()) return DeleteTakeoffTemperatures();
    const SlashParts typed = SplitAtSlash(select.Entry(), Side::Right);
    const auto entry = select.Take(
        EitherOrBoth(typed, ParseTemperature(typed.left, kAssumedTemperatureC), ParseTemperature(typed.right, kOatC)));
    if (!entry) return;
    if (entry->left) g_AssumedTemperature = *entry->left;
    if (entry->right) SetTakeoffOat(*entry->right);
}

void EnterRestoreHeight(const LineSelect& select) {
    // Without the option, or with quiet climb not selected, the key ignores whatever is in the
    // scratchpad.
    if (!g_Options.quietClimb || !g_QuietClimbSelected) return;
    if (select.IsDelete()) return select.Reject(kInvalidDelete);
    if (const auto heightFt = select.Take(ParseAltitudeFt(select.Entry(), kRestoreHeight))) {
        g_QuietClimbRestoreAltitude = *heightFt;
        RequestNewPredictions();
    }
}

void ToggleQuietClimb() {
    if (g_Options.quietClimb) g_QuietClimbSelected = !g_QuietClimbSelected;
}

} // namespace

void OnTakeoffRef1Key(const LineSelect& select) {
    // These prompts are matched by their text before the key is looked at, since a key that now
    // carries a prompt must not be taken as an entry key of the same position.
    if (select.Offers("<POS INIT")) return select.Show(InitRefPage::PosInit);
    if (select.Offers("<PERF INIT")) return select.Show(InitRefPage::PerfInit);
    if (select.Offers("ROUTE>")) return select.Show(RtePage::Airports);
    if (select.Offers("DEPARTURE>")) return OpenDepartures(select);
    switch (select.key) {
        case L1: return EnterFlaps(select);
        case L3: return EnterCg(select);
        case L6: return select.Show(InitRefPage::Index);
        case R1: return SelectSpeed(select, VSpeed::V1);
        case R2: return SelectSpeed(select, VSpeed::Vr);
        case R3: return SelectSpeed(select, VSpeed::V2);
        default: return;
    }
}

void OnTakeoffRef2Key(const LineSelect& select) {
    switch (select.key) {
        case L1: return EnterRunwayWind(select);
        case L2: return EnterSlopeAndHeading(select);
        case L4:
            return EnterHeight(select, g_AccelerationHeight, g_AccelerationHeightIsDefault,
                               kDefaultAccelerationHeightFt, kAccelerationHeightFt);
        case L5:
            return EnterHeight(select, g_ThrustReductionAltitude, g_ThrustReductionAltitudeIsDefault,
                               kDefaultThrustReductionHeightFt, kThrustReductionHeightFt);
        case L6: return select.Show(InitRefPage::Index);
        case R1: return StepRunwayCondition();
        case R2: return EnterTemperatures(select);
        case R5: return EnterRestoreHeight(select);
        case R6: return ToggleQuietClimb();
        default: return;
    }
}
