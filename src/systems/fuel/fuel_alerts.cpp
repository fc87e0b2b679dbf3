/*
 * Sets the low, configuration and imbalance alerts from the displayed tank quantities. Each has
 * one limit to set and another to clear, so that fuel moving about a single value does not make it
 * flicker.
 */
#include "systems/fuel/fuel_alerts.h"

#include <cmath>

#include "state/persistence/options.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/systems/fuel.h"

namespace {

// The limits are round numbers in either unit.
struct Quantity {
    double kg;
    double lb;

    double Shown() const { return UsesPounds() ? lb : kg; }
};

struct Thresholds {
    Quantity sets;
    Quantity clears;
};

constexpr Thresholds kLow{{454, 1000}, {567, 1250}};
constexpr Thresholds kEarlyLow{{907, 2000}, {1134, 2500}};
constexpr Thresholds kConfig{{726, 1600}, {363, 800}};
constexpr Thresholds kImbalance{{453, 1000}, {91, 200}};
constexpr int kImbalanceHoldTicks = Minutes(1);

Countdown g_ImbalanceHoldTimer; // since the tanks were last in balance

void UpdateLowAlert(Side side) {
    const Thresholds& low = g_Options.fuelLowAlert == FuelLowThreshold::Below2000Lb ? kEarlyLow : kLow;
    // The standard alert sets below 1000 lb and then stays until 1250 lb is reached.
    const Quantity& limit = g_FuelLowAlert[side] ? low.clears : low.sets;
    g_FuelLowAlert[side] = g_TankQuantity[kMainTankOf[side]] < limit.Shown();
}

void UpdateConfigAlert() {
    const double centre = g_TankQuantity[Tank::Centre];
    const bool fuelLeft = g_FuelConfigAlert ? centre >= kConfig.clears.Shown() : centre > kConfig.sets.Shown();
    // The alert also ends at once when a centre pump delivers or no engine runs, whatever the
    // quantity.
    g_FuelConfigAlert = fuelLeft && AnyEngineRunning() && !Any(g_CenterPumpOn);
}

void UpdateImbalanceAlert() {
    const double difference = std::abs(g_TankQuantity[Tank::Left] - g_TankQuantity[Tank::Right]);
    // In kilograms the alert is not raised on the ground; in pounds it is.
    const bool monitored = !g_ImbalanceHoldTimer.Running() && (UsesPounds() || !OnGround());
    if (difference < kImbalance.clears.Shown()) {
        g_FuelImbalanceLowSide.reset();
        // Restarted on every balanced tick, so an alert can come only after a minute without
        // balance. Between the two limits an alert already up stays.
        g_ImbalanceHoldTimer.Start(kImbalanceHoldTicks);
    } else if (monitored && difference > kImbalance.sets.Shown()) {
        // The alert names the main tank that is low: IMBAL stands under the lighter one.
        g_FuelImbalanceLowSide = TankGallons(Tank::Left) < TankGallons(Tank::Right) ? Side::Left : Side::Right;
    }
    g_ImbalanceHoldTimer.Tick();
}

} // namespace

void UpdateFuelAlerts() {
    for (Side side : kSides) UpdateLowAlert(side);
    UpdateConfigAlert();
    UpdateImbalanceAlert();
}
