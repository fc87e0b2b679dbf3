/*
 * Turns line select keys on the performance initialisation and limits pages into changes of the
 * performance state. The two handlers at the end choose an entry function by key; that function
 * parses the scratchpad, takes or rejects the text through LineSelect, and writes to the active or
 * the modified copy. BeginPerfInitModification has to come before a write to the modified copy,
 * which then waits for EXEC or is dropped by L6. Gross weight, zero fuel weight and fuel are tied
 * together, so entering either weight recomputes the other when the fuel is known.
 */
#include <algorithm>

#include "cdu/double_entry.h"
#include "cdu/entries.h"
#include "cdu/tables/preflight_pages.h"
#include "common/text.h"
#include "fmc/perf/page_modifications.h"
#include "fmc/perf/sensed_fuel.h"
#include "nav/air_data.h"
#include "outputs/fmc_messages.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/perf_init.h"
#include "state/perf/perf_limits.h"
#include "state/perf/takeoff.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"

using enum CduKey;

namespace {

constexpr Limits kGrossWeightKg{30000, 90000};
constexpr Limits kCruiseCgPercent{10, 40};
// Unlike the kilogram limits around it, this one stays in the shown unit until ParseFuelKg
// converts it.
constexpr double kMostFuelShown = 165; // thousands of the crew's unit
constexpr double kZeroFuelWeightAboveKg = 30000;
constexpr double kZeroFuelWeightBelowKg = 80000;
constexpr Limits kReservesKg{.max = 99900};
constexpr Limits kCostIndex{0, 500};
constexpr Limits kIsaDeviationC{-44, 44};
constexpr Limits kCruiseOatC{-99, 99};
constexpr AltitudeRule kTransitionAltitude{.fewestDigits = 2, .maxFt = 44999, .flIsUnlimited = true};
constexpr Limits kTimeErrorToleranceS{5, 30};
constexpr Limits kMinSpeedKt{100, 350};
constexpr Limits kMaxSpeedKt{200, 350};
constexpr Limits kLimitMach{0.35, 0.85};

// The copy that an entry goes to. While the page is first filled in, some entries need no EXEC.
Copy CopyForEntry(const LineSelect& select, bool mayBeDirect) {
    // A direct entry is possible only while no modification is pending. Once one is, even an entry
    // that could be direct joins it, so that EXEC or ERASE settles the pending values together.
    if (mayBeDirect && !g_PerfInitModPending) return Copy::Active;
    BeginPerfInitModification(select.cdu);
    return Copy::Mod;
}

// For values that stay directly editable until the page title reaches its Active state, even if
// they already hold something.
Copy DirectUntilActivated(const LineSelect& select) {
    return CopyForEntry(select, g_PerfInitTitleState != PerfInitTitleState::Active);
}

// Accepts DELETE, and begins the modification that it is then made in.
bool TakeDeleteAsModification(const LineSelect& select) {
    // With false, the scratchpad is left for the caller to parse and no modification has begun.
    if (!select.TakeDelete()) return false;
    BeginPerfInitModification(select.cdu);
    return true;
}

// What the predictions need cannot be deleted once all of it is there.
bool RefusesDelete(const LineSelect& select) {
    // Has to run before TakeDeleteAsModification, which would accept the DELETE and begin a
    // modification. True means the entry is already rejected and the caller just returns; while
    // data is still missing, DELETE passes on to the caller.
    if (!select.IsDelete() || !HasPredictionData()) return false;
    select.Reject(kInvalidDelete);
    return true;
}

void WarnOfTakeoffSpeeds(const LineSelect& select) {
    // The entered speeds are not changed by a new weight; the crew is only asked to check them.
    // One entered speed is enough for the message.
    if (Any(g_TakeoffSpeedEntered)) PostFmcMessage(select.cdu, MessageClass::Alerting, "VERIFY TAKEOFF SPEEDS");
}

// Keeps gross weight equal to zero fuel weight plus fuel in the modified copy: 65000 kg with 10000
// kg of fuel sets a zero fuel weight of 55000 kg. Negative fuel means unknown and leaves the zero
// fuel weight alone; a fuel of 0 counts as known.
void ModifyGrossWeight(const LineSelect& select, double weightKg) {
    BeginPerfInitModification(select.cdu);
    g_GrossWeight.mod = weightKg;
    if (g_FmcFuel.mod >= 0) g_ZeroFuelWeight.mod = weightKg - g_FmcFuel.mod;
    WarnOfTakeoffSpeeds(select);
}

void EnterGrossWeightAndCg(const LineSelect& select) {
    // With nothing typed, the key enters the simulator's total weight.
    if (select.IsEmpty()) return ModifyGrossWeight(select, g_SimTotalWeight);
    if (TakeDeleteAsModification(select)) {
        // DELETE affects only the centre of gravity, which returns to the sensed value. The
        // fraction is scaled to percent, so 0.25 becomes 25; the gross weight stays.
        g_CruiseCg.mod = CentreOfGravityFraction() * 100;
        g_CruiseCgFromSensor.mod = true;
        return;
    }
    // Text without a slash counts as the weight, so a centre of gravity alone needs its slash, as
    // in /24.5.
    const SlashParts typed = SplitAtSlash(select.Entry(), Side::Left);
    const auto entry = select.Take(EitherOrBoth(typed, ParseWeightKg(typed.left, kAircraftWeightForms, kGrossWeightKg),
                                                ParseNumber(typed.right, "d|dd|d.d|dd.d", kCruiseCgPercent)));
    if (!entry) return;
    // Needed for a centre of gravity typed alone. With a weight, ModifyGrossWeight calls this
    // again, so a second call has to leave the pending values intact.
    BeginPerfInitModification(select.cdu);
    if (entry->left) ModifyGrossWeight(select, *entry->left);
    if (entry->right) {
        g_CruiseCg.mod = *entry->right;
        g_CruiseCgFromSensor.mod = false;
    }
}

// Scales the maximum to kilograms: where one shown unit is 1000 kg, 165 becomes 165000 kg. Plan
// fuel and total fuel share this range.
std::optional<double> ParseFuelKg(std::string_view text) {
    return ParseWeightKg(text, kFuelWeightForms, {.max = kMostFuelShown * KgPerShownWeight()});
}

void EnterFuel(const LineSelect& select) {
    if (TakeDeleteAsModification(select)) {
        // Plan fuel has no modified copy, so it is cleared at once, while the return to the
        // sensors waits with the modification.
        g_PlanFuel = kNoValue;
        g_FuelFromSensors.mod = true;
        g_FuelCorrection.mod = 0;
        return;
    }
    // With the plan fuel option, a number without a slash is plan fuel and the total needs one, as
    // in /12.5. Without the option the whole text is the total.
    const SlashParts typed =
        g_Options.planFuel ? SplitAtSlash(select.Entry(), Side::Left) : SlashParts{"", select.Entry()};
    const auto entry = select.Take(EitherOrBoth(typed, ParseFuelKg(typed.left), ParseFuelKg(typed.right)));
    if (!entry) return;
    const bool flapsUp = FlapTravel(Side::Left) == 0 && FlapTravel(Side::Right) == 0;
    // Plan fuel is stored only on the ground with both flaps at zero travel.
    if (entry->left && OnGround() && flapsUp) g_PlanFuel = *entry->left;
    if (entry->right) {
        BeginPerfInitModification(select.cdu);
        g_FuelFromSensors.mod = false;
        // Holds how far the entry lies from the sensors: 12000 kg entered against 11800 kg sensed
        // gives a correction of 200 kg.
        g_FuelCorrection.mod = *entry->right - SensedFuelKg();
        g_FmcFuel.mod = *entry->right;
    }
}

// Writes the active copy directly, without EXEC. With a total of 60000 kg and 9000 kg of fuel, the
// zero fuel weight becomes 51000 kg; with unknown fuel neither weight changes.
void TakeWeightsFromSimulator(const LineSelect& select) {
    if (g_FmcFuel.active >= 0) {
        g_ZeroFuelWeight.active = g_SimTotalWeight - g_FmcFuel.active;
        g_GrossWeight.active = g_SimTotalWeight;
    }
    WarnOfTakeoffSpeeds(select);
}

void EnterZeroFuelWeight(const LineSelect& select) {
    if (select.IsEmpty()) return TakeWeightsFromSimulator(select);
    const Limits limitsKg = Between(kZeroFuelWeightAboveKg, kZeroFuelWeightBelowKg);
    const auto weightKg = select.Take(ParseWeightKg(select.Entry(), kAircraftWeightForms, limitsKg));
    if (!weightKg) return;
    // It can be corrected without EXEC until the next line, the reserves, is filled in.
    const Copy copy = CopyForEntry(select, g_Reserves.active == kNoValue);
    g_ZeroFuelWeight[copy] = *weightKg;
    // The reverse of ModifyGrossWeight: here the gross weight follows, 50000 + 10000 = 60000 kg.
    // Fuel is read from the same copy that is written, so that the three values agree within it.
    if (g_FmcFuel[copy] >= 0) g_GrossWeight[copy] = g_FmcFuel[copy] + *weightKg;
    WarnOfTakeoffSpeeds(select);
}

// Serves the reserves and the cost index. The first value goes straight to the active copy, unless
// a modification is pending; a later change needs EXEC.
template <typename Value>
void EnterRequiredValue(const LineSelect& select, ActModPair<Value>& value, std::optional<Value> parsed) {
    if (RefusesDelete(select)) return;
    // DELETE becomes kNoValue and takes the same path as a number. The test below asks whether
    // there is a value at all, so a cost index of 0 is stored too.
    if (select.IsDelete()) parsed = kNoValue;
    if (select.Take(parsed)) value[CopyForEntry(select, value.active == kNoValue)] = *parsed;
}

// The entry is held against the maximum as the message names it, which is rounded.
bool RefusesAboveMaxAltitude(const LineSelect& select, int altitudeFt) {
    // Without a positive maximum there is nothing to compare with, and the altitude passes.
    if (g_MaxAltitude <= 0) return false;
    const std::string maximum = FormatAltitudeOrFlightLevel(g_MaxAltitude, Transition::Altitude);
    // Reads the shown text back into feet: FL347 gives 34700, so 34700 passes and 34800 is
    // refused. A text without FL is already in feet.
    const int maximumFt = maximum.starts_with("FL") ? LeadingInt(maximum.substr(2)) * 100 : LeadingInt(maximum);
    if (altitudeFt <= maximumFt) return false;
    PostFmcMessage(select.cdu, MessageClass::Advisory, "MAX ALT " + maximum);
    return true;
}

void EnterCruiseAltitude(const LineSelect& select) {
    if (select.IsEmpty() || RefusesDelete(select)) return;
    if (TakeDeleteAsModification(select)) {
        g_CruiseAltitude.mod = kNoAltitude;
        return;
    }
    // Parsed before the modification begins, so that unreadable text leaves none pending.
    const auto altitudeFt = ParseAltitudeFt(select.Entry());
    if (!altitudeFt) return select.Reject();
    BeginPerfInitModification(select.cdu);
    if (RefusesAboveMaxAltitude(select, *altitudeFt)) return;
    g_CruiseAltitude.mod = *altitudeFt;
    g_CruiseAltitudeEntered = true;
    select.Accept();
}

void EnterCruiseWind(const LineSelect& select) {
    if (select.IsEmpty()) return;
    if (TakeDeleteAsModification(select)) {
        // A deletion goes through the modified copy even while a typed wind would still be direct.
        g_CruiseWindDirection.mod = g_CruiseWindSpeed.mod = kNoValue;
        return;
    }
    const WindEntry wind = ParseWind(select.Entry());
    if (!wind.IsWhole()) return select.Reject();
    // Chosen only after the wind has proved whole, since choosing the copy can begin a
    // modification.
    const Copy copy = DirectUntilActivated(select);
    g_CruiseWindDirection[copy] = *wind.directionDeg;
    g_CruiseWindSpeed[copy] = *wind.speedKt;
    select.Accept();
}

// ISA DEV and T/C OAT say the same thing, so each entry sets the other, once there is a cruise altitude.
void EnterCruiseTemperature(const LineSelect& select, TemperatureKind kind) {
    if (TakeDeleteAsModification(select)) {
        g_IsaDeviation.mod = g_CruiseOat.mod = kNoTemperature;
        return;
    }
    const bool isDeviation = kind == TemperatureKind::Deviation;
    const auto degreesC =
        select.Take(ParseTemperatureC(select.Entry(), kind, isDeviation ? kIsaDeviationC : kCruiseOatC));
    if (!degreesC) return;
    // The two kinds differ in how long they stay direct: a deviation until the title is Active, an
    // outside temperature until there is an active one.
    const Copy copy =
        isDeviation ? DirectUntilActivated(select) : CopyForEntry(select, g_CruiseOat.active == kNoTemperature);
    const bool hasAltitude = g_CruiseAltitude[copy] > 0;
    const double isaC = IsaTemperature(g_CruiseAltitude[copy]);
    // With an ISA temperature of -54, a deviation of 10 gives an OAT of -44, and an OAT of -50
    // gives a deviation of 4. Without an altitude the partner is cleared, so that no old value
    // contradicts the entry.
    if (isDeviation) {
        g_IsaDeviation[copy] = *degreesC;
        g_CruiseOat[copy] = hasAltitude ? isaC + *degreesC : kNoTemperature;
    } else {
        g_CruiseOat[copy] = *degreesC;
        g_IsaDeviation[copy] = hasAltitude ? *degreesC - isaC : kNoTemperature;
    }
}

void EnterTransitionAltitude(const LineSelect& select) {
    if (const auto altitudeFt = select.Take(ParseAltitudeFt(select.Entry(), kTransitionAltitude))) {
        BeginPerfInitModification(select.cdu);
        g_TransitionAltitude.mod = *altitudeFt;
    }
}

void EraseOrOpenIndex(const LineSelect& select) {
    // While a modification is pending, the key erases it and the page stays; the index opens only
    // on a press with nothing pending.
    if (g_PerfInitModPending) return FinishPerfInitModification(ModEnd::Erase);
    select.Show(InitRefPage::Index);
}

void EnterTimeErrorTolerance(const LineSelect& select) {
    const bool isDefault = select.IsDelete();
    // DELETE supplies the default through the same path as a typed number. Typing the default's
    // own number still marks it as entered.
    const auto seconds = select.Take(isDefault ? kDefaultTimeErrorToleranceS
                                               : ParseInteger(select.Entry(), "d|dd", kTimeErrorToleranceS));
    if (!seconds) return;
    BeginPerfInitModification(select.cdu);
    g_TimeErrorTolerance.mod = *seconds;
    g_TimeErrorToleranceIsDefault.mod = isDefault;
}

// A minimum may not pass the active maximum of its phase, nor a maximum the active minimum.
std::optional<DoubleEntry<int, double>> ParseSpeedLimit(const std::string& text, bool isMinimum,
                                                        const SpeedLimits& active) {
    Limits speedKt = isMinimum ? kMinSpeedKt : kMaxSpeedKt;
    Limits mach = kLimitMach;
    if (isMinimum) {
        // Narrows the fixed range by the opposite bound: with an active maximum of 280 kt, a
        // minimum may be 100 to 280. With an active minimum of 220 kt, a maximum may be 220 to
        // 350.
        speedKt.max = std::min(speedKt.max, active.max.cas);
        mach.max = std::min(mach.max, active.max.mach);
    } else {
        speedKt.min = std::max(speedKt.min, active.min.cas);
        mach.min = std::max(mach.min, active.min.mach);
    }
    const SlashParts typed = SplitAtSlash(text, Side::Left);
    return EitherOrBoth(typed, ParseSpeedKt(typed.left, speedKt), ParseMach(typed.right, mach));
}

void EnterSpeedLimit(const LineSelect& select, LegPhase phase) {
    // Left keys set the minimum and right keys the maximum; the member pointer lets one function
    // serve both.
    const auto bound = select.IsLeft() ? &SpeedLimits::min : &SpeedLimits::max;
    SpeedLimit& limit = g_SpeedLimits.mod[phase].*bound;
    if (TakeDeleteAsModification(select)) {
        // A fresh SpeedLimits supplies the defaults, for both the speed and the Mach number of
        // this bound.
        limit = SpeedLimits{}.*bound;
        return;
    }
    // A Mach number needs no slash before it.
    const std::string text = ParseMach(select.Entry()) ? "/" + select.Entry() : select.Entry();
    const auto entry = select.Take(ParseSpeedLimit(text, select.IsLeft(), g_SpeedLimits.active[phase]));
    if (!entry || (!entry->left && !entry->right)) return;
    BeginPerfInitModification(select.cdu);
    // Speed and Mach number have their own default flags, so entering one leaves the other as it
    // was.
    if (entry->left) {
        limit.cas = *entry->left;
        limit.casIsDefault = false;
    }
    if (entry->right) {
        limit.mach = *entry->right;
        limit.machIsDefault = false;
    }
}

} // namespace

void OnPerfInitKey(const LineSelect& select) {
    switch (select.key) {
        case L1: return EnterGrossWeightAndCg(select);
        case L2: return EnterFuel(select);
        case L3: return EnterZeroFuelWeight(select);
        case L4:
            // The text is parsed even when it is DELETE; EnterRequiredValue then puts kNoValue in
            // place of the result.
            return EnterRequiredValue(select, g_Reserves, ParseWeightKg(select.Entry(), kFuelWeightForms, kReservesKg));
        case L5: return EnterRequiredValue(select, g_CostIndex, ParseInteger(select.Entry(), "d|dd|ddd", kCostIndex));
        case L6: return EraseOrOpenIndex(select);
        case R1: return EnterCruiseAltitude(select);
        case R2: return EnterCruiseWind(select);
        case R3: return EnterCruiseTemperature(select, TemperatureKind::Deviation);
        case R4: return EnterCruiseTemperature(select, TemperatureKind::Absolute);
        case R5: return EnterTransitionAltitude(select);
        case R6: return select.Show(PageFamily::N1Limit);
        default: return;
    }
}

// Both keys of a line share a flight phase, and EnterSpeedLimit tells minimum from maximum by the
// side.
void OnPerfLimitsKey(const LineSelect& select) {
    switch (select.key) {
        case L1: return EnterTimeErrorTolerance(select);
        case L2:
        case R2: return EnterSpeedLimit(select, LegPhase::Climb);
        case L3:
        case R3: return EnterSpeedLimit(select, LegPhase::Cruise);
        case L4:
        case R4: return EnterSpeedLimit(select, LegPhase::Descent);
        case L6: return EraseOrOpenIndex(select);
        case R6: return select.Show(ProgPage::Rta);
        default: return;
    }
}
