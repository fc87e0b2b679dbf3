/*
 * Runs the fire protection of the engines and the APU for one tick. Bottles are gauged and timers
 * stepped first, then each zone's discharge drains its bottle and may put out the fire, a fire
 * that has lasted long enough stops its engine or the APU, and the lamps are set last. The zone
 * ties these together: it picks the handle, the discharge, the burn timer and the failure. Gauging
 * comes before draining, so a bottle lamp follows the charge one tick late.
 */
#include "common/countdown.h"
#include "common/side.h"
#include "outputs/key_events.h"
#include "state/panels/fire.h"
#include "state/panels/lights.h"
#include "state/sim/key_events.h"
#include "state/systems/apu.h"
#include "state/systems/engine_indication.h"
#include "state/systems/equipment/fire.h"
#include "state/systems/failures.h"
#include "state/systems/fire_protection.h"
#include "systems/fire/bottle.h"
#include "systems/fire/detection.h"
#include "systems/fire_protection.h"

namespace {

constexpr EnumArray<FireZone, Failure> kFireFailure{Failure::Engine1Fire, Failure::Engine2Fire, Failure::ApuFire};

constexpr int kBurnThroughTicks = Seconds(20);
auto g_BurnThrough = EnumArray<FireZone, Countdown>::Filled(Countdown(kBurnThroughTicks));

// True on the tick on which the fire has burnt for long enough to stop what it burns in.
bool BurnsThrough(FireZone zone, bool burning) {
    if (burning) return g_BurnThrough[zone].Tick();
    // Any tick without fire refills the timer, so only 20 seconds of unbroken fire count.
    g_BurnThrough[zone].Start(kBurnThroughTicks);
    return false;
}

void LetFiresBurn() {
    for (Side engine : kSides) {
        if (BurnsThrough(EngineFireZone(engine), g_EngineFireDetected[engine]))
            SendKeyEvent(kMixtureSetEvent[engine], 0);
    }
    if (BurnsThrough(FireZone::Apu, g_ApuFireDetected)) {
        g_ApuState = ApuState::Stopped;
        g_ApuEgtTransient = true;
    }
}

// Goes by the order of the enumerators: the turned positions must stay behind the pulled one.
bool Turned(const FireHandle& handle) { return handle.position >= FireHandlePosition::TurnedLeft; }

// For an engine, every position but left gives the right bottle, so ask only while the handle is
// turned.
FireBottle& SelectedBottle(FireZone zone) {
    if (zone == FireZone::Apu) return g_ApuFireBottle;
    return g_EngineFireBottle[g_FireHandle[zone].position == FireHandlePosition::TurnedLeft ? Side::Left : Side::Right];
}

// A fire of the simulator's own is for the simulator to put out.
void RunDischarge(FireZone zone) {
    FireDischarge& discharge = g_FireDischarge[zone];
    FireHandle& handle = g_FireHandle[zone];
    if (discharge.timer.Idle()) return;
    // The bottle loses charge only while the handle is held turned; letting it go early keeps the
    // rest.
    if (discharge.extinguishing && Turned(handle)) DrainBottle(SelectedBottle(zone));
    // Tick stands first so that the timer runs down even when neither flag is set.
    if (!discharge.timer.Tick() || !(discharge.extinguishing || discharge.emptyTurn)) return;

    if (discharge.extinguishing) g_Failures[kFireFailure[zone]].active = false;
    // An empty turn ends here as well: it puts out no fire, but the handle still springs back to
    // pulled.
    discharge.extinguishing = discharge.emptyTurn = false;
    if (Turned(handle)) handle.position = FireHandlePosition::Pulled;
}

// The lights test does not reach these.
void LightFireWarnings() {
    const bool test = FireTestRunning(FireTestKind::OvhtFire);
    for (Side engine : kSides) {
        g_FireHandle[EngineFireZone(engine)].fireLight =
            !g_FireDetUnpowered && DetectsFire(engine) && (g_EngineFireDetected[engine] || test);
    }
    // The APU light needs both its own detector supply and the common one.
    g_FireHandle[FireZone::Apu].fireLight = !g_FireDetUnpowered && !g_ApuDetUnpowered && (g_ApuFireDetected || test);
    g_LampWheelWell = !g_WheelWellUnpowered && test;
}

void LightDetectionLamps() {
    // During the lights test the common detection supply alone decides, and faults and overheats
    // are not looked at.
    if (LightsTestSelected()) {
        g_LampFireFault = !g_FireDetUnpowered;
        g_LampEngOverheat.Fill(!g_FireDetUnpowered);
        return;
    }
    // One powered engine loop or the APU detector is enough to keep these lamps alive.
    const bool powered = Any(g_EngineLoopPowered) || !g_ApuDetUnpowered;
    g_LampFireFault =
        powered && (!DetectsFire(Side::Left) || !DetectsFire(Side::Right) || FireTestRunning(FireTestKind::FaultInop));
    for (Side engine : kSides) {
        // An exceeded EGT counts as an overheat only while its latch is set and its timer has not
        // gone idle.
        const bool hot = g_EngineFireDetected[engine] || (g_EgtExceedLatch[engine] && !g_EgtExceedTimer[engine].Idle());
        g_LampEngOverheat[engine] = powered && DetectsFire(engine) && (hot || FireTestRunning(FireTestKind::OvhtFire));
    }
}

// Only the squib on the side under test is looked at, but a circuit lost on either side fails the
// bottle.
bool SquibPassesTest(Side bottle) {
    return g_ExtTestTimer.Running() && g_FireSquibIntact[g_ExtTestSide][bottle] &&
           !g_SquibCircuitLoss[Side::Left][bottle] && !g_SquibCircuitLoss[Side::Right][bottle];
}

void LightExtinguisherLamps() {
    const auto lamp = [](bool unpowered, bool lit) { return !unpowered && (lit || LightsTestSelected()); };
    // The left bottle lamp has a supply of its own, so it can go dark while the right one still
    // works.
    g_LampBottleDisch[Side::Left] = lamp(g_BottleLampLUnpowered, !g_EngineFireBottle[Side::Left].full);
    g_LampBottleDisch[Side::Right] = lamp(g_FirePanelLampsUnpowered, !g_EngineFireBottle[Side::Right].full);
    g_LampApuBottleDisch = lamp(g_FirePanelLampsUnpowered, !g_ApuFireBottle.full);
    g_LampApuDetInop = lamp(g_FirePanelLampsUnpowered, FireTestRunning(FireTestKind::FaultInop));
    for (Side bottle : kSides) g_LampExtTest[bottle] = lamp(g_FirePanelLampsUnpowered, SquibPassesTest(bottle));
    g_LampApuExtTest = lamp(g_FireDetUnpowered, g_ExtTestTimer.Running() && g_ApuSquibIntact && !g_ApuSquibCircuitLoss);
}

} // namespace

void UpdateEngineApuFire() {
    for (FireBottle& bottle : g_EngineFireBottle) GaugeBottle(bottle);
    GaugeBottle(g_ApuFireBottle);
    g_ExtTestTimer.Tick();
    g_FireTestTimer.Tick();
    g_ExtinguisherTestSwitch.Tick();
    g_FireTestSwitch.Tick();
    g_FireTestInhibit = g_FireTestSwitch.position == FireTestPosition::OverheatFire;

    for (FireZone zone : kValuesOf<FireZone>) RunDischarge(zone);
    LetFiresBurn();
    LightFireWarnings();
    LightDetectionLamps();
    LightExtinguisherLamps();
}
