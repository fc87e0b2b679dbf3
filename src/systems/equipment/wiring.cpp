// The equipment whose status depends on nothing but one supply and at most one failure.

#include <optional>

#include "common/side.h"
#include "state/displays/display_index.h"
#include "state/panels/anti_ice.h"
#include "state/panels/fire.h"
#include "state/panels/lights.h"
#include "state/panels/radios.h"
#include "state/systems/anti_ice.h"
#include "state/systems/equipment/air.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/anti_ice.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/equipment/electrical.h"
#include "state/systems/equipment/engines.h"
#include "state/systems/equipment/exterior_lights.h"
#include "state/systems/equipment/fire.h"
#include "state/systems/equipment/flight_controls.h"
#include "state/systems/equipment/fuel.h"
#include "state/systems/equipment/gear.h"
#include "state/systems/equipment/hydraulics.h"
#include "state/systems/equipment/instruments.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/equipment/warning_computers.h"
#include "state/systems/failures.h"
#include "state/systems/warning_lights.h"
#include "state/systems/warning_requests.h"
#include "systems/equipment/supplies.h"

namespace {

using enum Supply;
using enum Side;

// One table row: the flag to write, the supply its equipment needs and, where there is one, the
// failure that stops it. The struct is an aggregate whose rows are filled in by position, so
// changing the order of the fields means rewriting both tables. A status that needs two supplies,
// a switch or a memory of earlier ticks does not fit a row. g_PressControllerFailed shows the
// border: its left element is a row on DcBus1, while its right element is worked out in
// UpdateAirUnits because it also depends on the failure's variant.
struct Wiring {
    // Points into the global state and owns nothing. The tables are constexpr, so this has to be
    // the address of an object with static storage, though it may be an array element or a member,
    // such as g_EngineLoopFault[Left].a. UpdateWiredUnits writes through it without a check, so it
    // must not be null. Give each flag a single row: with two, the later row would simply
    // overwrite the earlier, and a fault found by the first would be lost.
    bool* flag;
    // Read through Live, so a sensed supply put here would make the flag follow its bus a tick
    // late; the present rows all use direct ones. HotBattery is live unconditionally, which makes
    // such a row follow its failure alone: g_EecFailedEcho[Left] is set exactly while
    // Failure::Eec1 is in force. A HotBattery row without a failure gives the same answer on each
    // tick, so g_HotStart is cleared every time the table runs.
    Supply supply;
    // Left out, it is empty and the row depends on its supply alone. One failure may serve several
    // rows: PitotLeftHeat takes out the captain's pitot, the left elevator pitot and the left
    // alpha vane together, although the first is on AcStandby and the other two on TransferBus1.
    // The reverse does not work, as a row holds no more than one failure; equipment that several
    // failures can stop has to be worked out in code, as UpdateEngineUnits does for its inputs.
    std::optional<Failure> failure = std::nullopt;

    // Both conditions must hold: a live supply and no failure in force. The test of the optional
    // has to come before the dereference, because reading an empty one is undefined and many rows
    // leave it empty. For g_Tr1Unavailable, with TransferBus1 live and Failure::Tr1 in force, the
    // bracket is true, Works is false and the flag is set. With the failure cleared but the bus
    // dead, Works is false again, so the flag alone does not tell the two causes apart.
    bool Works() const { return Live(supply) && !(failure && IsFailed(*failure)); }
};

// These flags are set while their equipment does not work.
constexpr Wiring kLossFlags[] = {
    // Electrical
    {&g_GenFailedEcho[Left], HotBattery, Failure::Engine1Generator},
    {&g_GenFailedEcho[Right], HotBattery, Failure::Engine2Generator},
    {&g_IdgFailedEcho[Left], HotBattery, Failure::IdgLeft},
    {&g_IdgFailedEcho[Right], HotBattery, Failure::IdgRight},
    {&g_BusTransferFailedEcho, HotBattery, Failure::BusTransfer},
    {&g_GroundPowerInhibited, HotBattery},
    {&g_IdgDisconnectInhibit[Left], BatteryBus},
    {&g_IdgDisconnectInhibit[Right], BatteryBus},
    {&g_DriveLightInhibit[Left], BatteryBus},
    {&g_DriveLightInhibit[Right], BatteryBus},
    {&g_Tr1Unavailable, TransferBus1, Failure::Tr1},
    {&g_Tr2Unavailable, TransferBus2, Failure::Tr2},
    {&g_Tr3Unavailable, TransferBus2, Failure::Tr3},
    {&g_Tr3AltFeedUnavailable, TransferBus1, Failure::Tr3},
    {&g_DcTieInhibit, BatteryBus},
    {&g_BatteryBusLost, BatteryBus},
    {&g_AcStandbyLost, AcStandby},
    {&g_StandbyFeedLost, BatteryBus},
    {&g_InverterUnavailable, BatteryBus},
    {&g_BatteryMeterLost, BatteryBus},
    {&g_Tr1MeterLost, DcBus1},
    {&g_Tr2MeterLost, DcBus2},
    {&g_Tr3MeterLost, BatteryBus, Failure::Tr3},

    // Bleed air, packs and pressurisation
    {&g_BleedValveUnpowered[Left], DcBus1, Failure::Eng1BleedValve},
    {&g_BleedValveUnpowered[Right], DcBus2, Failure::Eng2BleedValve},
    {&g_BleedOverheatEcho[Left], HotBattery, Failure::Eng1BleedOverheat},
    {&g_BleedOverheatEcho[Right], HotBattery, Failure::Eng2BleedOverheat},
    {&g_DuctLeakEcho[Left], HotBattery, Failure::Duct1Leak},
    {&g_DuctLeakEcho[Right], HotBattery, Failure::Duct2Leak},
    {&g_AirTripInhibit[Left], DcBus1},
    {&g_AirTripInhibit[Right], DcBus2},
    {&g_PackInhibit[Left], BatteryBus},
    {&g_PackInhibit[Right], BatteryBus},
    {&g_IsolationValveUnpowered, BatteryBus},
    {&g_RamDoorInhibit[Left], TransferBus1},
    {&g_RamDoorInhibit[Right], TransferBus2},
    {&g_DuctLeakLightInhibit, DcBus1},
    {&g_DuctLeakLightBlank, BatteryBus},
    {&g_TempIndicatorUnpowered, DcBus1},
    {&g_DuctGaugeUnpowered, BatteryBus},
    {&g_DuctNeedleStuck[Left], DcBus1},
    {&g_DuctNeedleStuck[Right], DcBus2},
    {&g_PressControllerFailed[Left], DcBus1, Failure::CabinPressure},
    {&g_AirPanelUnpowered, DcBus1},
    {&g_OutflowValveFailed, BatteryBus},
    {&g_CabinIndicatorFailed, HotBattery},
    {&g_EquipCoolingLampsLost, BatteryBus},
    {&g_EquipCoolingSupplyLightBlank, DcBus2},
    {&g_EquipCoolingExhaustLightBlank, DcBus1},
    {&g_OxygenDeployInhibit, BatteryBus},
    {&g_OxygenManualDeployInhibit, BatteryBus},
    {&g_OxygenIndicationFrozen, BatteryBus},

    // Ice and rain
    {&g_AntiIceUnpowered[Left], BatteryBus},
    {&g_AntiIceUnpowered[Right], BatteryBus},
    {&g_CowlValveFailed[Left], BatteryBus, Failure::AntiIceLeft},
    {&g_CowlValveFailed[Right], BatteryBus, Failure::AntiIceRight},
    {&g_WingValvesFailed, BatteryBus, Failure::WingAntiIce},
    {&g_WingAntiIceTripArm[Left], DcBus1},
    {&g_WingAntiIceTripArm[Right], DcBus2},
    {&g_WindowOverheat[HeatedWindow::LeftSide], TransferBus2, Failure::Window1Overheat},
    {&g_WindowOverheat[HeatedWindow::LeftForward], TransferBus1, Failure::Window2Overheat},
    {&g_WindowOverheat[HeatedWindow::RightForward], TransferBus2, Failure::Window3Overheat},
    {&g_WindowOverheat[HeatedWindow::RightSide], TransferBus1, Failure::Window4Overheat},
    {&g_ProbeHeatLost[Probe::CaptainPitot], AcStandby, Failure::PitotLeftHeat},
    {&g_ProbeHeatLost[Probe::LeftElevatorPitot], TransferBus1, Failure::PitotLeftHeat},
    {&g_ProbeHeatLost[Probe::LeftAlphaVane], TransferBus1, Failure::PitotLeftHeat},
    {&g_ProbeHeatLost[Probe::Temperature], TransferBus1},
    {&g_ProbeHeatLost[Probe::FirstOfficerPitot], TransferBus2, Failure::PitotRightHeat},
    {&g_ProbeHeatLost[Probe::RightElevatorPitot], TransferBus2, Failure::PitotRightHeat},
    {&g_ProbeHeatLost[Probe::RightAlphaVane], TransferBus2, Failure::PitotRightHeat},
    {&g_ProbeHeatLost[Probe::AuxPitot], TransferBus2, Failure::PitotRightHeat},
    {&g_TatHeatFailed, TransferBus1},
    {&g_ProbeLightsUnpowered[Left], DcBus1},
    {&g_ProbeLightsUnpowered[Right], DcBus2},
    {&g_WiperInhibit[Left], DcBus1},
    {&g_WiperInhibit[Right], DcBus2},

    // Fuel
    {&g_CenterPumpUnavailable[Left], TransferBus1, Failure::CenterLeftPump},
    {&g_CenterPumpUnavailable[Right], TransferBus2, Failure::CenterRightPump},
    {&g_AftPumpUnavailable[Left], TransferBus1, Failure::LeftAftPump},
    {&g_AftPumpUnavailable[Right], TransferBus2, Failure::RightAftPump},
    {&g_FwdPumpUnavailable[Left], TransferBus1, Failure::LeftFwdPump},
    {&g_FwdPumpUnavailable[Right], TransferBus2, Failure::RightFwdPump},
    {&g_CrossfeedValveInoperative, BatteryBus, Failure::Crossfeed},
    {&g_EngineFuelValveFailed[Left], HotBattery},
    {&g_EngineFuelValveFailed[Right], HotBattery},
    {&g_FuelTempSensorFailed, EitherTransferBus},
    {&g_FqisFailed, BatteryBus},
    {&g_MainTankQuantityBlank[Left], BatteryBus},
    {&g_MainTankQuantityBlank[Right], BatteryBus},
    {&g_CenterTankQuantityBlank, BatteryBus},
    {&g_AuxFuelDisplayUnpowered, BatteryBus},
    {&g_EngineValveLightLost[Left], BatteryBus},
    {&g_EngineValveLightLost[Right], BatteryBus},
    {&g_SparValveLightsLost, BatteryBus},
    {&g_CrossfeedLightLost, BatteryBus},

    // Engines and APU
    {&g_EecFailedEcho[Left], HotBattery, Failure::Eec1},
    {&g_EecFailedEcho[Right], HotBattery, Failure::Eec2},
    {&g_VibrationBlank, EitherTransferBus},
    {&g_StartValveStuck[Left], BatteryBus, Failure::StartValve1},
    {&g_StartValveStuck[Right], BatteryBus, Failure::StartValve2},
    {&g_AbnormalStart[Left], BatteryBus},
    {&g_AbnormalStart[Right], BatteryBus},
    {&g_HotStart[Left], HotBattery},
    {&g_HotStart[Right], HotBattery},
    {&g_IgniterUnavailable[Left][Left], TransferBus1},
    {&g_IgniterUnavailable[Left][Right], AcStandby},
    {&g_IgniterUnavailable[Right][Left], TransferBus2},
    {&g_IgniterUnavailable[Right][Right], AcStandby},
    {&g_ReverserSleeveInhibit[Left], BatteryBus},
    {&g_ReverserSleeveInhibit[Right], BatteryBus},
    {&g_ReverserLightInhibit[Left], BatteryBus},
    {&g_ReverserLightInhibit[Right], BatteryBus},
    {&g_ApuFailedEcho, HotBattery, Failure::Apu},
    {&g_ApuControlUnpowered, BatteryBus},
    {&g_ApuStartInhibit, BatteryBus},

    // Fire protection
    {&g_CargoFireDetected[CargoHold::Forward], HotBattery, Failure::FwdCargoFire},
    {&g_CargoFireDetected[CargoHold::Aft], HotBattery, Failure::AftCargoFire},
    {&g_FireDetUnpowered, BatteryBus},
    {&g_EngineLoopFault[Left].a, BatteryBus},
    {&g_EngineLoopFault[Left].b, BatteryBus},
    {&g_EngineLoopFault[Right].a, BatteryBus},
    {&g_EngineLoopFault[Right].b, BatteryBus},
    {&g_CargoLoopInop[CargoHold::Forward].a, DcBus1},
    {&g_CargoLoopInop[CargoHold::Forward].b, DcBus2},
    {&g_CargoLoopInop[CargoHold::Aft].a, DcBus1},
    {&g_CargoLoopInop[CargoHold::Aft].b, DcBus2},
    {&g_ApuDetUnpowered, BatteryBus},
    {&g_WheelWellUnpowered, TransferBus1},
    {&g_SquibCircuitLoss[Left][Left], BatteryBus},
    {&g_SquibCircuitLoss[Left][Right], BatteryBus},
    {&g_SquibCircuitLoss[Right][Left], BatteryBus},
    {&g_SquibCircuitLoss[Right][Right], BatteryBus},
    {&g_ApuSquibCircuitLoss, BatteryBus},
    {&g_CargoSquibLoss[Left], BatteryBus},
    {&g_CargoSquibLoss[Right], BatteryBus},
    {&g_BottleLampLUnpowered, BatteryBus},
    {&g_FirePanelLampsUnpowered, BatteryBus},

    // Hydraulics, gear and brakes
    {&g_EngineHydPumpFailedEcho[Left], HotBattery, Failure::Engine1HydPump},
    {&g_EngineHydPumpFailedEcho[Right], HotBattery, Failure::Engine2HydPump},
    {&g_ElecHydPumpFailedEcho[Left], HotBattery, Failure::Elec1HydPump},
    {&g_ElecHydPumpFailedEcho[Right], HotBattery, Failure::Elec2HydPump},
    {&g_EngineHydShutoffIgnored[Left], BatteryBus},
    {&g_EngineHydShutoffIgnored[Right], BatteryBus},
    {&g_AirGroundSensingLost, DcBus1},
    {&g_SteeringInoperative, DcBus1},
    {&g_AutobrakeSupplyLost, DcBus2},
    {&g_BrakeFaultLightCause, DcBus1},
    {&g_BrakePressureIndicatorFailed, BatteryBus},

    // Flight controls
    {&g_YawDamperMainLost, DcBus1},
    {&g_YawDamperStandbyLost, DcBus2},
    {&g_RudderIndicationLimited, DcBus1},
    {&g_StabTrimFailed, DcBus2},
    {&g_StabTrimPowerLost, EitherTransferBus},
    {&g_StabOutOfTrim, DcBus1},
    {&g_MachTrimLost, DcBus1},
    {&g_SpeedTrimFailure, DcBus2},
    {&g_AileronTrimInhibit, EitherTransferBus},
    {&g_RudderTrimInhibit, EitherTransferBus},
    {&g_TrimNeedleUnpowered, DcBus1},
    {&g_SpeedbrakeInop, DcBus2, Failure::Spoilers},
    {&g_SpeedbrakeArmInhibit, DcBus2},
    {&g_SpeedbrakesExtendedLampUnpowered, BatteryBus},
    {&g_AltnFlapsUnavailable, DcStandby},
    {&g_TeFlapDriveInhibit, TransferBus2},
    {&g_LeDriveInhibit, BatteryBus},
    {&g_LoadReliefInop, DcBus1},
    {&g_FlapNeedleUnpowered[Left], DcBus1},
    {&g_FlapNeedleUnpowered[Right], DcBus2},
    {&g_LeTransitFault, DcBus1},

    // Autoflight and warning computers
    {&g_AutolandFault, DcBus2},
    {&g_AutothrottleInoperative, EitherTransferBus, Failure::Autothrottle},
    {&g_ApDisconnectSoundInhibit, BatteryBus},
    {&g_TerrainTestInhibit, TransferBus1},
    {&g_WxrFailed, TransferBus2},
    {&g_StallWarningLost[Left], DcBus1},
    {&g_StallWarningLost[Right], DcBus2},
    {&g_ShakerInhibit[Left], DcBus1},
    {&g_ShakerInhibit[Right], DcBus2},
    {&g_AuralWarningFail, BatteryBus},

    // Radios and instruments
    {&g_VhfUnpowered[Left], DcStandby},
    {&g_VhfUnpowered[Right], DcBus2},
    {&g_RtpFailed[Rtp::Panel1], DcStandby, Failure::Vhf1},
    {&g_RtpFailed[Rtp::Panel2], DcBus2, Failure::Vhf2},
    {&g_RtpFailed[Rtp::Panel3], DcBus2, Failure::Vhf2},
    {&g_AcarsFailed, TransferBus1},
    {&g_DisplayInoperative[DisplayIndex::Standby], BatteryBus, Failure::Isfd},
    {&g_DeuHotBatteryLost[Left], HotBattery},
    {&g_DeuHotBatteryLost[Right], HotBattery},
    {&g_ClockUnpowered, HotBattery},
    {&g_ClockFailed, BatteryBus},
    {&g_RmiUnpowered, AcStandby},
    {&g_VoiceRecorderUnpowered, TransferBus2},

    // Lamps
    {&g_LampSupplyLost[Left], DcBus1},
    {&g_LampSupplyLost[Right], DcBus2},
    {&g_OverheadLampsUnpowered, BatteryBus},
    {&g_AirPanelLampsLost, BatteryBus},
    {&g_OxygenLampSupplyLost, BatteryBus},
    {&g_FuelPanelLampsLost, BatteryBus},
    {&g_GreenGearLampsUnpowered, BatteryBus},
    {&g_RedGearLampsUnpowered, BatteryBus},
    {&g_IndicationBusUnpowered, BatteryBus},
    {&g_PanelLampBusUnpowered, BatteryBus},
    {&g_LeAnnunUnpowered, DcBus1},
    {&g_PanelBusUnpowered, BatteryBus},
    {&g_RtpBus23Unpowered, DcBus2},
    {&g_AnnunciatorsInhibited, BatteryBus},
    {&g_AutoflightLightsUnpowered, BatteryBus},
    {&g_BelowGlideslopeLampUnpowered, DcBus1},
    {&g_StabOutOfTrimLampUnpowered, DcBus1},
    {&g_AnnunciatorBlanked[WarningKind::FlightControls], BatteryBus},
    {&g_AnnunciatorBlanked[WarningKind::Fuel], BatteryBus},
    {&g_AnnunciatorBlanked[WarningKind::OverheatDetection], BatteryBus},
    {&g_AnnunciatorBlanked[WarningKind::Apu], BatteryBus},
    {&g_AnnunciatorBlanked[WarningKind::Electrical], BatteryBus},
    {&g_AnnunciatorBlanked[WarningKind::Irs], DcBus1},
    {&g_AnnunciatorBlanked[WarningKind::Overhead], DcBus1},
    {&g_AnnunciatorBlanked[WarningKind::AirConditioning], BatteryBus},
    {&g_AnnunciatorBlanked[WarningKind::Engine], BatteryBus},
    {&g_AnnunciatorBlanked[WarningKind::Doors], DcBus2},
    {&g_AnnunciatorBlanked[WarningKind::Hydraulics], DcBus2},
    {&g_AnnunciatorBlanked[WarningKind::AntiIce], DcBus2},
};

// These are set while it does.
constexpr Wiring kOperativeFlags[] = {
    {&g_RamAirEnabled, EitherTransferBus},
    {&g_EngineLoopPowered[Left], BatteryBus},
    {&g_EngineLoopPowered[Right], BatteryBus},
    {&g_HydSupplyOk1, DcBus1},
    {&g_GearTransferEnabled, DcBus1},
    {&g_BrakeFaultLightEnable, BatteryBus},
    {&g_SpeedbrakeLampsPowered, BatteryBus},
    {&g_WxrPowered, TransferBus2},
    {&g_AcarsPowered, TransferBus1},
    {&g_LandingLightOperative[LandingLight::RetractableLeft], TransferBus1},
    {&g_LandingLightOperative[LandingLight::RetractableRight], TransferBus2},
    {&g_LandingLightOperative[LandingLight::FixedLeft], TransferBus2},
    {&g_LandingLightOperative[LandingLight::FixedRight], TransferBus1},
    {&g_RunwayTurnoffLightOperative[Left], TransferBus1},
    {&g_RunwayTurnoffLightOperative[Right], TransferBus2},
    {&g_NavLightOperative[Left], TransferBus1},
    {&g_NavLightOperative[Right], TransferBus2},
    {&g_TaxiLightOperative, TransferBus2},
    {&g_LogoLightOperative, TransferBus2},
    {&g_WingLightOperative, TransferBus1},
    {&g_StrobeLightOperative, TransferBus1},
};

} // namespace

// Writes each flag anew on each call and keeps nothing between ticks, so a flag recovers as soon
// as its supply is back and its failure has ended. No row writes the bus state that Live reads, so
// the order of the rows does not matter. The place of the call does: UpdateSystemUnits comes after
// it and reads g_GenFailedEcho, g_IgniterUnavailable and g_StallWarningLost. Some arrays are
// shared with other functions, such as g_DisplayInoperative, where only the Standby element is set
// here and UpdateDisplays sets the pilots' and centre units.
void UpdateWiredUnits() {
    // The answer is turned round, since these flags mean a loss. With TransferBus1 dead and the AC
    // standby bus alive, g_IgniterUnavailable[Left][Left] becomes true and
    // g_IgniterUnavailable[Left][Right] stays false, so UpdateEngineUnits still finds ignition
    // power on the left engine. The fire rows use the same sense for a detection:
    // Failure::FwdCargoFire makes Works false and so sets g_CargoFireDetected for the forward
    // hold. A new row whose flag means that something works belongs in the other table, or it
    // would read backwards.
    for (const Wiring& unit : kLossFlags) *unit.flag = !unit.Works();
    // Here the answer is stored as it is. Some equipment has a flag in each table, such as
    // g_WxrFailed and g_WxrPowered, both on TransferBus2; these stay opposites only as long as
    // both rows name the same supply and neither names a failure. The landing lights are wired
    // crosswise: with TransferBus1 dead the left retractable and right fixed lights go out, while
    // the right retractable and left fixed ones stay operative, so each side keeps one light.
    for (const Wiring& unit : kOperativeFlags) *unit.flag = unit.Works();
}
