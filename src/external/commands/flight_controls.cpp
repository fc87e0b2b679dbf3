/*
 * Registers the commands for the hydraulic pumps, the flight control overhead panel, trim, flaps,
 * speedbrake and the control axes. Panel switches are mostly passed on to their click, step or
 * hold functions. Flaps need more care, because the lever in the cockpit and the simulator's own
 * handle are separate, and the road and g_FlapLeverFollowsSim decide which of them a command
 * moves. The axis commands send key events straight to the simulator.
 */
#include "panels/flight_controls.h"
#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "outputs/key_events.h"
#include "panels/control_stand.h"
#include "panels/yoke.h"
#include "state/panels/control_stand.h"
#include "state/panels/flight_controls.h"
#include "state/panels/hydraulics.h"
#include "state/sim/airframe.h"
#include "state/systems/failures.h"
#include "state/systems/flap_drive.h"
#include "state/systems/flaps.h"
#include "state/systems/flight_controls.h"

namespace {

using enum CommandId;

void AddHydraulicPumps(CommandTable& table) {
    constexpr PerSide<CommandId> kElectric{Elec1HydPumpToggle, Elec2HydPumpToggle};
    constexpr PerSide<CommandId> kEngine{Engine1HydPumpToggle, Engine2HydPumpToggle};
    for (Side pump : kSides) {
        AddToggleOffOn(table, kElectric[pump], g_HydElecPump[pump], [=] { HydraulicsElecPumpSwitchToggle(pump); });
        AddToggleOffOn(table, kEngine[pump], g_HydEnginePump[pump], [=] { HydraulicsEnginePumpSwitchToggle(pump); });
    }
}

// Covers one hydraulic system's control switch and spoiler switch. Only the first id is passed in,
// and the rest are counted from it, so the block must stay consecutive: the steps are up and up +
// 1.
void AddSystemSwitches(CommandTable& table, HydSystem system, CommandId up, CommandId spoilerClick) {
    using enum FltControlPosition;
    AddSteps(table, up, up + 1, [=](Step step) { FlightControlSwitchStep(system, step); });
    // A position of index n has the id up + 1 + n, so index 1 lands on up + 2, right behind the
    // two steps.
    for (FltControlPosition position : {StandbyRudder, Off, On})
        AddGuardedPosition(table, up + 1 + Index(position), g_FltControlSwitch[system], position);
    AddGuardedSwitch(
        table, spoilerClick, [=] { FlightControlSpoilerSwitchClick(system); }, g_SpoilerSwitch[system],
        SpoilerPosition::Off);
}

void AddOverheadPanel(CommandTable& table) {
    AddSystemSwitches(table, HydSystem::A, FlightControlAUp, SpoilerAClick);
    AddSystemSwitches(table, HydSystem::B, FlightControlBUp, SpoilerBClick);
    AddToggleOffOn(table, YawDamperToggle, g_YawDamperSwitch, FlightControlYawDamperSwitchToggle);
    AddGuardedSwitch(table, AltnFlapsMasterClick, FlightControlAltnFlapsMasterSwitchClick, g_AltnFlapsMasterSwitch,
                     AltnFlapsMasterPosition::Off);
    AddSelector(table, AltnFlapsStepUp, FlightControlAltnFlapsSwitchStep, g_AltnFlapsSwitch);
    table.Add(LeDevicesTest, LeDevicesTestButtonPress);
}

// Click, NORMAL, CUTOUT. The first CUTOUT only opens the guard.
void AddStabTrimCutout(CommandTable& table, CommandId first, StabTrimChannel channel) {
    const auto click = [=] { StabTrimCutoutSwitchClick(channel); };
    table.Add(first, click);
    AddOnOff(
        table, first + 2, first + 1, [=](CommandRoad) { return !g_StabTrimCutout[channel].AtGuardedPosition(); },
        click);
}

// Silent, and the guard stays open.
void SetStabTrimOverride(StabOverridePosition position) {
    g_StabTrimOverrideSwitch.position = position;
    g_StabTrimOverrideSwitch.guardOpen = true;
}

void AddTrim(CommandTable& table) {
    table.Add(StabTrimNoseDown, [] { YokeStabTrimSwitchHold(YokeTrimPosition::NoseDown); });
    table.Add(StabTrimNoseUp, [] { YokeStabTrimSwitchHold(YokeTrimPosition::NoseUp); });
    AddStabTrimCutout(table, StabTrimMainElectClick, StabTrimChannel::MainElectric);
    AddStabTrimCutout(table, StabTrimAutopilotClick, StabTrimChannel::Autopilot);
    // Only the click goes through the panel function; the two position commands below write the
    // switch state themselves.
    table.Add(StabTrimOverrideClick, StabTrimOverrideSwitchClick);
    table.Add(StabTrimOverrideNormal, [] { SetStabTrimOverride(StabOverridePosition::Normal); });
    table.Add(StabTrimOverride, [] { SetStabTrimOverride(StabOverridePosition::Override); });
    AddSteps(table, RudderTrimLeft, RudderTrimRight, RudderTrimKnobHold);
    AddSteps(table, AileronTrimLeft, AileronTrimRight, AileronTrimSwitchHold);
}

// Moves the lever in any case, but passes the setting on to the simulator only when nothing holds
// the flaps. During load relief, with the alternate drive commanded or with the flaps failed, the
// lever shows the new detent and no event is sent. A key for the present detent does nothing.
void SetFlapsByKey(FlapDetent detent) {
    if (g_FlapLever == detent) return;
    g_FlapLever = detent;
    const bool held = g_FlapLoadRelief != FlapLoadRelief::None || g_AltnFlapDriveCommand != AltnFlapDrive::None ||
                      IsFailed(Failure::Flaps);
    if (!held) SendKeyEvent(KeyEvent::FlapsSet, TravelOf(detent));
}

// Of the lever and the simulator's handle, an outside program moves the one that leads.
void SetFlaps(FlapDetent detent, CommandRoad road) {
    if (road == CommandRoad::Keyboard) return SetFlapsByKey(detent);
    // When the lever follows the simulator, only the event is sent and the lever is not touched
    // here. Otherwise only the lever is set and no event goes out from here.
    if (g_FlapLeverFollowsSim) return SendKeyEvent(KeyEvent::FlapsSet, TravelOf(detent));
    g_FlapLever = detent;
}

void AddLevers(CommandTable& table) {
    AddSteps(table, FlapsStepUp, FlapsStepDown, FlapsLeverStep);
    // A detent's id is FlapsUp plus its index, so the ids must be consecutive and in the order of
    // FlapDetent.
    for (FlapDetent detent : kValuesOf<FlapDetent>)
        table.Add(FlapsUp + Index(detent), [=](const CommandCall& call) { SetFlaps(detent, call.road); });
    table.Add(SetSpeedbrakeLever, [](const CommandCall& call) { SpeedbrakeLeverSet(call.integer); });
    table.Add(SpeedbrakeArm, SpeedbrakeArmToggle);
}

// Sends the event only when there is a deflection to remove, so repeated centring commands put no
// needless events into the simulator.
void Centre(KeyEvent set, double deflectionRad) {
    if (deflectionRad != 0) SendKeyEvent(set, 0);
}

void AddAxes(CommandTable& table) {
    table.Add(CentreElevator, [] { Centre(KeyEvent::ElevatorSet, ElevatorRad()); });
    table.Add(CentreAileron, [] { Centre(KeyEvent::AileronSet, AileronRad()); });
    table.Add(CentreRudder, [] {
        // Without power to the rudder, the command has no effect.
        if (g_RudderPowered) Centre(KeyEvent::RudderSet, RudderRad());
    });
    table.Add(SetSteeringAxis, [](const CommandCall& call) {
        // The event takes the opposite sign from the command: 5000 is sent as -5000. A parameter
        // outside full scale is dropped, not clamped.
        if (call.ParameterWithin(-kAxisFullScale, kAxisFullScale)) SendKeyEvent(KeyEvent::SteeringAxis, -call.integer);
    });
}

} // namespace

void AddFlightControlCommands(CommandTable& table) {
    AddHydraulicPumps(table);
    AddOverheadPanel(table);
    AddTrim(table);
    AddLevers(table);
    AddAxes(table);
}
