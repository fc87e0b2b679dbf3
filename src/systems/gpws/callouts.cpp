/*
 * Speaks a height callout when the aircraft descends through its level, above the ground or above
 * the captain's minimums. CallOutHeights compares the previous height with the present one, picks
 * one entry of the table and plays it unless its lockout is still running. The lockouts share the
 * table's order, so an entry's position is also the index of its lockout. RunCalloutLockouts has
 * to be called on ticks without a callout too, or a lockout would not run out.
 */
#include <algorithm>
#include <array>

#include "common/countdown.h"
#include "common/side.h"
#include "common/style_options.h"
#include "outputs/sounds.h"
#include "state/panels/efis.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"
#include "state/sim/radios.h"
#include "state/sim/sounds.h"
#include "state/sim/tokens.h"
#include "state/systems/failures.h"
#include "systems/gpws/parts.h"

namespace {

constexpr int kLockoutTicks = Seconds(3);
constexpr int kApproachingMinimumsFt = 80;

enum class Datum { Ground, Minimums };

// A null option marks a callout that is fitted whatever the options say. feetAbove counts from the
// datum: 80 with minimums of 200 means 280 ft.
struct Callout {
    Sound sound;
    OptionFlag StyleOptions::*option;
    int feetAbove;
    Datum datum = Datum::Ground;
};

// Of several that are passed on one tick, the first is spoken.
constexpr Callout kCallouts[] = {
    {Sound::Callout10, &StyleOptions::gpws10, 10},
    {Sound::ApproachingMinimums, &StyleOptions::gpwsApproachMins, kApproachingMinimumsFt, Datum::Minimums},
    {Sound::Minimums, &StyleOptions::gpwsMins, 0, Datum::Minimums},
    {Sound::Callout100, &StyleOptions::gpws100, 100},
    {Sound::Callout1000, &StyleOptions::gpws1000, 1000},
    {Sound::Callout20, &StyleOptions::gpws20, 20},
    {Sound::Callout200, &StyleOptions::gpws200, 200},
    {Sound::Callout30, &StyleOptions::gpws30, 30},
    {Sound::Callout300, &StyleOptions::gpws300, 300},
    {Sound::Callout40, &StyleOptions::gpws40, 40},
    {Sound::Callout400, &StyleOptions::gpws400, 400},
    {Sound::Callout50, &StyleOptions::gpws50, 50},
    {Sound::Callout500, &StyleOptions::gpws500, 500},
    {Sound::Callout60, nullptr, 60},
    {Sound::Callout2500, &StyleOptions::gpws2500, 2500},
};

// They keep a callout from repeating while the height wavers around it.
std::array<Countdown, std::size(kCallouts)> g_Lockouts;

bool DescendedThrough(double previousFt, double nowFt, double levelFt) {
    return previousFt > levelFt && nowFt < levelFt;
}

bool Passed(const Callout& callout) {
    constexpr Side kCaptain = Side::Left;
    const bool minimums = callout.datum == Datum::Minimums;
    // Baro minimums are an altitude, so they are compared with the baro altitude; radio minimums
    // and plain heights use the radio height.
    if (minimums && g_EfisMinsReference[kCaptain] == MinsReference::Baro) {
        return DescendedThrough(PreviousBaroAltitudeFt(), BaroAltitudeFt(),
                                g_EfisBaroMinimums[kCaptain] + callout.feetAbove);
    }
    const int datumFt = minimums ? g_EfisRadioMinimums[kCaptain] : 0;
    return DescendedThrough(PreviousRadioHeightFt(), RadioHeightFt(), datumFt + callout.feetAbove);
}

bool Wanted(const Callout& callout) {
    return CalloutFitted(callout.sound) && (callout.datum == Datum::Ground || g_EfisMinsShown[Side::Left]);
}

bool OnPrecisionApproach() {
    constexpr int kNonPrecisionBit = 0x20;
    const auto nonPrecision = [](Side receiver) {
        return NavReceived(receiver) && (Sim(kNavStationFlagsToken[receiver]).Bits() & kNonPrecisionBit) != 0;
    };
    // One receiver with a glide slope is enough, but a received station with the bit set on either
    // side rules it out.
    return std::ranges::any_of(kSides, GlideSlopeReceived) && !FarOffGlideSlope() &&
           std::ranges::none_of(kSides, nonPrecision);
}

} // namespace

// Sounds that are not in the table count as fitted, since no option governs them here.
bool CalloutFitted(Sound sound) {
    const auto callout = std::ranges::find(kCallouts, sound, &Callout::sound);
    return callout == std::end(kCallouts) || !callout->option || g_Options.*callout->option;
}

void RunCalloutLockouts() {
    for (Countdown& lockout : g_Lockouts) lockout.Tick();
}

bool CallOutHeights() {
    if (g_SensedOnGround || IsFailed(Failure::Callouts)) return false;
    if (std::ranges::none_of(kCallouts, [](const Callout& callout) { return Passed(callout) && Wanted(callout); }))
        return false;

    // The choice does not look at the options again: a callout that is off can take the place of one that is on.
    const Callout* first = std::ranges::find_if(kCallouts, Passed);
    // The search cannot come up empty, because the check above found a passed callout, so the
    // subtraction gives a valid index.
    Countdown& lockout = g_Lockouts[first - kCallouts];
    const bool needless = first->sound == Sound::Callout500 && g_Options.gpws500Smart && OnPrecisionApproach();
    if (!lockout.Running() && !needless) {
        PlaySound(first->sound);
        lockout.Start(kLockoutTicks);
    }
    // True even if the lockout or the smart 500 kept it silent: the caller still shows a callout
    // alert.
    return true;
}
