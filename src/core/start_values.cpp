/*
 * Brings the cockpit's own state into line with the flight as the simulator has it, in three
 * stages. TakeStartValues() runs while the gauge is installed, just after the simulator's
 * variables are read, because its helpers copy from those into the panel state.
 * SetFirstTickValues() follows on the first tick, again after a fresh read.
 * SetInitialCabinAltitude() comes last, when a settling countdown in the tick has ended.
 */
#include "core/start_values.h"

#include <algorithm>

#include "outputs/key_events.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/toga.h"
#include "state/core/pfd_alerts.h"
#include "state/panels/audio.h"
#include "state/panels/control_stand.h"
#include "state/panels/gear.h"
#include "state/panels/radios.h"
#include "state/panels/transponder.h"
#include "state/sim/airframe.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/sim/radios.h"
#include "state/systems/autobrake.h"
#include "state/systems/engine_indication.h"
#include "state/systems/gear.h"
#include "state/systems/parking_brake.h"
#include "state/systems/pressurisation.h"
#include "state/systems/speed_limits.h"
#include "systems/radios/receivers.h"
#include "vc/exterior.h"

namespace {

constexpr int kGearHornCutoutTicks = Seconds(12);
constexpr double kRunningOilOffset = -8;
constexpr double kStoppedOilOffset = -3;
constexpr double kCabinClimbShare = 0.2;
constexpr double kHighestStartCabinFt = 8000;

// The state is asked first because the event may be a toggle, as it is for the position lights:
// sent to lights that are already on, it would put them out.
void SwitchOnInSimulator(Token state, KeyEvent event) {
    if (!Sim(state).IsSet()) SendKeyEvent(event, 1);
}

// A handle between two detents leaves the lever where it is.
void TakeFlapLever() {
    for (FlapDetent detent : kValuesOf<FlapDetent>) {
        // The match has to be exact: the detent with index 2 is taken only when the travel equals
        // 2 * kFlapDetentTravel.
        if (FlapHandleTravel() == Index(detent) * kFlapDetentTravel) g_FlapLever = detent;
    }
}

void TakeGearAndParkingBrake() {
    // TOGA on the autothrottle is not proof of a go-around by itself, so it counts only together
    // with g_TogaIsGoAround.
    const bool goingAround = g_PitchMode == PitchMode::GoAround || g_RollMode == RollMode::GoAround ||
                             (g_AutothrottleMode == AutothrottleMode::Toga && g_TogaIsGoAround);
    if (goingAround && !GearHandleDown()) g_GearHornCutoutTimer.Start(kGearHornCutoutTicks);
    g_GearLever = GearHandleDown() ? GearLever::Down : GearLever::Up;
    g_ParkingBrakeLever = SimParkingBrakeSet();
    g_LampParkingBrakeDelayed = SimParkingBrakeSet();
}

void TakeRadios() {
    for (Side radio : kSides) SetAdfStandby(radio, g_AdfReception[radio].frequencyBcd);
    g_AcpReceiverShared = {Sim(Token::Nav1Audio).IsSet(), Sim(Token::Nav2Audio).IsSet(),
                           g_AdfReception[Side::Left].audioOn, g_AdfReception[Side::Right].audioOn,
                           Sim(Token::MarkerAudio).IsSet()};
    g_XpdrModeSelector.position = OnGround() ? XpdrMode::Standby : XpdrMode::TaRa;
}

void SetSpeedTapeForAirOrGround() {
    g_OnGroundState = OnGround();
    g_AirborneSpeedBars = !OnGround();
    g_MinManeuverBarEnabled = !OnGround();
    // In flight the schedule starts on whatever the flaps are doing, whereas UpdateSpeedBugs()
    // later switches it on only with the flaps up.
    g_FlapBugSchedule = !OnGround();
}

} // namespace

void TakeStartValues() {
    SwitchOnInSimulator(Token::AvionicsMaster, KeyEvent::AvionicsMasterSet);
    SwitchOnInSimulator(Token::PositionLights, KeyEvent::PositionLightsToggle);
    SwitchOnInSimulator(Token::StrobeLights, KeyEvent::StrobeLightsSet);
    TakeFlapLever();
    TakeGearAndParkingBrake();
    TakeRadios();
    SetSpeedTapeForAirOrGround();
    g_OffSchedMaxAltitude = BaroAltitudeFt();
    RegisterExteriorVars();
}

void SetFirstTickValues() {
    for (Side engine : kSides)
        g_OilQuantityOffset[engine] = EngineRunning(engine) ? kRunningOilOffset : kStoppedOilOffset;
    // VHF 2 is also the choice when neither radio is transmitting.
    g_AcpTransmitter.Fill(Sim(Token::Com1Transmitting).IsSet() ? kAcpVhf1 : kAcpVhf2);
    g_AutobrakeSelector = AutobrakeSetting::Off;
    g_AutobrakeMode = AutobrakeSetting::Off;
    g_RtoState = AutobrakeState::Off;
    g_LandingAutobrakeState = AutobrakeState::Off;
}

void SetInitialCabinAltitude() {
    // In the air the cabin has climbed a fifth of the height above the ground. Over ground at 1000
    // ft, a height of 20000 ft gives 1000 + 4000 = 5000 ft; a height of 40000 ft would give 9000
    // ft and is held at 8000.
    const double climbedFt = OnGround() ? 0 : kCabinClimbShare * RadioHeightM() * kRoundFeetPerMetre;
    g_CabinAltitude = std::min(GroundElevationM() * kFeetPerMetre + climbedFt, kHighestStartCabinFt);
}
