/*
 * Takes each engine through its start: envelope, timers, hot start watch, start valve, starter and
 * release of the switch. The code acts partly on the switch itself and partly on
 * g_EngineStartSwitchMirror, which AbandonStart can set to Off while the switch still stands at
 * GRD. The envelope is found first because both engines use it. The mirror has to be settled
 * before the valve moves, and the valve before the starter is engaged. The cutout check comes
 * last, so it has the final word on the starter.
 */
#include "systems/engine_start.h"

#include "common/interpolation.h"
#include "outputs/sounds.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/systems/air_conditioning.h"
#include "state/systems/bleed_air.h"
#include "state/systems/electrical.h"
#include "state/systems/engine_indication.h"
#include "state/systems/engine_start.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/engines.h"
#include "state/systems/equipment/fuel.h"
#include "state/systems/fuel.h"
#include "systems/sim_switches.h"

namespace {

using enum EngineStartPosition;

constexpr int kLightOffTicks = Seconds(18);
constexpr double kHotStartC = 675;
constexpr double kStarterCutoutN2 = 56;
constexpr double kStarterMinimumPsi = 10;

// The in-flight start envelope, in feet by knots.
constexpr CurvePoint kWindmillCeiling[] = {{140, 20000}, {230, 27000}, {275, 27000}, {300, 15000}};
constexpr double kAssistedFromKt = 275;
constexpr double kAssistedCeilingFt = 27000;
constexpr double kFastAssistedFromKt = 320;
constexpr double kFastAssistedCeilingFt = 24000;
constexpr double kAssistedToKt = 340;

// An engine counts as starting for 18 seconds after it first runs, not just until then.
bool StillStarting(Side engine) { return !EngineRunning(engine) || g_LightOffTimer[engine].Running(); }
void SetStarter(Side engine, bool engaged) {
    SetSimSwitch(kEngineStarterToken[engine], kStarterSetEvent[engine], engaged);
}

void RunTimers(Side engine) {
    g_GroundStartHoldTimer[engine].Tick();
    g_LightOffTimer[engine].Tick();
    if (EngineRunning(engine) && Sim(kEngineRunningToken[engine]).previous == 0)
        g_LightOffTimer[engine].Start(kLightOffTicks);
}

// The fuel stays off until the start lever has been cycled.
void AbandonStart(Side engine) {
    g_EngineStartSwitchMirror[engine] = Off;
    g_SparValveOpen[engine] = false;
    // A failed valve stays where it is.
    if (!g_EngineFuelValveFailed[engine]) g_EngineFuelValveOpen[engine] = false;
}

void FollowStartSwitch(Side engine) {
    // In an abnormal start the mirror is left alone while the switch is at GRD, so an abandoned
    // start is not taken up again on the next tick.
    if (!g_AbnormalStart[engine] || g_EngineStartSwitch[engine] != Ground) {
        g_EngineStartSwitchMirror[engine] = g_EngineStartSwitch[engine];
    } else if (!g_StartLever[engine]) {
        g_StartLeverIdleTimer[engine].Stop();
    } else if (g_StartLeverIdleTimer[engine].Tick() && g_HotStart[engine]) {
        AbandonStart(engine);
    }
}

void WatchForHotStart(Side engine) {
    const bool hot = StillStarting(engine) && EgtC(engine) >= kHotStartC;
    if (hot) AbandonStart(engine);

    const bool indicated =
        EngineIndicationPowered(engine) && N2Percent(engine) >= kSelfPoweredN2 && !g_EgtDisplayDelay[engine].Running();
    const bool groundStart = OnGround() && g_EngineStartSwitch[engine] != Off;
    // Once set, the flash outlasts the high EGT; it ends with the switch OFF, in the air or when
    // the indication is lost.
    g_EgtStartFlash[engine] = (hot || g_EgtStartFlash[engine]) && groundStart && indicated;
}

// At speeds off the chart the last answer stands.
StartEnvelope CurrentEnvelope() {
    // The ground counts as Windmill, which MoveStartValve requires before it opens the valve.
    if (OnGround()) return StartEnvelope::Windmill;
    const double kt = AirspeedKt();
    if (kt <= kWindmillCeiling[0].x || kt > kAssistedToKt) return g_InflightStartEnvelope;
    // At 185 kt the ceiling is halfway between 20000 and 27000, so 23500 ft. At 290 kt it is 19800
    // ft, and an engine at 22000 ft falls through to the assisted start below.
    if (kt <= kWindmillCeiling[3].x && AltitudeFt() < Interpolate(kWindmillCeiling, kt)) return StartEnvelope::Windmill;
    const double ceilingFt = kt > kFastAssistedFromKt ? kFastAssistedCeilingFt : kAssistedCeilingFt;
    return kt > kAssistedFromKt && AltitudeFt() < ceilingFt ? StartEnvelope::StarterAssisted : StartEnvelope::Outside;
}

// A single source cannot serve two packs and a starter; the APU cannot serve even one pack as well.
bool AirToSpare(Side engine) {
    const bool crossBleed = g_EngineBleedAir[Other(engine)] && g_IsolationValveOpen;
    const int sources = g_EngineBleedAir[engine] + crossBleed + g_ApuBleedAir + g_GroundAirConnected;
    // With no source at all the answer is also true; the duct pressure check in EngageStarter then
    // refuses the start.
    if (sources != 1) return true;
    if (!g_ApuBleedAir) return !All(g_PackOperating);
    // The left pack always competes for the APU's air, the right one only if the isolation valve
    // is open or the right engine is being started.
    const bool sharesRightDuct = engine == Side::Right || g_IsolationValveOpen;
    return !g_PackOperating[Side::Left] && !(sharesRightDuct && g_PackOperating[Side::Right]);
}

void MoveStartValve(Side engine) {
    g_StartValveCommand[engine] = g_InflightStartEnvelope == StartEnvelope::Windmill &&
                                  g_EngineStartSwitchMirror[engine] == Ground && StillStarting(engine);
    // A stuck valve keeps its position whatever the command, so the two can differ.
    if (!g_StartValveStuck[engine]) g_StartValveOpen[engine] = g_StartValveCommand[engine];
}

void EngageStarter(Side engine) {
    if (EngineRunning(engine)) return;
    const bool assisted =
        g_EngineStartSwitchMirror[engine] == Flight && g_InflightStartEnvelope == StartEnvelope::StarterAssisted;
    // Both command and position are needed: a valve stuck open without a command does not engage
    // the starter.
    const bool pneumatic = g_StartValveCommand[engine] && g_StartValveOpen[engine] && AirToSpare(engine) &&
                           g_DuctPressure[engine] > kStarterMinimumPsi;
    if (assisted || pneumatic) {
        SetStarter(engine, true);
    } else if (g_EngineStartSwitch[engine] == Ground) {
        SetStarter(engine, false);
        g_GroundStartInhibited[engine] = true;
    }
}

// With both air data sources lost the switch's holding solenoid stays in at GRD.
void ReleaseStartSwitch(Side engine) {
    if (All(g_AirDataInvalid) || g_StartValveStuck[engine]) return;
    if (g_EngineStartSwitch[engine] != Ground || !EngineRunning(engine) || g_GroundStartHoldTimer[engine].Running())
        return;
    const TokenVar& n2 = Sim(kEngineN2Token[engine]);
    // True on the one tick that crosses 56, as from 55.8 to 56.1. During the light-off time only
    // that crossing releases the switch; afterwards any running engine does.
    const bool passedCutout = n2.value > kStarterCutoutN2 && n2.previous <= kStarterCutoutN2;
    if (g_LightOffTimer[engine].Running() && !passedCutout) return;
    g_EngineStartSwitch[engine] = Off;
    PlaySound(Sound::Switch);
}

bool StarterCutOut(Side engine) {
    const EngineStartPosition position = g_EngineStartSwitch[engine];
    // At GRD the starter may turn with the start lever at cutoff; in the other positions it may
    // not.
    if (position == Off || (position != Ground && !g_StartLever[engine])) return true;
    if (g_InflightStartEnvelope == StartEnvelope::Windmill) return g_DuctPressure[engine] <= kStarterMinimumPsi;
    return g_InflightStartEnvelope == StartEnvelope::Outside;
}

} // namespace

void UpdateEngineStart() {
    g_InflightStartEnvelope = CurrentEnvelope();
    g_GroundStartInhibited = {};
    for (Side engine : kSides) {
        RunTimers(engine);
        FollowStartSwitch(engine);
        WatchForHotStart(engine);
        if (AircraftPowered()) {
            MoveStartValve(engine);
            EngageStarter(engine);
            ReleaseStartSwitch(engine);
        }
        // Outside the power check, so the starter can drop out even when the aircraft has lost its
        // power.
        if (StarterCutOut(engine)) SetStarter(engine, false);
    }
}
