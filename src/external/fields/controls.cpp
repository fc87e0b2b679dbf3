/*
 * Publishes flight controls, trim, flaps, hydraulics, gear and brakes at fixed offsets of the SDK
 * state block. WriteControlFields runs five helpers, which read global state and hand it to the
 * FieldWriter. Each run of fields names its own first offset, so no helper depends on where
 * another stopped. Within a run, the order of the arguments and the length of each array decide
 * where a value lands.
 */
#include <cmath>

#include "external/fields/fields.h"
#include "state/core/indications.h"
#include "state/panels/control_stand.h"
#include "state/panels/flight_controls.h"
#include "state/panels/gear.h"
#include "state/panels/hydraulics.h"
#include "state/panels/yoke.h"
#include "state/systems/autobrake.h"
#include "state/systems/doors.h"
#include "state/systems/flaps.h"
#include "state/systems/flight_controls.h"
#include "state/systems/gear.h"
#include "state/systems/hydraulics.h"
#include "state/systems/parking_brake.h"
#include "state/systems/speedbrake.h"
#include "state/systems/trim_indications.h"
#include "state/systems/wheel_brakes.h"

namespace {

using enum Side;
using enum HydSystem;

void WriteFlightControlPanel(FieldWriter& fields) {
    fields.Ints(1636, g_FltControlSwitch, g_StandbyLowQuantityLight, g_StandbyLowPressureLight);
    fields.Ints(1652, g_FlightControlLowPressureLight, g_AltnFlapsMasterSwitch, g_AltnFlapsSwitch, g_SpoilerSwitch);
    fields.Ints(1676, g_YawDamperLight, g_YawDamperSwitch, g_FeelDiffPressLight);
    fields.Ints(1688, g_SpeedTrimFailLight, g_MachTrimFailLight, g_AutoSlatFailLight, g_StbyRudOnLight);
    fields.Reals(1728, g_YawDamperIndicator);
    // Passes the bare positions, which go around the Shown() branch that the writer tries first
    // when it gets a whole switch.
    fields.Ints(1804, g_FltControlSwitch[A].position, g_FltControlSwitch[B].position);
    fields.Ints(1812, g_SpoilerSwitch[A].position, g_SpoilerSwitch[B].position);
    fields.Ints(4012, 0);
}

// A comparison rather than the enum itself, so the field is 1 for cutout whatever number that
// position has.
bool CutOut(StabTrimChannel channel) { return g_StabTrimCutout[channel].position == StabCutoutPosition::Cutout; }

void WriteTrim(FieldWriter& fields) {
    fields.Reals(1704, g_StabTrimIndicator);
    fields.Ints(1712, g_YokeStabTrimSwitch, g_StabTrimCutout);
    fields.Ints(1736, g_AileronTrimSwitch, g_RudderTrimKnob);
    fields.Ints(1820, CutOut(StabTrimChannel::Autopilot), CutOut(StabTrimChannel::MainElectric));
    fields.Ints(3272, g_YokeWheels);
    fields.Ints(4272, CabDoorAutoUnlockLit());
    fields.Ints(4276, StabTrimOverrideSwitchShownOutside(), g_StabTrimOverrideSwitch.PositionGuardedFirst());
    fields.Reals(4304, g_RudderTrimIndication);
}

void WriteSpeedbrakeAndFlaps(FieldWriter& fields) {
    fields.Ints(1744, g_SpeedbrakeLever, g_LampSpeedbrakeArmed, g_LampSpeedbrakeDoNotArm, g_LampSpeedbrakesExtended);
    fields.Ints(3992, g_SpeedbrakeLever);
    fields.Ints(1760, g_FlapLever, g_LampLoadRelief);
    fields.Reals(1768, g_FlapPositionCopy);
    fields.Ints(1776, g_LampLeFlapsTransit, g_LampLeFlapsExt, g_LampLeSlatsAnnun[Left], g_LampLeFlapsAnnun[Left]);
    // Mirrors the left side: slats 1784 and flaps 1788 there, flaps 1796 and slats 1800 here.
    // Passing the arrays whole would break this order.
    fields.Ints(1792, g_LeDevicesTestButton, g_LampLeFlapsAnnun[Right], g_LampLeSlatsAnnun[Right]);
}

// As on the panel: ENG 1, ELEC 2, ELEC 1, ENG 2.
void WritePumpRow(FieldWriter& fields, int offset, const PerSide<bool>& engine, const PerSide<bool>& electric) {
    // The electric pumps are crossed. From 3012, the left engine pump goes to 3012, the right
    // electric to 3016, the left electric to 3020 and the right engine pump to 3024.
    fields.Ints(offset, engine[Left], electric[Right], electric[Left], engine[Right]);
}

void WriteHydraulics(FieldWriter& fields) {
    fields.Ints(3004, g_ElecHydOverheatLight[Right], g_ElecHydOverheatLight[Left]);
    WritePumpRow(fields, 3012, g_EngHydLowPressureLight, g_ElecHydLowPressureLight);
    WritePumpRow(fields, 3028, g_HydEnginePump, g_HydElecPump);
}

void WriteGearAndBrakes(FieldWriter& fields) {
    // Indexed by leg, two ints each: the first leg puts red at 3052 and green at 3056, between the
    // other two pairs.
    constexpr EnumArray<GearLeg, int> kLightsOffset{3052, 3044, 3060};
    for (GearLeg leg : kValuesOf<GearLeg>)
        fields.Ints(kLightsOffset[leg], g_GearRedLights[leg], g_GearGreenLights[leg]);
    fields.Ints(4284, g_GearGreenLightsOverhead);
    fields.Ints(3068, g_GearLever, g_AutobrakeDisarmLight, g_AutobrakeSelector, g_BrakeFaultLight);
    fields.Ints(3084, g_ParkingBrakeLever, g_LampParkingBrake);
    // Takes one byte, not four, so an int can't follow it in the same run.
    fields.Bytes(4296, g_LampParkingBrakeDelayed);
    fields.Reals(3096, g_BrakePressureNeedle);
    fields.Ints(3172, g_GearWarningCutoutKey);

    // Works on a copy, so that the state keeps its signs while the block gets magnitudes: -250 is
    // published as 250.
    auto temperatures = g_BrakeTemperature;
    for (auto& brakes : temperatures) brakes = {std::abs(brakes[0]), std::abs(brakes[1])};
    fields.Reals(3928, temperatures);
}

} // namespace

void WriteControlFields(FieldWriter& fields) {
    WriteFlightControlPanel(fields);
    WriteTrim(fields);
    WriteSpeedbrakeAndFlaps(fields);
    WriteHydraulics(fields);
    WriteGearAndBrakes(fields);
}
