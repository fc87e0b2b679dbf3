/*
 * Decides for each side whether its stick shaker runs, then keeps one shared sound loop for both.
 * In the air the stall check commands a shaker; on the ground only the running release timer of
 * the stall test does. The sound and the test timers read g_ShakerActive, so both sides must be
 * updated before them.
 */
#include "systems/controls/stall_warning.h"

#include "outputs/sounds.h"
#include "state/core/tick.h"
#include "state/panels/warnings.h"
#include "state/perf/ground_tests.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/equipment/warning_computers.h"
#include "state/systems/flight_controls.h"
#include "state/systems/speed_limits.h"

namespace {

constexpr double kAirDataTestKt = 137;
constexpr double kRecoveryMarginKt = 2;
constexpr int kTestTicks = Seconds(3);
constexpr int kStopTicks = 10;
constexpr int kSettledAfterTicks = 50;

PerSide<bool> g_ShakerCommanded{};
bool g_ShakerSounding = false;

bool NearStall(Side side) {
    if (Sim(Token::StallWarning).IsSet()) return true;
    if (g_StickShakerSpeed == kNoSpeedLimit) return false;
    const double speedKt = g_AirDataTestPhase[side] == AdiruTestPhase::ValuesShown ? kAirDataTestKt : AirspeedKt();
    // A shaker that is already on needs 2 kt more to drop out: with a shaker speed of 120 it
    // starts at 120 and stops only above 122, which keeps it from chattering at the threshold.
    return speedKt <= g_StickShakerSpeed + (g_StickShaker[side] ? kRecoveryMarginKt : 0);
}

void UpdateShaker(Side side) {
    g_StickShaker[side] = NearStall(side);

    const bool wanted = g_SensedOnGround ? g_StallTest[side].releaseTimer.Running() : g_StickShaker[side];
    const bool commanded = wanted && !g_IndicationBusUnpowered && !g_StallWarningLost[side];
    // g_ShakerCommanded still holds the last tick's state here, so a timer starts on a change and
    // not again while the state lasts.
    if (commanded && !g_ShakerCommanded[side] && g_SensedOnGround) g_ShakerTestTimer[side].Start(kTestTicks);
    if (!commanded && g_ShakerCommanded[side] && side == Side::Right) g_ShakerStopTimer.Start(kStopTicks);
    g_ShakerCommanded[side] = commanded;

    g_ShakerActive[side] =
        commanded && !SimPausedOrSlewing() && g_TickCount > kSettledAfterTicks && !g_ShakerInhibit[side];
}

void SoundShaker() {
    const bool sounding = Any(g_ShakerActive) && g_SimSoundOn;
    if (sounding && !g_ShakerSounding) LoopSound(Sound::StickShaker);
    if (!sounding && g_ShakerSounding) StopSound(Sound::StickShaker);
    g_ShakerSounding = sounding;
}

} // namespace

void UpdateStallWarning() {
    for (Side side : kSides) UpdateShaker(side);
    SoundShaker();
    for (Countdown& test : g_ShakerTestTimer) {
        if (!Any(g_ShakerActive)) test.Stop();
        test.Tick();
    }
    g_ShakerStopTimer.Tick();
}
