/*
 * Builds the state file rows for the fuel, hydraulic, flight control, engine, emergency light,
 * wiper, APU and sign panels. A row ties a panel variable to its number in the file; a step hung
 * on a row moves what that switch commands, and the section's closing step, where it has one,
 * updates the system once its rows are read. Rows carry no names, so their order is the order in
 * the file. They are built once and kept, so whatever depends on the state at the time of a load
 * has to stay inside their closures.
 */
#include <algorithm>

#include "outputs/key_events.h"
#include "persistence/items/sections.h"
#include "persistence/items/switch_items.h"
#include "platform/module_lock.h"
#include "state/panels/anti_ice.h"
#include "state/panels/cabin.h"
#include "state/panels/engine_display_control.h"
#include "state/panels/engines.h"
#include "state/panels/flight_controls.h"
#include "state/panels/fuel.h"
#include "state/panels/hydraulics.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/systems/apu.h"
#include "state/systems/fuel.h"
#include "state/systems/hydraulics.h"
#include "systems/apu.h"
#include "systems/flight_controls.h"
#include "systems/fuel.h"
#include "systems/hydraulics.h"
#include "systems/test_buttons.h"
#include "variants/variant_profile.h"

using enum Side;

namespace {

// Given in HydSystem order: a pressurised first system is set straight to 3050 psi, the second to
// 3100.
constexpr EnumArray<HydSystem, double> kWorkingPressurePsi{3050, 3100};

constexpr double kApuRunningEgtC = 450;
constexpr double kApuColdEgtC = 15;
constexpr double kApuRunningSpeedPercent = 96.7;

StateSection FuelSection() {
    return {"[Fuel]",
            {
                Choice(g_FuelAftPump[Left], kOn, kOff, kOn),
                Choice(g_FuelFwdPump[Left], kOn, kOff, kOn),
                Choice(g_FuelAftPump[Right], kOn, kOff, kOn),
                Choice(g_FuelFwdPump[Right], kOn, kOff, kOn),
                Choice(g_FuelCenterPump[Left], kOn, kOff, kOn),
                Choice(g_FuelCenterPump[Right], kOn, kOff, kOn),
                Choice(g_FuelCrossfeedSelector, kOff),
            },
            UpdateFuelSystem};
}

// A loaded panel does not show the pressures rising.
void SettleHydraulics() {
    UpdateHydraulics();
    // The flags are read as the update above leaves them, so the update has to come first. A
    // system without the flag keeps the pressure it then has.
    for (HydSystem system : kHydSystems) {
        if (g_HydPressurised[system]) g_HydPressure[system] = kWorkingPressurePsi[system];
    }
}

StateSection HydraulicsSection() {
    return {"[Hydraulics]",
            {
                Choice(g_HydEnginePump[Left], kOn),
                Choice(g_HydEnginePump[Right], kOn),
                Choice(g_HydElecPump[Left], kOn, kOff, kOn),
                Choice(g_HydElecPump[Right], kOn, kOff, kOn),
            },
            SettleHydraulics};
}

// In the airliners it always comes back ON.
NumberItem FlightControlAItem() {
    using enum FltControlPosition;
    NumberItem item = GuardedItem(g_FltControlSwitch[HydSystem::A], On);
    // Narrowing the range to the single value On leaves no other number for the airliners to load.
    return Variant().businessJet ? item.ButAlwaysSavedLive() : item.Within(On, On, On);
}

StateSection FlightControlSection() {
    return {"[Flight_Control]",
            {
                FlightControlAItem(),
                GuardedItem(g_FltControlSwitch[HydSystem::B], FltControlPosition::On),
                GuardedItem(g_SpoilerSwitch[HydSystem::A], SpoilerPosition::On),
                GuardedItem(g_SpoilerSwitch[HydSystem::B], SpoilerPosition::On),
                GuardStateItem(g_AltnFlapsMasterSwitch),
                Choice(g_YawDamperSwitch, kOn, kOff, kOn),
            },
            UpdateFlightControls};
}

void StopEngineAtCutoff(Side engine) {
    // A lever that loads as on sends nothing; only one at cutoff reaches the simulator.
    if (g_StartLever[engine]) return;
    if (!OnGround()) g_LowerDuPage = LowerDuPage::EngineSecondary;
    SendKeyEvent(kMixtureSetEvent[engine], 0);
}

// Both valve flags copy the lever at once. The stop command waits for the after-load step, which a
// preset does not run.
NumberItem StartLeverItem(Side engine) {
    return Choice(g_StartLever[engine], kOn, kOff, kOn)
        .Driving([engine] { g_SparValveOpen[engine] = g_EngineFuelValveOpen[engine] = g_StartLever[engine]; })
        .AfterLoad([engine] { StopEngineAtCutoff(engine); });
}

// A load can stop an engine, but not start one.
void NoteStoppedEngines(StateFileKind kind) {
    const auto isWanted = [](Side engine) { return g_StartLever[engine] && !EngineRunning(engine); };
    // Other kinds load without a note. One message serves both engines: a left lever on with its
    // engine stopped is enough, whatever the right one does.
    if (kind != StateFileKind::PanelState || std::ranges::none_of(kSides, isWanted)) return;
    QueueMessageBox(BoxIcon::None, "Note",
                    "The Panel State you selected need engine running. Start your engine manually or restart your FS.");
}

StateSection EngineControlsSection(StateFileKind kind) {
    // The kind is captured by value because the closure outlives this call.
    return {"[Engine_Controls]", {StartLeverItem(Left), StartLeverItem(Right)}, [kind] { NoteStoppedEngines(kind); }};
}

StateSection EmergencyLightSection() {
    using enum EmerExitLightsPosition;
    return {
        "[Emergency_Light]", {GuardedItem(g_EmerExitLightsSwitch, On).ButPresets(Off, Armed)}, UpdateTestButtonTimers};
}

// The right selector is saved before the left, unlike the pairs above; swapping the rows would
// exchange the two in files already saved.
StateSection WiperSection() {
    using enum WiperPosition;
    return {"[Wiper]", {Choice(g_WiperSelector[Right], Park), Choice(g_WiperSelector[Left], Park)}};
}

// At once, without a start sequence or a cool-down.
void MakeApuFollowItsSwitch() {
    // Whatever is not On counts as stopped. On gives 450 degrees and 96.7 percent, any other
    // position 15 degrees and 0 percent.
    const bool running = g_ApuSwitch.position == ApuSwitchPosition::On;
    g_ApuState = running ? ApuState::Running : ApuState::Stopped;
    g_ApuEgtTransient = !running;
    SendKeyEvent(running ? KeyEvent::ApuStart : KeyEvent::ApuStop);
    g_ApuEgt = running ? kApuRunningEgtC : kApuColdEgtC;
    g_ApuSpeed = running ? kApuRunningSpeedPercent : 0;
}

void SettleApu() {
    // The switch is stepped first, so that the update works from the position this leaves.
    g_ApuSwitch.Tick();
    UpdateApu();
}

StateSection ApuSection() {
    using enum ApuSwitchPosition;
    return {"[APU]",
            {NumberItem(g_ApuSwitch.position).Within(Off, On, On).Starts(Off, On).Driving(MakeApuFollowItsSwitch)},
            SettleApu};
}

StateSection SignsSection() {
    using enum SignPosition;
    return {"[Passenger_Signs]",
            {Choice(g_NoSmokingSelector, Auto, Off, Auto), Choice(g_FastenBeltsSelector, Auto, Off, Auto)}};
}

} // namespace

// Just the engine rows need the kind, for the note about stopped engines.
StateSections PlantSections(StateFileKind kind) {
    return {FuelSection(),           HydraulicsSection(), FlightControlSection(), EngineControlsSection(kind),
            EmergencyLightSection(), WiperSection(),      ApuSection(),           SignsSection()};
}
