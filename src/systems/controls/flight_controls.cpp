/*
 * Works out which control surfaces have power and what follows from it: the yaw damper, the
 * standby rudder, the panel lights, the alternate flap drive and the trim reference. Hydraulic
 * pressure and switch positions come from shared state, and the results go back there for other
 * systems. UpdateFlightControls sets the order, with the yaw damper engaged before the lights are
 * set, since they show its engagement delay.
 */
#include "systems/flight_controls.h"

#include <algorithm>

#include "common/numeric.h"
#include "outputs/sounds.h"
#include "state/autoflight/channels.h"
#include "state/core/tick.h"
#include "state/panels/flight_controls.h"
#include "state/perf/ground_tests.h"
#include "state/sim/airframe.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/flight_controls.h"
#include "state/systems/equipment/hydraulics.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/fire_protection.h"
#include "state/systems/flight_controls.h"
#include "state/systems/irs.h"
#include "state/systems/trim_indications.h"
#include "systems/controls/stall_warning.h"
#include "systems/controls/trim_wheel.h"
#include "systems/panel_lamp.h"
#include "systems/sim_switches.h"

namespace {

constexpr int kYawDamperLightTicks = Seconds(2);
constexpr int kYawDamperSettledAfterTicks = 100;
constexpr int kFeelPressureDecayTicks = Seconds(2);
constexpr int kRudderNotHeld = -1;
constexpr double kStandbyRudderAboveKt = 60;
constexpr double kStandbyRudderBelowPsi = 1200;
constexpr double kStandbyLowQuantity = 0.35;
constexpr double kColumnOutOfNeutralDeg = 3;

// The flap positions half way between two detents.
constexpr double kBetweenFlapDetents[] = {204.5, 614, 1433.5, 3072, 5120, 8192, 11264, 14336};

Countdown g_YawDamperLightTimer;
Countdown g_FeelPressureTimer; // since the last system lost its pressure

bool SwitchAt(HydSystem system, FltControlPosition position) { return g_FltControlSwitch[system].position == position; }
bool AtStandbyRudder(HydSystem system) { return SwitchAt(system, FltControlPosition::StandbyRudder); }
bool StandbyRudderSelected() { return AtStandbyRudder(HydSystem::A) || AtStandbyRudder(HydSystem::B); }
// Pressure alone is not enough: with the switch away from On the system does not move the
// controls.
bool PowersControls(HydSystem system) { return g_HydPressurised[system] && SwitchAt(system, FltControlPosition::On); }
bool YawDamperLost() { return g_YawDamperMainLost && g_YawDamperStandbyLost; }

void PowerSurfaces() {
    for (Side channel : kSides) g_ApServoPower[channel] = g_HydPressurised[HydSystemOf(channel)];
    for (HydSystem system : kHydSystems) g_SpoilersPowered[system] = g_HydPressurised[system] && !g_SpoilerLost[system];
    g_StabTrimElectricAvailable = AcPowered() && !g_StabCutoutMainActive && !g_StabTrimPowerLost;
    // The fire test held at OVHT/FIRE inhibits the autopilot, and with it the autopilot's trim.
    g_StabTrimAutopilotPower = Any(g_HydPressurised) && !g_FireTestInhibit;
    g_AileronElevatorPowered = PowersControls(HydSystem::A) || PowersControls(HydSystem::B);
    g_RudderPowered = g_AileronElevatorPowered || (g_StandbyHydPressurised && StandbyRudderSelected());

    if (g_RudderPowered) {
        // While powered, the sentinel is kept so that the next loss can be recognised. At that
        // loss the rudder's deflection is stored once, on the axis scale, and held until power
        // returns.
        g_RudderHoldPosition = kRudderNotHeld;
    } else if (g_RudderHoldPosition == kRudderNotHeld) {
        g_RudderHoldPosition = ToInt(Degrees(RudderRad()) / kFullRudderDeg * kAxisFullScale);
    }
}

void EngageYawDamper() {
    // The main damper works through system B. The standby one needs standby pressure and both
    // control switches at standby rudder, so moving just one of them engages neither way.
    const bool main = PowersControls(HydSystem::B) && !g_YawDamperMainLost;
    const bool standby = g_StandbyHydPressurised && AtStandbyRudder(HydSystem::A) && AtStandbyRudder(HydSystem::B) &&
                         !g_YawDamperStandbyLost;
    const bool engaged = g_YawDamperSwitch && (main || standby);
    g_YawDamperLightTimer.Tick();
    // Only the change to engaged starts the timer, so the light stays on for two seconds after
    // engagement. The old state must be compared before it is overwritten below.
    if (engaged && !g_YawDamperEngaged) g_YawDamperLightTimer.Start(kYawDamperLightTicks);
    g_YawDamperEngaged = engaged;
}

void TripYawDamper() {
    // The early return also stops the engage timer, so its grace period does not run out during a
    // pause or a slew.
    if (g_TickCount <= kYawDamperSettledAfterTicks || SimPausedOrSlewing()) return;
    // The switch drops off by itself only when both dampers are lost; losing one leaves it on.
    if (g_YawDamperSwitch && !g_YawDamperEngageTimer.Running() && YawDamperLost()) {
        g_YawDamperSwitch = false;
        PlaySound(Sound::Switch);
    }
    g_YawDamperEngageTimer.Tick();
}

// A main system is lost during take-off or landing.
bool StandbyRudderAutomatic() {
    // With flaps out, one system at 1100 psi triggers this at 80 kt on the runway, but not at 50
    // kt. The lower of the two pressures decides.
    return FlapHandleTravel() > 0 && (!g_SensedOnGround || AirspeedKt() > kStandbyRudderAboveKt) &&
           std::ranges::min(g_HydPressure) < kStandbyRudderBelowPsi;
}

bool SpeedTrimFailed() {
    // Both inertial units have to be off, but a single one showing its test flags is enough.
    return g_SpeedTrimFailure || g_IrsState == PerSide<IrsState>::Filled(IrsState::Off) ||
           std::ranges::count(g_IrsTestPhase, AdiruTestPhase::FlagsShown) > 0;
}

void UpdateLights() {
    const auto lit = [](bool condition) { return PanelLamp(g_OxygenLampSupplyLost, condition); };
    const bool standbyRudder = StandbyRudderSelected() || StandbyRudderAutomatic();
    g_StbyRudOnLight = lit(standbyRudder);
    g_StandbyLowPressureLight = lit(!g_StandbyHydPressurised && StandbySystemDemanded());
    g_StandbyLowQuantityLight = lit(g_StandbyHydReservoir < kStandbyLowQuantity);
    for (HydSystem system : kHydSystems) {
        // With its switch at standby rudder, a side's light watches the standby pump instead of
        // its own system's pressure.
        g_FlightControlLowPressureLight[system] =
            lit(AtStandbyRudder(system) ? g_StandbyPumpOff : !g_HydPressurised[system]);
    }
    g_YawDamperLight = lit(!g_YawDamperSwitch || g_YawDamperLightTimer.Running() || YawDamperLost());
    g_AutoSlatFailLight = lit(All(g_AutoSlatLost));
    g_MachTrimFailLight = lit(g_MachTrimLost);
    g_SpeedTrimFailLight = lit(SpeedTrimFailed());
    // One system lost lights this at once and for as long as it lasts. With both lost there is no
    // difference left, so the light goes out when the timer has run down.
    g_FeelDiffPressLight = lit(Any(g_HydPressurised) ? !All(g_HydPressurised) : !g_FeelPressureTimer.Idle());

    g_FeelPressureTimer.Tick();
    // Restarted after the tick for as long as any pressure remains, so the full two seconds count
    // from the loss of the last system.
    if (Any(g_HydPressurised)) g_FeelPressureTimer.Start(kFeelPressureDecayTicks);
}

void CloseGuards() {
    for (HydSystem system : kHydSystems) {
        g_FltControlSwitch[system].Tick();
        g_SpoilerSwitch[system].Tick();
    }
    g_AltnFlapsMasterSwitch.Tick();
}

int HandleAtNearestDetent() {
    // Counts the midpoints at or below the flap travel. At 5000 the first four are passed and 5120
    // is not, which gives detent 4; past 14336 it gives detent 8.
    const auto detent = std::ranges::upper_bound(kBetweenFlapDetents, FlapTravel()) - kBetweenFlapDetents;
    return static_cast<int>(detent) * kFlapDetentTravel;
}

// The simulator has one flap drive only, so the alternate one works its handle.
void DriveAlternateFlaps() {
    // Rebuilt each tick. Any command but None also stops the flap lever from following the
    // simulator's handle.
    g_AltnFlapDriveCommand = AltnFlapDrive::None;
    if (!AlternateFlapsArmed() || g_AltnFlapsUnavailable) return;

    const auto drive = [](AltnFlapDrive command, int handle) {
        g_AltnFlapDriveCommand = command;
        // Compared first, so a held switch does not repeat the event each tick.
        if (FlapHandleTravel() != handle) SendKeyEvent(KeyEvent::FlapsSet, handle);
    };
    switch (g_AltnFlapsSwitch) {
        case AltnFlapsPosition::Down: return drive(AltnFlapDrive::Down, kFullTravel);
        case AltnFlapsPosition::Up: return drive(AltnFlapDrive::Up, 0);
        // Releasing the switch has to stop flaps that are moving, so the handle goes to the detent
        // nearest to where they are now.
        case AltnFlapsPosition::Off: return drive(AltnFlapDrive::Hold, HandleAtNearestDetent());
    }
}

// The reference follows the trim while an autopilot channel is engaged, or while the column is
// held beyond 3 degrees without recent trim key use. Otherwise it stands still and the trim can
// move away from it.
void NoteTrimReference() {
    const bool columnOutOfNeutral = std::abs(Degrees(ElevatorRad())) > kColumnOutOfNeutralDeg;
    if (AnyChannelEngaged() || (columnOutOfNeutral && !g_TrimKeyTimer.Running())) {
        g_AutopilotTrimReference = Degrees(StabiliserTrimRad());
    }
}

} // namespace

// The alternate flaps call for the standby system as well as the rudder does, so the low pressure
// light is live for both.
bool StandbySystemDemanded() { return StandbyRudderSelected() || StandbyRudderAutomatic() || AlternateFlapsArmed(); }

void UpdateFlightControls() {
    g_TrimKeyTimer.Tick();
    PowerSurfaces();
    EngageYawDamper();
    UpdateLights();
    CloseGuards();
    TripYawDamper();
    // The simulator's own yaw damper is commanded off; the engagement worked out above is kept in
    // g_YawDamperEngaged.
    SetSimSwitch(Token::YawDamper, KeyEvent::YawDamperSet, false);
    DriveAlternateFlaps();
    UpdateTrimWheel();
    NoteTrimReference();
    UpdateStallWarning();
}
