/*
 * Brings the gear lever into line with the simulator's handle, drives the gear lights, decides
 * whether the gear has hydraulic power and keeps the brake temperatures. UpdateBrakeTemperatures
 * runs the whole chain. The lever is settled first, because the lights and the transfer valve read
 * it. The brakes come last, as they alone stand still while the simulator is paused or slewing.
 */
#include "systems/gear.h"

#include <algorithm>

#include "common/numeric.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/toga.h"
#include "state/panels/gear.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/sim/link.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/equipment/gear.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/failures.h"
#include "state/systems/gear.h"
#include "state/systems/hydraulics.h"
#include "state/systems/wheel_brakes.h"
#include "systems/panel_lamp.h"

namespace {

constexpr int kGearHornCutoutTicks = Seconds(12);
constexpr double kLandingWarningBelowFt = 800;
constexpr double kIdleLever = 0.1;
constexpr double kLockedDownPercent = 100;
constexpr double kTransferAbovePercent = 10;
constexpr double kTransferBelowN1 = 50;

constexpr PerSide<GearLeg> kMainGear{GearLeg::Left, GearLeg::Right};

// On the display's scale.
constexpr double kHottestBrake = 9.9;
// Per tick. With the gear out a brake at rest cools more slowly than in the wheel well; at 100 kt
// both rates come to 5e-5.
constexpr double kCoolingInWheelWell = 5e-5;
constexpr double kCoolingAtRest = 3e-5;
constexpr double kCoolingPerKt = 2e-7;
constexpr double kShortFieldCooling = 1.25;
constexpr double kParkingBrakeForce = 32;

// A brake takes up heat the more slowly, the hotter it is, and no two are quite alike. In millions, by band.
constexpr double kBandsBegin[] = {1, 3, 6};
constexpr PerSide<double[2][4]> kHeatCapacity{{
    {{208, 532, 1052, 1252}, {178, 492, 1152, 1152}},
    {{198, 422, 1252, 1212}, {200, 502, 1152, 1202}},
}};

bool GoingAround() {
    return g_PitchMode == PitchMode::GoAround || g_RollMode == RollMode::GoAround ||
           (g_AutothrottleMode == AutothrottleMode::Toga && g_TogaIsGoAround);
}

// Without pressure in system A, or in B by way of the transfer, the lever stays where it is. A
// raised handle matters only while the lever is Down, so a lever that has left Down is not moved
// again.
void FollowSimulatorHandle() {
    if (!g_HydPressurised[HydSystem::A] && !(g_GearTransferEnabled && g_HydPressurised[HydSystem::B])) return;
    if (GearHandleDown()) {
        g_GearLever = GearLever::Down;
    } else if (g_GearLever == GearLever::Down) {
        RaiseGearLever();
    }
}

// One side with a working FCC and radio altimeter is enough to use the height, and one lever at
// idle is enough to count as idle.
bool LowWithThrustAtIdle() {
    const bool heightKnown = std::ranges::any_of(
        kSides, [](Side side) { return !g_FccUnavailable[side] && !g_RadioAltimeterInvalid[side]; });
    return heightKnown && RadioHeightFt() < kLandingWarningBelowFt &&
           std::min(ThrustLever(Side::Left), ThrustLever(Side::Right)) < kIdleLever;
}

void UpdateLights(GearLeg leg) {
    const bool leverDown = g_GearLever == GearLever::Down;
    const bool lockedDown = g_GearPosition[leg] >= kLockedDownPercent;
    // Gear that is locked down with the lever up lights red and green together; with the lever
    // down, 100 percent puts the red light out.
    const bool unsafe =
        (!lockedDown && (leverDown || LowWithThrustAtIdle())) || (!leverDown && g_GearPosition[leg] != 0);
    const bool sensed = !g_IndicationBusUnpowered;
    g_GearRedLights[leg] = PanelLamp(g_RedGearLampsUnpowered, sensed && unsafe);
    g_GearGreenLights[leg] = PanelLamp(g_GreenGearLampsUnpowered, sensed && lockedDown);
    g_GearGreenLightsOverhead[leg] = PanelLamp(g_LampSupplyLost[Side::Left], sensed && lockedDown);
}

// System B raises the gear when engine 1 has failed after take-off.
bool TransferValveOpen() {
    const bool mainGearOut =
        std::max(g_GearPosition[GearLeg::Left], g_GearPosition[GearLeg::Right]) > kTransferAbovePercent;
    return !OnGround() && g_GearLever != GearLever::Down && mainGearOut && N1Percent(Side::Left) < kTransferBelowN1 &&
           g_HydPressurised[HydSystem::B];
}

void UpdateGearPower() {
    const bool powered = g_HydPressurised[HydSystem::A] || TransferValveOpen();
    // Only the moment of losing power resets the free fall and notes the handle position, so
    // g_GearHydraulicPower must still hold its old value here.
    if (g_GearHydraulicPower && !powered) {
        g_GearFreeFallTicks = 0;
        g_GearFreeFallLatch = false;
        g_FailGearHandlePosition = ToInt(Sim(Token::GearHandle).value);
    }
    g_GearHydraulicPower = powered;
}

double CoolingPerTick(Side side) {
    return g_GearPosition[kMainGear[side]] == 0 ? kCoolingInWheelWell
                                                : kCoolingAtRest + GroundSpeedKt() * kCoolingPerKt;
}

void UpdateBrakes(Side side) {
    const double force = SimParkingBrakeSet() ? kParkingBrakeForce : Sim(kBrakeToken[side]).value / 1000;
    const bool braking = OnGround() && GroundSpeedKt() > 1 && force > 1;
    const bool betterCooled = g_Options.shortFieldPerformance && g_GearPosition[kMainGear[side]] != 0;

    for (std::size_t brake = 0; brake < g_BrakeTemperature[side].size(); ++brake) {
        double& temperature = g_BrakeTemperature[side][brake];
        if (braking) {
            // upper_bound counts the limits at or below the temperature: 0.5 falls in band 0, 3 in
            // band 2, and 6 or more in band 3. With force 16 at 100 kt and a capacity of 208, the
            // brake gains 1600 squared / 208e6, about 0.012.
            const auto band = std::ranges::upper_bound(kBandsBegin, temperature) - kBandsBegin;
            const double heat = Square(force * GroundSpeedKt()) / (kHeatCapacity[side][brake][band] * 1e6);
            temperature = std::min(temperature + heat, kHottestBrake);
        } else if (temperature > CoolingPerTick(side)) {
            temperature -= CoolingPerTick(side) * (betterCooled ? kShortFieldCooling : 1);
        }
    }
}

} // namespace

// The timer starts only as the lever leaves Down in a go-around; raising it again does not restart
// it.
void RaiseGearLever() {
    if (g_GearLever == GearLever::Down && GoingAround()) g_GearHornCutoutTimer.Start(kGearHornCutoutTicks);
    g_GearLever = GearLever::Up;
}

void UpdateBrakeTemperatures() {
    FollowSimulatorHandle();
    for (GearLeg leg : kValuesOf<GearLeg>) UpdateLights(leg);
    UpdateGearPower();
    if (SimPausedOrSlewing()) return;
    for (Side side : kSides) UpdateBrakes(side);
}
