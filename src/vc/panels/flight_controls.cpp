/*
 * Builds the flight control panel and the small hydraulics panel. Switches show their state
 * directly, while the yoke, rudder trim needle, toe brakes and trim wheel go through functions
 * that turn angles or raw simulator values into the model's scales. Some of these also take the
 * value last shown and return the next, which makes the movement gradual. The trim wheel's
 * function changes shared state as well, since it uses up the movement waiting in
 * g_TrimWheelAngle. VcFlightControl fills its panel through four helpers that share one run of
 * codes.
 */
#include <algorithm>
#include <functional>
#include <numeric>

#include "common/numeric.h"
#include "common/text.h"
#include "panels/control_stand.h"
#include "panels/flight_controls.h"
#include "panels/yoke.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/flight_history.h"
#include "state/core/indications.h"
#include "state/panels/control_stand.h"
#include "state/panels/flight_controls.h"
#include "state/panels/hydraulics.h"
#include "state/panels/yoke.h"
#include "state/sim/airframe.h"
#include "state/sim/tokens.h"
#include "state/systems/flaps.h"
#include "state/systems/flight_controls.h"
#include "state/systems/trim_indications.h"
#include "state/vc/exterior.h"
#include "vc/panels/panels.h"

namespace {

using enum Side;

// The yoke's two axes and the rudder trim needle go from 0 to 200.
constexpr double kCentre = 100;

// A fraction of -1, 0 or 1 gives 0, 100 or 200, and anything beyond is held at the end of the
// scale.
double AboutCentre(double fraction) { return kCentre + kCentre * ClampMagnitude(fraction, 1.0); }

double WheelPosition(double aileronRad) {
    constexpr double kFullWheelDeg = 107.5;
    constexpr double kFullAileronDeg = 20;
    constexpr double kFullTrimWheelDeg = 57;
    // The trim position is itself centred on 100, so 200 means 57 degrees of wheel and 100 means
    // none.
    const double trimDeg = (g_AileronTrimPosition - kCentre) * kFullTrimWheelDeg / kCentre;
    // Aileron and trim are each made a fraction of full travel before they are added. An aileron
    // of 10 degrees gives 0.5, and full trim adds 57 / 107.5 = 0.53. The sum of 1.03 is held at 1,
    // so the wheel shows 200.
    return AboutCentre(Degrees(aileronRad) / kFullAileronDeg + trimDeg / kFullWheelDeg);
}

double ColumnPosition(double elevatorRad) {
    constexpr double kFullUpDeg = 22.5;
    constexpr double kFullDownDeg = 19.5;
    // Up and down travel differ, so each is divided by its own limit: 11.25 degrees shows 150 and
    // -9.75 degrees shows 50. With one limit for both, one of the stops would be missed.
    return AboutCentre(Degrees(elevatorRad) / (elevatorRad >= 0 ? kFullUpDeg : kFullDownDeg));
}

// The autopilot works the surfaces in small jerks, which the yoke is not to show.
void AddYokeAxis(VcPanel& panel, const char* name, double (*positionAt)(double), double (*deflectionRad)(),
                 const auto* history) {
    constexpr double kMostPerTick = 5;
    const auto position = [=] { return positionAt(deflectionRad()); };
    panel.Show(name, position, Push::Always, [=](double shown) {
        // With no channel engaged the yoke follows the surface itself, by at most 5 a tick, so
        // going from one stop to the other takes 40 ticks.
        if (!AnyChannelEngaged()) return MoveTowards(shown, position(), kMostPerTick);
        // The jerks are smoothed twice: the angles in the history are averaged, and the yoke then
        // goes a tenth of the way to that position. From 100 towards 150 it shows 105. The history
        // must hold radians and must not be empty. The starting value has to be 0.0, because with
        // a plain 0 the sum would be cut to a whole number at every step.
        return 0.9 * shown + 0.1 * positionAt(std::accumulate(history->begin(), history->end(), 0.0) / history->size());
    });
}

// The simulator's 0 to 32768 becomes 0 to 100, so 16384 shows as 50.
double ToeBrake(Side side) { return Sim(kBrakeToken[side]).value * 100 / 32768; }

// The simulator's parking brake holds both brakes fully on, but the pilot's feet are off the pedals.
double MoveToeBrake(Side side, double shown) {
    constexpr double kReleasePerTick = 5;
    // While the parking brake is set the reading is ignored and a pedal sinks from 100 to 0 in 20
    // ticks. Once it is released the pedal goes straight to the reading.
    return SimParkingBrakeSet() ? std::max(shown - kReleasePerTick, 0.0) : ToeBrake(side);
}

// The wheel turns through the movement that the trim has left pending, a little at a time. A registration writes the
// pending movement itself as the wheel's angle; the wheel's angle carries no reading.
double TurnTrimWheel(double shown) {
    constexpr double kMostPerTick = 10;
    constexpr double kFullTurn = 100;
    const double turn = ClampMagnitude(g_TrimWheelAngle, kMostPerTick);
    if (turn == 0) return shown;
    // Taking the turn off the pending movement makes each call count, so this must run once per
    // tick and not be used merely to look up the position.
    g_TrimWheelAngle -= turn;
    const double turned = shown + turn;
    // The wheel wraps round at 100. With 95 shown and 25 pending, it turns by 10 to 105, shows 5
    // and leaves 15. With 3 shown and -8 pending, it reaches -5 and shows 95. One correction is
    // enough, since a turn is never more than 10.
    return turned > kFullTurn ? turned - kFullTurn : turned < 0 ? turned + kFullTurn : turned;
}

void AddOverheadPanel(VcPanel& panel) {
    for (HydSystem system : kValuesOf<HydSystem>) {
        const char letter = system == HydSystem::A ? 'A' : 'B';
        panel.Show(Format("VC_Flight_Control_%c_SW_VAL", letter), &g_FltControlSwitch[system])
            .Steps(1 + 2 * Index(system), {FlightControlSwitchStep, system});
        panel.Show(Format("VC_Spoiler_%c_SW_VAL", letter), &g_SpoilerSwitch[system])
            .Click(8 + Index(system), {FlightControlSpoilerSwitchClick, system});
    }
    panel.Show("VC_Altn_Flap_Master_SW_VAL", &g_AltnFlapsMasterSwitch)
        .Click(5, FlightControlAltnFlapsMasterSwitchClick);
    panel.Show("VC_Altn_Flap_SW_VAL", &g_AltnFlapsSwitch).Steps(6, FlightControlAltnFlapsSwitchStep);
    panel.Show("VC_Yaw_Damper_SW_VAL", &g_YawDamperSwitch).Click(10, FlightControlYawDamperSwitchToggle);
    panel.Show("VC_STBY_RUD_ON_Light_VAL", &g_StbyRudOnLight);
    panel.Show("VC_LE_Devices_TEST_SW_VAL", &g_LeDevicesTestButton).Click(23, LeDevicesTestButtonPress);
}

void AddTrim(VcPanel& panel) {
    using enum StabTrimChannel;
    constexpr double kFullRudderTrim = 72;
    // The two codes pass a direction to one handler, as the switch is held either way rather than
    // stepped.
    panel.Show("VC_Stabilizer_Trim_SW_VAL", &g_YokeStabTrimSwitch)
        .Click(11, {YokeStabTrimSwitchHold, YokeTrimPosition::NoseUp})
        .Click(12, {YokeStabTrimSwitchHold, YokeTrimPosition::NoseDown});
    panel.Show("VC_Stab_Trim_Main_Elect_SW_VAL", &g_StabTrimCutout[MainElectric])
        .Click(13, {StabTrimCutoutSwitchClick, MainElectric});
    panel.Show("VC_Stab_Trim_Auto_Pilot_SW_VAL", &g_StabTrimCutout[Autopilot])
        .Click(14, {StabTrimCutoutSwitchClick, Autopilot});
    panel.Show("VC_Stabilizer_Trim_Override_SW_VAL", StabTrimOverrideSwitchShownOutside)
        .Click(24, StabTrimOverrideSwitchClick);
    panel.Show("VC_Stabilizer_Trim_Indicator_VAL", &g_StabTrimIndicator, Push::AtOnce);
    panel.Show(
        "VC_STAB_TRIM_WHEEL_VAL", [] { return g_TrimWheelAngle; }, Push::AtOnce, TurnTrimWheel);
    panel.Show("VC_AILERON_Trim_SW_VAL", &g_AileronTrimSwitch).Steps(19, AileronTrimSwitchHold);
    panel.Show("VC_RUDDER_Trim_SW_VAL", &g_RudderTrimKnob).Steps(21, RudderTrimKnobHold);
    // A trim of 72 either way is full scale, so 36 shows as 150 and -72 as 0.
    panel.Show("VC_RUDDER_Trim_Needle_VAL", [] { return AboutCentre(g_RudderTrimIndication / kFullRudderTrim); });
}

void AddYokeAndPedals(VcPanel& panel) {
    constexpr PerSide<const char*> kBrakeNames{"VC_Rudder_Pedal_Brake_Left_VAL", "VC_Rudder_Pedal_Brake_Right_VAL"};
    // The conversion and the history must belong to the same surface, because AddYokeAxis applies
    // the one to the average of the other.
    AddYokeAxis(panel, "VC_YOKE_AILERON_VAL", WheelPosition, AileronRad, &g_AileronHistory);
    AddYokeAxis(panel, "VC_YOKE_ELEVATOR_VAL", ColumnPosition, ElevatorRad, &g_ElevatorHistory);
    for (Side side : kSides) {
        panel.Show(PilotsName(side, "Rudder_Pedal_Adjust_VAL"), &g_RudderPedalAdjust[side])
            .Steps(15 + 2 * Index(side), {RudderPedalAdjustStep, side});
        // Given as both the reading and a movement of its own, so that the parking brake can
        // override what the simulator reports.
        panel.Show(kBrakeNames[side], {ToeBrake, side}, Push::AtOnce, std::bind_front(MoveToeBrake, side));
    }
    panel.Show("VC_Yaw_Damper_Indicator_VAL", &g_YawDamperIndicator, Push::AtOnce);
}

void AddSpeedbrakeAndFlaps(VcPanel& panel) {
    // The model's lever has half the scale of g_SpeedbrakeLever, so 100 shows as 50.
    panel.Show(
        "VC_Spoiler_Level_VAL", [] { return 0.5 * g_SpeedbrakeLever; }, Push::AtOnce);
    panel.Show("VC_FLAP_Level_VAL", &g_FlapLever);
    panel.Show("VC_Flap_Position_Indicator_VAL", &g_FlapPositionCopy, Push::AtOnce);
    panel.Show("VC_Flap_Position_Indicator_L_VAL", &g_FlapNeedle[Left], Push::AtOnce);
    panel.Show("VC_Flap_Position_Indicator_R_VAL", &g_FlapNeedle[Right], Push::AtOnce);
}

} // namespace

VcPanel VcFlightControl() {
    VcPanel panel("VC_Flight_Control_trigger_VAL");
    AddOverheadPanel(panel);
    AddTrim(panel);
    AddYokeAndPedals(panel);
    AddSpeedbrakeAndFlaps(panel);
    return panel;
}

// This panel has its own codes, 1 and 2 for the engine pumps and 3 and 4 for the electric ones,
// apart from those of VcFlightControl.
VcPanel VcHydraulics() {
    VcPanel panel("VC_Hydraulics_SW_trigger_VAL");
    for (Side pump : kSides) {
        panel.Show(Format("VC_ENG_%d_HYD_SW_VAL", Number(pump)), &g_HydEnginePump[pump])
            .Click(1 + Index(pump), {HydraulicsEnginePumpSwitchToggle, pump});
        panel.Show(Format("VC_ELEC_%d_HYD_SW_VAL", Number(pump)), &g_HydElecPump[pump])
            .Click(3 + Index(pump), {HydraulicsElecPumpSwitchToggle, pump});
    }
    return panel;
}
