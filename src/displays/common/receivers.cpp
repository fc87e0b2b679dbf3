/*
 * Turns the failure state and self-test countdown of a NAV receiver into simple answers for the
 * displays: flagged, usable, bar centred, or a needle position. The test timers run down, and the
 * phase of a test is found by comparing the ticks left with fixed limits. The usable checks build
 * on the flag checks, so the flag phase of an ILS test hides a signal that is otherwise good.
 */
#include "displays/common/receivers.h"

#include "state/autoflight/approach.h"
#include "state/persistence/options.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/nav_receiver_test.h"
#include "variants/variant_profile.h"

namespace {

constexpr double kOneDotNeedle = 60;

// In ticks left.
constexpr int kVorTestCentredFrom = 702;
constexpr int kVorTestCentredTo = 343;

// In ticks gone.
constexpr int kIlsTestFlagsUntil = 10;
constexpr int kIlsTestLeftUntil = 64;
constexpr int kIlsTestRightUntil = 118;

// The timer counts down, so "fewer than this many ticks gone" is written as "more than the total
// less that many left".
bool IlsTestBefore(Side radio, int ticks) {
    return g_NavTestIsIls[radio] && g_IlsTestTimer[radio].TicksLeft() > Seconds(Variant().ilsTestSeconds) - ticks;
}

} // namespace

bool TunedToIls(Side radio) { return IsIlsFrequency(NavFrequencyBcd(radio)); }

// Stays false until the VOR timer stops, which includes the ticks below 343 when the bar is no
// longer centred.
bool VorInService(Side radio) { return !g_NavInvalid[radio] && !g_VorTestTimer[radio].Running(); }

bool VorFlagged(Side radio) {
    return g_NavInvalid[radio] || (!g_NavTestIsIls[radio] && g_VorTestTimer[radio].TicksLeft() > kVorTestCentredFrom);
}

bool LocalizerFlagged(Side radio) { return g_LocalizerInvalid[radio] || IlsTestBefore(radio, kIlsTestFlagsUntil); }
bool GlideslopeFlagged(Side radio) { return g_GlideslopeInvalid[radio] || IlsTestBefore(radio, kIlsTestFlagsUntil); }

bool VorTestCentresBar(Side radio) {
    // Both limits count: the bar is centred from 702 ticks left down to 343. A failed receiver is
    // ruled out by VorFlagged.
    return !VorFlagged(radio) && !g_NavTestIsIls[radio] && g_VorTestTimer[radio].TicksLeft() >= kVorTestCentredTo;
}

std::optional<int> IlsTestDots(Side radio) {
    // Ticks 10 to 63 of the test give -1 and ticks 64 to 117 give 1; before and after that the
    // real needle is used.
    if (IlsTestBefore(radio, kIlsTestFlagsUntil) || !IlsTestBefore(radio, kIlsTestRightUntil)) return std::nullopt;
    return IlsTestBefore(radio, kIlsTestLeftUntil) ? -1 : 1;
}

double NeedleUnderTest(Side radio, double needle) {
    const std::optional<int> dots = IlsTestDots(radio);
    return dots ? *dots * kOneDotNeedle : needle;
}

bool LocalizerUsable(Side radio) { return !LocalizerFlagged(radio) && NavReceived(radio) && NavIsLocalizer(radio); }
bool GlideslopeUsable(Side radio) {
    return !GlideslopeFlagged(radio) && NavReceived(radio) && GlideSlopeReceived(radio);
}

bool IanApproachOffered() { return g_Options.withIan && g_IanApproachAvailable; }
