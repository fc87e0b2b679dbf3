/*
 * Advances the APU by one tick: timers, lamps, protective shutdown, speed, EGT and, once a second,
 * fuel. The steps share g_ApuState, which goes from Starting to Running here after the run-up at
 * full speed, and to Stopped through ShutDown. The timers run first, so the later steps see a
 * finished cooldown as a stop in the same tick. One load figure drives both the EGT and the fuel
 * burn.
 */
#include "systems/apu.h"

#include <algorithm>

#include "common/interpolation.h"
#include "outputs/key_events.h"
#include "outputs/sim_data.h"
#include "state/core/tick.h"
#include "state/panels/engines.h"
#include "state/panels/fire.h"
#include "state/sim/clock.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/systems/air_conditioning.h"
#include "state/systems/anti_ice.h"
#include "state/systems/apu.h"
#include "state/systems/bleed_air.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/engines.h"
#include "state/systems/equipment/fire.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/fuel.h"
#include "systems/electrical/load.h"
#include "systems/fuel/feed.h"
#include "systems/panel_lamp.h"
#include "variants/variant_profile.h"

namespace {

constexpr double kFullSpeed = 99.9;
constexpr double kOilPressureSpeed = 30;
constexpr int kRunUpTicks = Seconds(35);
constexpr int kFaultMemoryTicks = Minutes(5);
constexpr int kFireResetTicks = Seconds(30);

// Percent a tick, below each speed.
struct SpoolBand {
    double below;
    double up;
    double down;
};

// The last band also serves speeds of 100 and more. At 30 percent the second band applies: 0.3 up
// or 0.15 down.
constexpr SpoolBand kSpoolBands[] = {{25, 0.2, 0.1}, {35, 0.3, 0.15}, {50, 0.4, 0.2}, {100, 0.5, 0.3}};

// Degrees of EGT by outside air temperature.
constexpr CurvePoint kUnloadedEgtC[] = {{-17, 391.5}, {15, 436.5}, {39, 480.5}};
constexpr CurvePoint kEgtPer100AmpsC[] = {{-17, 21.5}, {15, 25.5}, {39, 29.5}};
constexpr CurvePoint kEgtPerPackC[] = {{-17, 107}, {15, 97}, {39, 107}};

constexpr double kStoppedEgtC = 15;
constexpr double kTransientEgtPerPercentC = 4.35;
constexpr double kPeakFromSpeed = 99;
constexpr double kPeakShoulderC = 840;
constexpr double kPeakEgtC = 890;
constexpr double kEgtPerTickC = 2;
constexpr double kEgtSettlesC = 3;

constexpr CurvePoint kFuelKgPerHourByAltitude[] = {{0, 100}, {20000, 65}, {35000, 45}, {41000, 45}};

Countdown g_RunUpTimer; // at full speed, until the APU takes a load
Countdown g_FaultTimer; // keeps FAULT lit with the switch OFF

bool SwitchAt(ApuSwitchPosition position) { return g_ApuSwitch.position == position; }
bool FireHandlePulled() { return g_FireHandle[FireZone::Apu].Pulled(); }

// Arms the transient again, so that the next start goes through its EGT peak.
void ShutDown() {
    g_ApuState = ApuState::Stopped;
    g_ApuEgtTransient = true;
}

void RunTimers() {
    // The timer counts in any state, but its end stops the APU only if it is still cooling.
    if (g_ApuCooldownTimer.Tick() && g_ApuState == ApuState::Cooling) {
        ShutDown();
        SendKeyEvent(KeyEvent::ApuStop);
    }
    g_ApuStartDelay.Tick();
    if (SwitchAt(ApuSwitchPosition::Off)) g_FaultTimer.Tick();

    // The reset takes 30 unbroken seconds with the handle in and the switch ON; anything else
    // winds a started timer back to the full time.
    if (!FireHandlePulled() && SwitchAt(ApuSwitchPosition::On)) {
        g_ApuFireShutdownTimer.Tick();
    } else if (!g_ApuFireShutdownTimer.Idle()) {
        g_ApuFireShutdownTimer.Start(kFireResetTicks);
    }
}

void UpdateLights() {
    const auto lit = [](bool condition) { return PanelLamp(g_LampSupplyLost[Side::Right], condition); };
    const bool switchedOn = !SwitchAt(ApuSwitchPosition::Off);
    const bool trouble = g_ApuFailedEcho || g_ApuFireDetected || Sim(Token::ApuFire).IsSet();
    // With the switch OFF a failure shows for as long as the fault timer runs. The fire shutdown
    // timer lights FAULT in any switch position.
    g_ApuFaultLight =
        lit((g_ApuFailedEcho && g_FaultTimer.Running()) || (trouble && switchedOn) || g_ApuFireShutdownTimer.Running());
    g_ApuLowOilPressureLight = lit(g_ApuState == ApuState::Starting && switchedOn && g_ApuSpeed < kOilPressureSpeed);
    g_ApuMaintLight = lit(false);
    g_ApuOverspeedLight = lit(false);
}

// A loaded state has its first seconds to bring the buses up.
void ProtectiveShutdown() {
    // Has to come before ShutDown: the state is not yet Stopped on the first tick of a failure, so
    // the memory is started once and not renewed each tick.
    if (g_ApuFailedEcho && g_ApuState != ApuState::Stopped) g_FaultTimer.Start(kFaultMemoryTicks);
    const bool unpowered = (!g_AcBusPowered[Side::Left] && !g_BatteryBusPowered) || g_ApuControlUnpowered;
    // A failure stops the APU even during the startup countdown; lost power and the fire handle
    // wait for its end.
    if (g_ApuFailedEcho || (!g_StartupCountdown.Running() && (unpowered || FireHandlePulled()))) ShutDown();
}

const SpoolBand& CurrentSpoolBand() {
    return *std::find_if(kSpoolBands, std::end(kSpoolBands) - 1,
                         [](const SpoolBand& band) { return g_ApuSpeed < band.below; });
}

void Accelerate() {
    if (g_ApuSpeed < kFullSpeed) {
        g_ApuSpeed += CurrentSpoolBand().up;
    } else if (g_RunUpTimer.Idle()) {
        g_RunUpTimer.Start(kRunUpTicks);
    } else if (g_RunUpTimer.Tick()) {
        g_ApuState = ApuState::Running;
        SendKeyEvent(KeyEvent::ApuStart);
    }
}

void UpdateSpeed() {
    if (g_ApuState == ApuState::Starting && !g_ApuStartDelay.Running()) Accelerate();
    // Repeated each tick until the simulator's own APU runs.
    if (g_ApuState == ApuState::Running && !SimApuRunning()) SendKeyEvent(KeyEvent::ApuStart);
    // Cooling returns here too, so the speed holds until the APU is Stopped.
    if (g_ApuState != ApuState::Stopped) return;
    if (SimApuRunning()) SendKeyEvent(KeyEvent::ApuStop);
    g_ApuSpeed = std::max(g_ApuSpeed - CurrentSpoolBand().down, 0.0);
}

// In units of what a single pack takes at normal flow.
double BleedDemand() {
    double demand = 0;
    // Two packs at normal flow count 0.6 together, a single one 1. With high flow that becomes 1
    // for two and 1.2 for one.
    if (Any(g_PackOperating)) demand = All(g_PackOperating) ? 0.6 : 1;
    for (Side pack : kSides) {
        if (g_PackOperating[pack] && g_PackFlow[pack] == PackFlow::High) demand += 0.2;
    }
    if (g_EngAntiIceOpen[Side::Left]) demand += 0.1;
    if (g_EngAntiIceOpen[Side::Right] && g_IsolationValveOpen) demand += 0.05;
    if (g_WingAntiIceOpen) demand += g_IsolationValveOpen ? 0.08 : 0.05;
    return demand;
}

// The load, as the degrees that it adds to the EGT.
double LoadC() {
    const double oatC = OutsideAirTemperatureC();
    const double amps = Any(g_ApuPowersBus) ? GeneratorAmps(TotalSimGeneratorLoad()) : 0;
    const double bleed = g_ApuBleedAir ? BleedDemand() : 0;
    // At 15 degrees outside, 200 amps and a single pack at normal flow add 2 * 25.5 + 97 = 148
    // degrees.
    return amps / 100 * Interpolate(kEgtPer100AmpsC, oatC) + bleed * Interpolate(kEgtPerPackC, oatC);
}

// The start peak is rounded: the EGT moves the slower, the nearer it is to the top.
double PeakSlopeC() {
    if (g_ApuEgt > 870) return 0.5;
    if (g_ApuEgt > 850) return 1.25;
    return g_ApuEgt > kPeakShoulderC ? 1.75 : 2.175;
}

void UpdateEgt(double loadC) {
    const double unloadedC =
        std::lerp(kStoppedEgtC, Interpolate(kUnloadedEgtC, OutsideAirTemperatureC()), g_ApuSpeed / 100);
    double targetC = unloadedC;
    if (!g_ApuEgtTransient) {
        // On the way down from the peak the load is left out until the EGT is back at 840.
        targetC = g_ApuEgt > kPeakShoulderC ? g_ApuEgt - PeakSlopeC() : unloadedC + loadC;
    } else if (g_ApuSpeed < kPeakFromSpeed) {
        targetC = kStoppedEgtC + g_ApuSpeed * kTransientEgtPerPercentC;
    } else if (g_ApuEgt < kPeakEgtC) {
        targetC = g_ApuEgt + PeakSlopeC();
    } else {
        g_ApuEgtTransient = false;
    }
    // The peak steps of up to 2.175 lie within the settling margin of 3, so they are taken whole
    // and not cut to 2 a tick.
    g_ApuEgt = std::abs(targetC - g_ApuEgt) < kEgtSettlesC ? targetC : MoveTowards(g_ApuEgt, targetC, kEgtPerTickC);
}

// One second's worth, from the left manifold.
void BurnFuel(double loadC) {
    const Tank tank = FeedTank(Side::Left);
    const bool bySuction = tank == Tank::Left && !g_FwdPumpOn[Side::Left] && !g_AftPumpOn[Side::Left];
    if (bySuction && TankGallons(tank) <= 0) {
        if (!g_UnlimitedFuel) ShutDown();
        return;
    }
    // At sea level with a load of 200 degrees this is 100 / 3600 * 0.75 * 1.5 = 0.031 kg.
    const double kg = Extrapolate(kFuelKgPerHourByAltitude, BaroAltitudeFt()) / 3600 * 0.75 * (loadC / 400 + 1);
    const double level = g_TankLevel[tank] - kg * SimulationRate() / Variant().tankCapacityKg[tank];
    // The level is a fraction of the tank's capacity. A step that would bring it to zero or below
    // is not written.
    if (level > 0 && level < 1) WriteTankLevel(tank, level);
}

} // namespace

void UpdateApu() {
    RunTimers();
    UpdateLights();
    ProtectiveShutdown();
    UpdateSpeed();

    const double loadC = LoadC();
    UpdateEgt(loadC);
    if (g_ApuState != ApuState::Stopped && g_SimConnectOpen && SimTickCount() % kTicksPerSecond == 1) BurnFuel(loadC);
}
