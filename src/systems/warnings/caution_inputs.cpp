// What lights each of the twelve system annunciators.

#include <algorithm>
#include <array>

#include "common/countdown.h"
#include "common/side.h"
#include "state/panels/air_systems.h"
#include "state/panels/cabin.h"
#include "state/panels/electrical.h"
#include "state/panels/fire.h"
#include "state/panels/flight_controls.h"
#include "state/panels/pressurisation.h"
#include "state/sim/tokens.h"
#include "state/systems/air_conditioning.h"
#include "state/systems/anti_ice.h"
#include "state/systems/apu.h"
#include "state/systems/bleed_air.h"
#include "state/systems/doors.h"
#include "state/systems/electrical.h"
#include "state/systems/engine_control.h"
#include "state/systems/failures.h"
#include "state/systems/fire_protection.h"
#include "state/systems/flight_controls.h"
#include "state/systems/fuel.h"
#include "state/systems/hydraulics.h"
#include "state/systems/irs.h"
#include "state/systems/oxygen.h"
#include "state/systems/pressurisation.h"
#include "state/systems/warning_lights.h"
#include "state/systems/warning_requests.h"
#include "systems/warnings/parts.h"
#include "variants/variant_profile.h"

namespace {

using enum Side;

constexpr std::size_t kMostInputsOfAGroup = 16;
EnumArray<WarningKind, std::array<WarningInput, kMostInputsOfAGroup>> g_GroupInputs{};

// Each condition is an input of its own, so that a second one lights the group again after a reset.
template <std::size_t count>
void Watch(WarningKind group, const bool (&conditions)[count]) {
    static_assert(count <= kMostInputsOfAGroup);
    for (std::size_t i = 0; i < count; ++i) g_GroupInputs[group][i].Watch(group, conditions[i]);
}

void WatchFlightControls() {
    using enum HydSystem;
    constexpr double kLowStandbyQuantity = 0.35;
    const auto standbyRudder = [](HydSystem system) {
        return g_FltControlSwitch[system].position == FltControlPosition::StandbyRudder;
    };
    Watch(WarningKind::FlightControls,
          {g_StandbyHydReservoir < kLowStandbyQuantity, g_FlightControlLowPressureLight[A],
           g_FlightControlLowPressureLight[B], g_StandbyLowPressureLight, g_FeelDiffPressLight, g_SpeedTrimFailLight,
           g_MachTrimFailLight, g_AutoSlatFailLight, g_YawDamperLight, standbyRudder(A) || standbyRudder(B)});
}

void WatchElectrical() {
    constexpr double kHeavyDischargeAmps = -15;
    constexpr double kLowVolts = 20;
    const bool batteryRunningDown = g_ElecBatterySwitch.position == BatteryPosition::On &&
                                    Sim(Token::BatteryLoad).value < kHeavyDischargeAmps &&
                                    Sim(Token::BatteryVoltage).value < kLowVolts;
    Watch(WarningKind::Electrical, {g_DriveLight[Left], g_DriveLight[Right], g_StandbyPowerOffLight,
                                    g_TransferBusOffLight[Left], g_TransferBusOffLight[Right], g_SourceOffLight[Left],
                                    g_SourceOffLight[Right], g_TrUnitLight, batteryRunningDown, g_BatDischargeLight});
}

void WatchIrs() {
    Watch(WarningKind::Irs, {g_IrsFaultLight[Left], g_IrsFaultLight[Right], g_IrsOnDcLight[Left], g_IrsOnDcLight[Right],
                             g_IrsDcFailLight[Left], g_IrsDcFailLight[Right], g_GpsLight});
}

void WatchApu() {
    Watch(WarningKind::Apu,
          {g_ApuLowOilPressureLight && g_ApuState == ApuState::Running, g_ApuFaultLight, g_ApuOverspeedLight});
}

// A centre pump's light flickers as its tank runs dry, so it has to stay on for a while.
struct CentrePumpInput {
    bool lit = false;
    Countdown delay;
    WarningInput input;
};

struct MainPumpInputs {
    WarningInput both;
    WarningInput single;
};

PerSide<CentrePumpInput> g_CentrePumps{};
PerSide<MainPumpInputs> g_MainPumps{};

void WatchCentrePump(Side side) {
    CentrePumpInput& pump = g_CentrePumps[side];
    if (pump.lit == g_CenterPumpLowPressureLight[side]) return;
    pump.lit = !pump.lit;
    if (pump.lit) {
        pump.delay.Start(Seconds(10));
    } else {
        pump.delay.Stop();
        pump.input.Watch(WarningKind::Fuel, false);
    }
}

// The loss of one pump of a tank shows only on recall.
void WatchMainPumps(Side tank) {
    const bool aft = g_AftPumpLowPressureLight[tank];
    const bool forward = g_FwdPumpLowPressureLight[tank];
    g_MainPumps[tank].both.Watch(WarningKind::Fuel, aft && forward);

    bool& fuelLight = g_AnnunciatorGroupLights[WarningKind::Fuel];
    const bool wasLit = fuelLight;
    g_MainPumps[tank].single.WatchWithoutMasterCaution(WarningKind::Fuel, aft != forward);
    if (!wasLit) fuelLight = false;
}

void WatchFuel() {
    for (Side side : kSides) WatchCentrePump(side);
    for (Side side : kSides) WatchMainPumps(side);
    Watch(WarningKind::Fuel, g_FilterBypassLight.items);
}

void WatchOverheatDetection() {
    Watch(WarningKind::OverheatDetection, {g_LampEngOverheat[Left], g_LampEngOverheat[Right], g_LampApuDetInop});
}

void WatchAntiIce() {
    bool lights[g_WindowOverheatLight.size() + g_ProbeHeatLight.size()];
    std::ranges::copy(g_ProbeHeatLight, std::ranges::copy(g_WindowOverheatLight, lights).out);
    Watch(WarningKind::AntiIce, lights);
}

void WatchEngines() {
    const auto reverser = [](Side engine) {
        return g_ReverserLight[engine] && !g_ReverserCautionTimer[engine].Running();
    };
    const auto alternate = [](Side engine) { return g_EecMode[engine] >= EecMode::SoftAlternate; };
    Watch(WarningKind::Engine, {reverser(Left), reverser(Right), alternate(Left), alternate(Right),
                                g_EngineControlLight[Left], g_EngineControlLight[Right]});
}

void WatchHydraulics() {
    const auto stopped = [](const PerSide<bool>& running, Side pump) {
        return !running[pump] && !g_FireHandle[EngineFireZone(pump)].Pulled();
    };
    Watch(WarningKind::Hydraulics, {IsFailed(Failure::Elec1HydOverheat), IsFailed(Failure::Elec2HydOverheat),
                                    stopped(g_EngHydPumpRunning, Left), stopped(g_EngHydPumpRunning, Right),
                                    stopped(g_ElecHydPumpRunning, Left), stopped(g_ElecHydPumpRunning, Right)});
}

void WatchOverhead() {
    Watch(WarningKind::Overhead, {g_EquipCoolingSupplyOffLight, g_EquipCoolingExhaustOffLight,
                                  !g_EmerExitLightsSwitch.AtGuardedPosition(), g_PassengerOxygenDeployed, g_PseuLight});
}

void WatchDoors() {
    auto lights = g_DoorLights;
    if (Variant().IsLongBodyAirliner()) lights[Door::Airstair] = false;
    Watch(WarningKind::Doors, lights.items);
}

void WatchAirConditioning() {
    // A tripped zone calls the caution only while its ZONE TEMP light does not show the trip (the aft cabin's light has
    // no caution companion, which stays clear).
    const auto zoneTemp = [](AirZone zone) {
        return !g_ZoneTripClear[zone] && !g_ZoneTempLight[zone] && !g_ZoneTempCaution[zone];
    };
    // A duct leak calls the caution through the WING-BODY OVERHEAT light that it lights. The leak has no input of its
    // own: such an input would be gated, for each of the three places where the duct may leak, by a state of the air
    // systems that nothing here models. So while that light is inhibited or blanked a leak calls nothing.
    Watch(WarningKind::AirConditioning,
          {zoneTemp(AirZone::ControlCabin), zoneTemp(AirZone::ForwardCabin), zoneTemp(AirZone::AftCabin),
           g_DualBleedLight, g_PackLight[Left], g_PackLight[Right], Any(g_WingBodyOverheatLight),
           g_BleedTripOffLight[Left], g_BleedTripOffLight[Right], g_AutoFailLight, g_CabinAltLandingSwitch.inopLight,
           g_OffSchedDescentLight});
}

} // namespace

void RunFuelCautionDelays() {
    for (CentrePumpInput& pump : g_CentrePumps) {
        if (pump.delay.Tick()) pump.input.Watch(WarningKind::Fuel, true);
    }
}

void WatchCautionInputs() {
    WatchFlightControls();
    WatchElectrical();
    WatchIrs();
    WatchApu();
    WatchFuel();
    WatchOverheatDetection();
    WatchAntiIce();
    WatchEngines();
    WatchHydraulics();
    WatchOverhead();
    WatchDoors();
    WatchAirConditioning();
}
