#include "fmc/perf/adirs_tests.h"

#include <algorithm>

#include "outputs/sounds.h"
#include "state/cdu/page.h"
#include "state/core/pfd_alerts.h"
#include "state/pages/bite_pages.h"
#include "state/pages/bite_tests.h"
#include "state/panels/irs.h"
#include "state/panels/warnings.h"
#include "state/perf/ground_tests.h"
#include "state/sim/flight.h"
#include "state/sim/link.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/irs.h"

namespace {

constexpr int kHoldAtTicks = 5;
constexpr int kFlagsFromTicks = 90;

struct GroundTest {
    InitRefPage firstPage;
    InitRefPage lastPage;
    double belowKt;
    int startingFromTicks;
};

constexpr GroundTest kInertialTest{InitRefPage::IrGroundTest1, InitRefPage::IrGroundTest3, 20, 234};
constexpr GroundTest kAirDataTest{InitRefPage::AdrGroundTest1, InitRefPage::AdrGroundTest2, 30, 180};

int g_AttitudeCompareTicks = -1;
bool g_ClackerSounding = false;

bool CduRuns(const GroundTest& test, Side unit) {
    const AdirsUnit alone = unit == Side::Left ? AdirsUnit::Left : AdirsUnit::Right;
    return GroundSpeedKt() < test.belowKt && std::ranges::any_of(kSides, [&](Side cdu) {
               const PageId page = ShownPage(cdu);
               return IsOneOf(g_BiteAdirsUnit[cdu], alone, AdirsUnit::Both) && page.family == PageFamily::InitRef &&
                      page.subPage >= Index(test.firstPage) && page.subPage <= Index(test.lastPage);
           });
}

// Nothing typed on the keypad keeps going a test that the display selector started. A position entry ends it; the
// right unit's test only once the longitude is being typed.
bool KeypadRuns(Side unit) {
    if (g_IrsOpenEntry == IrsEntry::Longitude) return false;
    return unit == Side::Right || g_IrsOpenEntry != IrsEntry::Latitude;
}

// Only the page holds the test values at the end. Held for the keypad too, they would stay on the displays in place of
// the unit's own, in flight as well, until somebody typed a position; so that test runs out.
AdiruTestPhase Advance(const GroundTest& test, Countdown& countdown, bool byPage, bool byKeypad) {
    if (!byPage && !byKeypad) countdown.Stop();
    if (countdown.TicksLeft() > kHoldAtTicks || !byPage) countdown.Tick();

    if (countdown.Idle()) return AdiruTestPhase::Idle;
    if (countdown.TicksLeft() >= test.startingFromTicks) return AdiruTestPhase::Starting;
    return countdown.TicksLeft() >= kFlagsFromTicks ? AdiruTestPhase::FlagsShown : AdiruTestPhase::ValuesShown;
}

void RunInertialTest(Side unit) {
    const bool byCdu = CduRuns(kInertialTest, unit) && g_IrsState[unit] != IrsState::Attitude;
    g_IrsTestPhase[unit] = Advance(kInertialTest, g_IrGroundTestCountdown[unit], byCdu, KeypadRuns(unit));
}

// It flashes for ten seconds and then stays on.
void FlashAttitudeCompareFlag() {
    const auto givesTestValues = [](Side unit) { return g_IrsTestPhase[unit] == AdiruTestPhase::ValuesShown; };
    int& ticks = g_AttitudeCompareTicks;
    ticks = givesTestValues(Side::Left) != givesTestValues(Side::Right) ? ticks + 1 : -1;
    g_AttitudeCompareFlag = ticks > Seconds(10) || (ticks > 0 && ticks % 10 < 5);
}

void RunAirDataTest(Side unit) {
    const AdiruTestPhase phase =
        Advance(kAirDataTest, g_AdrGroundTestCountdown[unit], CduRuns(kAirDataTest, unit), KeypadRuns(unit));
    const bool valuesAppear = phase == AdiruTestPhase::ValuesShown && g_AirDataTestPhase[unit] != phase;
    const bool bothUnits = IsOneOf(AdirsUnit::Both, g_BiteAdirsUnit[Side::Left], g_BiteAdirsUnit[Side::Right]);
    if (valuesAppear && !bothUnits)
        g_MachGsBoxCountdown.Start(Seconds(10)); // the test value brings up the Mach readout
    g_AirDataTestPhase[unit] = phase;
}

bool TestsOverspeedWarning(Side side) {
    return (g_AirDataTestPhase[side] == AdiruTestPhase::Starting && AnyAirDataValid()) ||
           (g_OverspeedTest[side].pressed && AirDataValid(side) && OnGround());
}

void SoundClacker() {
    const bool wanted = g_SimSoundOn && std::ranges::any_of(kSides, TestsOverspeedWarning);
    if (wanted && !g_ClackerSounding) LoopSound(Sound::Overspeed);
    if (!wanted && g_ClackerSounding) StopSound(Sound::Overspeed);
    g_ClackerSounding = wanted;
}

} // namespace

void RunAdirsTests() {
    for (Side unit : kSides) RunInertialTest(unit);
    FlashAttitudeCompareFlag();
    for (Side unit : kSides) RunAirDataTest(unit);
    SoundClacker();
}
