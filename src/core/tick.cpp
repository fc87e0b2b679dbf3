/*
 * Runs one step of the whole aircraft as a fixed chain of groups. The tick is counted first,
 * start-up work is carried on, and the simulator's variables are read; then come other programs,
 * power and airframe, sensors, engines and controls, radios, warnings and guidance, and last the
 * outputs. The groups pass data to each other through shared state, not through arguments, so
 * moving a call changes whether its readers see this tick's values or the last one's. Work that
 * must wait or happen once is held back by countdowns, flags and the tick count.
 */
#include "core/tick.h"

#include <utility>

#include "autoflight/autoflight.h"
#include "common/countdown.h"
#include "core/companion_mailboxes.h"
#include "core/connection.h"
#include "core/engine_smoothing.h"
#include "core/fmc_executive.h"
#include "core/fsuipc_link.h"
#include "core/panel_lighting.h"
#include "core/sim_keys/sim_key_events.h"
#include "core/sim_refresh.h"
#include "core/start_values.h"
#include "core/startup_items.h"
#include "displays/alerts/display_alerts.h"
#include "displays/instances.h"
#include "displays/nd/map_data.h"
#include "displays/overlays/predicted_track.h"
#include "displays/overlays/terrain.h"
#include "displays/overlays/weather_radar.h"
#include "displays/standby/standby_display.h"
#include "displays/surfaces.h"
#include "external/keyboard.h"
#include "external/sdk_state.h"
#include "external/shared_blocks.h"
#include "hud/modes.h"
#include "hud/symbology.h"
#include "nav/ils.h"
#include "nav/winds.h"
#include "persistence/fuel_request.h"
#include "persistence/state_files.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/servos.h"
#include "state/core/aircraft_position.h"
#include "state/core/tick.h"
#include "state/external/shared_state_block.h"
#include "state/panels/engines.h"
#include "state/panels/gear.h"
#include "state/panels/yoke.h"
#include "state/persistence/options.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"
#include "state/sim/link.h"
#include "state/vc/link.h"
#include "systems/air_systems.h"
#include "systems/anti_ice.h"
#include "systems/apu.h"
#include "systems/audio_panels.h"
#include "systems/autobrake.h"
#include "systems/autoflight_lights.h"
#include "systems/aux_fuel.h"
#include "systems/cautions.h"
#include "systems/clocks.h"
#include "systems/controls/pointers.h"
#include "systems/doors.h"
#include "systems/electrical.h"
#include "systems/engine_control.h"
#include "systems/engine_indication.h"
#include "systems/engine_start.h"
#include "systems/engines/engine_alerts.h"
#include "systems/equipment_status.h"
#include "systems/failures.h"
#include "systems/fire_protection.h"
#include "systems/flaps.h"
#include "systems/flight_controls.h"
#include "systems/fuel.h"
#include "systems/gear.h"
#include "systems/gpws.h"
#include "systems/gpws_outputs.h"
#include "systems/hydraulics.h"
#include "systems/instrument_transfer.h"
#include "systems/irs.h"
#include "systems/oxygen.h"
#include "systems/parking_brake.h"
#include "systems/pressurisation.h"
#include "systems/radio_panels.h"
#include "systems/sim_lights.h"
#include "systems/speedbrake.h"
#include "systems/standby_instruments.h"
#include "systems/tcas_gate.h"
#include "systems/test_buttons.h"
#include "systems/transponder.h"
#include "systems/trim_indications.h"
#include "systems/voice_recorder.h"
#include "variants/variant_profile.h"
#include "vc/exterior.h"
#include "vc/text_brightness.h"

namespace {

constexpr int kTicksPerSystemCycleStep = 5;
// With 5 simulator ticks to a step, a full cycle of 19 steps takes 95 of them, a little over five
// seconds at 18 a second.
constexpr int kSystemCycleSteps = 19;

// The simulator needs a moment to settle after loading a flight.
constexpr int kSettlingTicks = Seconds(2);
constexpr int kFlightSettledTick = 20; // until then, a flight that is being loaded may only seem airborne
Countdown g_CabinStartDelay{kSettlingTicks};
Countdown g_FuelRequestDelay{kSettlingTicks};
bool g_FuelRequestDone = false;

// Compares with 1, not 0, because CountTick() has already raised the count when this is asked.
bool IsFirstTick() { return g_TickCount == 1; }

void CountTick() {
    ++g_TickCount;
    // The inner exchange stores the present view and hands back the one of the last tick, so both
    // are kept in one step and a change of view shows as a difference between them.
    g_TickViewPrevious = std::exchange(g_TickView, g_ViewKind);
    // The cycle runs from 0 to 18 and then starts again at 0.
    if (SimTickCount() % kTicksPerSystemCycleStep == 0) g_SystemCycle = (g_SystemCycle + 1) % kSystemCycleSteps;
    g_StartupCountdown.Tick();
    g_VcRegisterCountdown.Tick();
}

// Start-up goes on here, since much of it waits for the simulator or the companion module.
void ContinueStartUp() {
    // The test is for equality, so this happens on one tick only. It still sees the simulator's
    // values from the tick before, since FollowSimulator() comes later.
    if (g_TickCount == kFlightSettledTick) NoteAirborneAtLoad();
    if (IsFirstTick()) {
        LoadAutoSave();
        AutoTuneIlsFromRoute();
    }
    CreateDisplaySurfaces();
    UpdateTerrainPictures();
    WatchDisplaySelections();
    TakeOptionsAfterAttach();
    ReadAircraftEntryOnce();
    KeepSimGpwsOff();
    AttachSharedBlocks();
    LoadSounds();
}

void FollowSimulator() {
    // This read has to stay ahead of the rest of the function: the first-tick values and the cabin
    // altitude are worked out from the simulator's variables.
    RefreshSimVariables(Refresh::Tick);
    if (IsFirstTick()) SetFirstTickValues();
    // The tick goes on during a pause, so progress that should stand still then needs its own
    // test.
    if (!SimPausedOrSlewing()) UpdateEngineStartProgress();
    // The cabin altitude is set once, when the countdown runs out, and before
    // UpdatePressurisation() has its turn on the same tick.
    if (g_CabinStartDelay.Tick()) SetInitialCabinAltitude();
    UpdatePanelLighting();
    SampleDisplayWindows();
    ClickForSimLightSwitches();
}

// Served at most once. After the delay it waits for as long as SimConnect is not open; the flag is
// exchanged only behind that test, so a late connection does not lose the request.
void LookForFuelRequest() {
    if (g_FuelRequestDelay.Running()) {
        g_FuelRequestDelay.Tick();
    } else if (g_SimConnectOpen && !std::exchange(g_FuelRequestDone, true)) {
        ServeFuelRequest();
    }
}

void ExchangeWithOtherPrograms() {
    // The block may not be there yet, and the mailboxes are served only once it is.
    if (g_SharedStateBlock) ServeCompanionMailboxes();
    PublishSdkState();
    LookForFuelRequest();
    ReadFsuipcValues();
}

void UpdatePowerAndAirframe() {
    // Electrical power is settled first, so that the systems below work with this tick's supply
    // and a generator trip takes effect at once.
    UpdateElectrical(SystemUpdate::Tick);
    UpdateAirSystems(SystemUpdate::Tick);
    UpdateEquipmentCooling();
    UpdatePressurisation();
    UpdateWindowHeat();
    UpdateFuelSystem();
    UpdateHydraulics();
    MoveStabTrimPointer();
    UpdateFlightControls();
    MoveYawDamperNeedle();
    UpdateTestButtonTimers();
    // The switch is ticked just before UpdateApu(), which thus finds it in its state for this
    // tick.
    g_ApuSwitch.Tick();
    UpdateApu();
    UpdateDoors();
    UpdateEngineStart();
    UpdateOxygen();
    UpdateEngineEec();
}

void UpdateSensors() {
    // Moves the old position to the previous one while storing the new, before the inertial
    // reference and wind steps run. Done twice in a tick, it would make both positions equal.
    g_AircraftPositionPrevious = std::exchange(g_AircraftPosition, {SimLatitudeDeg(), SimLongitudeDeg()});
    UpdateIrs();
    UpdateWindAndDrift();
    UpdateDisplaySwitching();
    // The alerts run well before UpdateGuidance(), so a mode or channel changed there reaches them
    // on the next tick.
    UpdateDisplayAlerts();
}

void UpdateYokeSwitches() {
    NoteTrimKeyActivity();
    g_YokeStabTrimSwitch.Tick();
    for (PushButton& button : g_ApDisconnectButtons) button.Tick();
}

void UpdateEnginesBrakesAndControls() {
    UpdateEngineTemperatures();
    UpdateEngineDisplayLogic();
    UpdateBrakeTemperatures();
    UpdateAutobrake();
    UpdateEngineApuFire();
    UpdateCargoFire();
    UpdateStabTrimCutouts();
    UpdateYokeSwitches();
    UpdateFlaps();
    UpdateSpeedbrake();
    UpdateStabTrimIndication();
}

void UpdateRadiosAndInstruments() {
    if (Variant().radioFit == RadioFit::BusinessJet) {
        UpdateRadioTuningPanels();
    } else {
        UpdateVhfControlHeads();
    }
    UpdateNavReceivers();
    UpdateAdfReceivers();
    UpdateTransponder();
    UpdateAudioControlPanels();
    UpdateClocks();
    UpdateStandbyInstruments();
    UpdateBearingPointers();
}

void UpdateWarnings() {
    UpdateAutoflightWarningLights();
    UpdateSpeedLimitsAndCautions();
    UpdateEgpws();
    UpdateGlideSlopeInhibitLight();
    UpdateWarningInputs();
    UpdateBrakeAccumulator();
    if (Variant().HasAuxTanks()) UpdateAuxFuelDisplay();
    UpdateParkingBrake();
    g_GearWarningCutoutKey.Tick();
}

void UpdateGuidance() {
    FmcExecutive();
    CallOutV1();
    UpdateAutoflight();
    // Noted after the update rather than before it: noted before, a channel dropped since the last update, by a click
    // or a command between ticks or by a generator trip earlier in this tick, would already count as off, and its
    // disconnect warning would never sound.
    g_PrevCmdEngaged = g_CmdEngaged;
    g_PrevCwsEngaged = g_CwsEngaged;
    // The countdown stands still during a pause or slew, so the fast rate is not used up while the
    // aircraft is not flying.
    if (!SimPausedOrSlewing() && g_ServoFastRateTicks.Tick()) g_ServoFastRate = false;
}

void FinishTick() {
    ClearTrafficWithoutTcas();
    PredictVsdPath();
    UpdateTcasInhibits();
    SynchroniseSimLights();
    // Repeated on each tick and ahead of UpdateHudModes(), so an option loaded or changed in
    // between cannot take the display away from a variant that always has it.
    if (Variant().hudAlwaysFitted) g_Options.enableHud = 1;
    UpdateHudModes();
    CountDownFailures();
    UpdateHudSymbology();
    UpdateExteriorVars();
    // What a command changes here is seen by the system groups above on the next tick.
    DispatchKeyCommands();
    SynchroniseSimCabinSigns();
    UpdateTerrainSampling();
    RunLightsTestBlink();
    PollVcTextBrightness();
    UpdateStandbyInit();
    UpdateWeatherRadar();
    UpdateVoiceRecorderMeter();
    UpdateEquipmentStatus();
}

} // namespace

void Tick() {
    // Has to come first: the start-up steps decide by the tick count what is due.
    CountTick();
    ContinueStartUp();
    FollowSimulator();
    ExchangeWithOtherPrograms();
    UpdatePowerAndAirframe();
    UpdateSensors();
    UpdateEnginesBrakesAndControls();
    UpdateRadiosAndInstruments();
    UpdateWarnings();
    // The displays are prepared ahead of guidance, so they show what guidance left behind on the
    // last tick.
    PrepareNavigationDisplays();
    UpdateGuidance();
    FinishTick();
}
