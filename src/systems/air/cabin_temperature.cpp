/*
 * Models the temperatures of packs, supply ducts and zones, which creep towards their targets by a
 * small step a tick. UpdateCabinTemperatures sets the zone targets first, since LowestTarget looks
 * across all of them, and then moves the outlets, the ducts and zones, the indicator and, on short
 * bodies, the mix valves. A zone heads for its own target and not for the temperature of its
 * supply; the outlet and supply values serve the indicator alone.
 */
#include "systems/air/cabin_temperature.h"

#include <algorithm>

#include "common/numeric.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"
#include "state/systems/air_conditioning.h"
#include "state/systems/equipment/air.h"
#include "variants/variant_profile.h"

// The long bodies have three zones with trim air. The short bodies have two, each on a pack's mix valve.

namespace {

constexpr double kLoadTemperatureC = 20;
constexpr double kColdestTargetC = 18;
constexpr double kNormalTargetC = 23.5;
constexpr double kWarmestTargetC = 29;

// By selector detent. The long bodies' first detent is OFF.
constexpr double kThreeZoneTargetC[kTempSelectorDetents] = {0, 18, 19.5, 21.5, 23.5, 25.5, 27.5, 29};
// The dial runs round: 23.5 at detents 0 and 4, warmest at 2 and 3, coldest at 5 and 6.
constexpr double kTwoZoneTargetC[kTempSelectorDetents] = {23.5, 26.25, 29, 29, 23.5, 18, 18, 20.75};

constexpr double kPackBelowTargetC = 6;
constexpr double kSupplyBelowTargetC = 3;
constexpr double kZoneDeadBandC = 0.5;

// Degrees a tick.
constexpr double kDuctRate = 0.025;
constexpr double kStillDuctRate = 0.005;
constexpr double kZoneRateOnTwoPacks = 0.0125;
constexpr double kZoneRate = 0.0075;
constexpr double kIndicatorRate = 0.5;

constexpr double kIndicatorLimitC = 100;
constexpr double kIndicatorLimitF = 200;
constexpr double kMixValvePercentPerTick = 0.5;
constexpr PerSide<AirZone> kMixValveZone{AirZone::ControlCabin, AirZone::AftCabin};

using ZoneTemperatures = EnumArray<AirZone, double>;

ZoneTemperatures g_ZoneTarget = ZoneTemperatures::Filled(kNormalTargetC);
ZoneTemperatures g_ZoneSupply = ZoneTemperatures::Filled(kLoadTemperatureC);
ZoneTemperatures g_ZoneTemperature = ZoneTemperatures::Filled(kLoadTemperatureC);
PerSide<double> g_PackOutlet{kLoadTemperatureC, kLoadTemperatureC};

bool HasThreeZones() { return Variant().IsLongBody(); }

double SelectedTarget(AirZone zone) {
    const int detent = g_AirTempSelector[zone];
    // A selector outside its range leaves the last target in force.
    if (detent < 0 || detent >= kTempSelectorDetents) return g_ZoneTarget[zone];
    if (HasThreeZones()) return detent == kTempSelectorOff ? OutsideAirTemperatureC() : kThreeZoneTargetC[detent];
    // The forward cabin's selector is ignored here, but its fixed target still counts in
    // LowestTarget, which is therefore 23.5 at the most.
    return zone == AirZone::ForwardCabin ? kNormalTargetC : kTwoZoneTargetC[detent];
}

double LowestTarget() { return std::ranges::min(g_ZoneTarget); }

double PackOutletTarget(Side pack) {
    if (!HasThreeZones() && pack == Side::Right) return 0;
    if (!g_PackOperating[pack]) return OutsideAirTemperatureC();
    if (HasThreeZones()) return LowestTarget() - kPackBelowTargetC;
    // With targets of 29 and 18 the mean is (29 + 18 + 23.5) / 3, or 23.5.
    return (g_ZoneTarget[AirZone::ControlCabin] + g_ZoneTarget[AirZone::AftCabin] + kNormalTargetC) / 3;
}

// The zone that wants the most cooling gets the packs' air as it is; trim air warms the others'.
double SupplyTarget(AirZone zone) {
    if (!Any(g_PackOperating)) return OutsideAirTemperatureC();
    const double lowest = LowestTarget();
    if (!HasThreeZones()) return lowest - kSupplyBelowTargetC;
    // With targets of 18, 23.5 and 23.5 the first zone gets 12, the same as the packs' outlet
    // target, and the others 20.5. If two zones share the lowest target, neither gets the packs'
    // air as it is: two at 18 get 15 each.
    const bool coldestAlone = g_ZoneTarget[zone] == lowest && std::ranges::count(g_ZoneTarget, lowest) == 1;
    return g_ZoneTarget[zone] - (coldestAlone ? kPackBelowTargetC : kSupplyBelowTargetC);
}

void ConditionZone(AirZone zone) {
    double& temperature = g_ZoneTemperature[zone];
    // Zones scale their step with the simulation rate; packs and ducts move by a fixed step a
    // tick.
    const double step = SimulationRate() * (All(g_PackOperating) ? kZoneRateOnTwoPacks : kZoneRate);
    if (!Any(g_PackOperating)) {
        // Without packs a zone can cool down towards the outside air, but a zone colder than that
        // is not warmed.
        if (temperature > OutsideAirTemperatureC()) temperature -= step;
    } else if (std::abs(temperature - g_ZoneTarget[zone]) > kZoneDeadBandC) {
        temperature = MoveTowards(temperature, g_ZoneTarget[zone], step);
    }
}

double SensedTemperature() {
    using enum AirTempSource;
    // On short bodies two settings of the selector give a reading, and the forward duct setting
    // shows the aft zone's temperature; the rest read 0.
    if (!HasThreeZones() && g_AirTempSourceSelector != ControlCabinDuct) {
        return g_AirTempSourceSelector == ForwardDuct ? g_ZoneTemperature[AirZone::AftCabin] : 0;
    }
    switch (g_AirTempSourceSelector) {
        case ControlCabinDuct: return g_ZoneSupply[AirZone::ControlCabin];
        case ForwardDuct: return g_ZoneSupply[AirZone::ForwardCabin];
        case AftDuct: return g_ZoneSupply[AirZone::AftCabin];
        case ForwardCabin: return g_ZoneTemperature[AirZone::ForwardCabin];
        case AftCabin: return g_ZoneTemperature[AirZone::AftCabin];
        case RightPack: return g_PackOutlet[Side::Right];
        case LeftPack: return g_PackOutlet[Side::Left];
    }
    return 0;
}

void UpdateIndicator() {
    if (g_TempIndicatorUnpowered) {
        g_AirTemperatureIndicator = 0;
        g_AirTemperatureIndicatorF = 0;
        return;
    }
    double celsius = g_AirTemperatureIndicator;
    const double sensed = SensedTemperature();
    // A difference of up to half a degree leaves the indicator at rest.
    if (std::abs(sensed - celsius) > kIndicatorRate) celsius = MoveTowards(celsius, sensed, kIndicatorRate);
    g_AirTemperatureIndicator = std::min(celsius, kIndicatorLimitC);
    g_AirTemperatureIndicatorF = std::min(celsius * 9 / 5 + 32, kIndicatorLimitF);
}

void MoveMixValve(Side side) {
    // A target of 18 degrees gives 0 percent, 23.5 gives 50 and 29 gives 100.
    const double percentHot =
        (g_ZoneTarget[kMixValveZone[side]] - kColdestTargetC) / (kWarmestTargetC - kColdestTargetC) * 100;
    g_AirMixValvePosition[side] = MoveTowards(g_AirMixValvePosition[side], percentHot, kMixValvePercentPerTick);
}

} // namespace

void UpdateCabinTemperatures() {
    const double ductRate = Any(g_PackOperating) ? kDuctRate : kStillDuctRate;
    for (AirZone zone : kValuesOf<AirZone>) g_ZoneTarget[zone] = SelectedTarget(zone);
    for (Side pack : kSides) g_PackOutlet[pack] = MoveTowards(g_PackOutlet[pack], PackOutletTarget(pack), ductRate);
    for (AirZone zone : kValuesOf<AirZone>) {
        g_ZoneSupply[zone] = MoveTowards(g_ZoneSupply[zone], SupplyTarget(zone), ductRate);
        ConditionZone(zone);
    }
    UpdateIndicator();
    if (HasThreeZones()) return;
    for (Side side : kSides) MoveMixValve(side);
}

double MeanCabinTemperatureC() {
    const double twoZonesC = g_ZoneTemperature[AirZone::ControlCabin] + g_ZoneTemperature[AirZone::AftCabin];
    return HasThreeZones() ? (twoZonesC + g_ZoneTemperature[AirZone::ForwardCabin]) / 3 : twoZonesC / 2;
}
