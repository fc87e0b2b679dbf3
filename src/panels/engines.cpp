#include "panels/engines.h"

#include "outputs/key_events.h"
#include "panels/switch_kinds.h"
#include "state/panels/engine_display_control.h"
#include "state/panels/engines.h"
#include "state/sim/flight.h"
#include "state/systems/apu.h"
#include "state/systems/engine_start.h"
#include "state/systems/equipment/engines.h"
#include "state/systems/equipment/fire.h"
#include "state/systems/equipment/fuel.h"
#include "state/systems/fuel.h"

namespace {

constexpr double kApuColdBelowEgtC = 30;
constexpr int kApuInletDoorTicks = Seconds(9);
constexpr int kApuCooldownTicks = Minutes(1);
constexpr int kGroundStartHoldTicks = Seconds(0.5);
constexpr int kAbnormalStartTicks = Seconds(10);

bool ApuFailedOrOnFire() { return g_ApuFailedEcho || g_ApuFireDetected || Sim(Token::ApuFire).IsSet(); }
bool ApuStartRefused() { return ApuFailedOrOnFire() || g_ApuControlUnpowered || g_ApuStartInhibit; }

// ON is enough to take up a cooling APU again. True when the APU has heeded the request.
bool RequestApuStart() {
    if (ApuStartRefused()) return false;
    if (g_ApuState == ApuState::Cooling) {
        g_ApuState = ApuState::Running;
    } else if (g_ApuState == ApuState::Stopped && g_ApuSwitch.position == ApuSwitchPosition::Start) {
        g_ApuState = ApuState::Starting;
    } else {
        return false;
    }
    return true;
}

// True when it stops at once, without cooling down.
bool RequestApuStop() {
    if (g_ApuState == ApuState::Running) {
        g_ApuState = ApuState::Cooling;
        g_ApuCooldownTimer.Start(kApuCooldownTicks);
    }
    if (g_ApuState == ApuState::Cooling) return false;
    g_ApuState = ApuState::Stopped;
    g_ApuEgtTransient = true;
    return true;
}

// Unless the compact engine display already shows what the crew needs for a relight.
void ShowEnginePageAfterShutdown() {
    if (g_LowerDuPage == LowerDuPage::Systems || !g_LowerDuCompactEngine) g_LowerDuPage = LowerDuPage::EngineSecondary;
}

// What the switch does once it stands where it was turned, by hand or by a command.
void TakeUpApuSwitch(Step request, bool moved) {
    if (g_ApuSwitch.position != ApuSwitchPosition::Start) {
        g_ApuSwitch.returnTimer.Stop();
    } else if (moved) {
        g_ApuSwitch.Hold(ApuSwitchPosition::Start);
        if (g_ApuEgt < kApuColdBelowEgtC) g_ApuStartDelay.Start(kApuInletDoorTicks);
    }
    if (request == Step::Forward && RequestApuStart()) SendKeyEvent(KeyEvent::ApuStart);
    if (request == Step::Back && RequestApuStop()) SendKeyEvent(KeyEvent::ApuStop);
}

} // namespace

void ApuSwitchStep(Step step) { TakeUpApuSwitch(step, StepSwitch(g_ApuSwitch.position, step)); }

// A set command changes the APU's state alone: it tells the simulator nothing and does not wait for the inlet door.
// ON takes up a cooling APU again, as a step right does; only OFF asks it to stop.
void ApuSwitchSet(ApuSwitchPosition position) {
    using enum ApuSwitchPosition;
    if (!MoveSwitch(g_ApuSwitch.position, position)) return;
    // A switch set away from START no longer springs back: left running, the spring would turn OFF into ON.
    if (position != Start) g_ApuSwitch.returnTimer.Stop();
    if (position == Off) {
        RequestApuStop();
    } else if (position == Start) {
        g_ApuSwitch.Hold(Start);
        RequestApuStart();
    } else if (g_ApuState == ApuState::Cooling && !ApuFailedOrOnFire()) {
        g_ApuState = ApuState::Running;
    }
}

void EngineStartSwitchStep(Side engine, Step step) {
    if (EngineStartSwitchSet(engine, NextPosition(g_EngineStartSwitch[engine], step))) {
        g_EngineStartSwitchMirror[engine] = g_EngineStartSwitch[engine];
    }
}

// The start logic's own position follows on its next tick, unless an abnormal start holds it.
bool EngineStartSwitchSet(Side engine, EngineStartPosition position) {
    if (!MoveSwitch(g_EngineStartSwitch[engine], position)) return false;
    if (position == EngineStartPosition::Ground) g_GroundStartHoldTimer[engine].Start(kGroundStartHoldTicks);
    return true;
}

void IgnitionSelectorStep(Step step) { StepSwitch(g_IgnitionSelector, step); }

void EecSwitchClick(Side engine) {
    EecSwitch& eec = g_EecSwitch[engine];
    eec.guardTimer.Start(kGuardCloseTicks);
    if (MoveSwitch(eec.guardOpen, true, Sound::Guard)) return;
    FlipSwitch(eec.on);
    if (eec.on) eec.altnLight = false;
}

void EngineControlsStartLeverToggle(Side engine) {
    FlipSwitch(g_StartLever[engine], Sound::Switch);
    const bool idle = g_StartLever[engine];
    g_SparValveOpen[engine] = idle;
    if (!g_EngineFuelValveFailed[engine]) {
        g_EngineFuelValveOpen[engine] = idle;
        g_EngineValveTransitTimer[engine].Start(kFuelValveTransitTicks);
    }
    if (idle && g_AbnormalStart[engine]) g_StartLeverIdleTimer[engine].Start(kAbnormalStartTicks);
    if (!idle && !OnGround()) ShowEnginePageAfterShutdown();
}
