/*
 * Turns the sensed engine and hydraulic values into what the pages show. ShownValuesOf applies one
 * scatter to the readings of an engine, then works out which of them are available, and last
 * grades the oil values. That order matters, since both later steps use scattered values. The
 * other functions answer single questions for the pages and hold no state of their own.
 */
#include "displays/eicas/shown_values.h"

#include <algorithm>
#include <cmath>

#include "common/interpolation.h"
#include "common/text.h"
#include "state/panels/engines.h"
#include "state/panels/transfer.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/sim/fuel.h"
#include "state/systems/engine_indication.h"
#include "state/systems/engine_start.h"
#include "state/systems/equipment/instruments.h"

namespace {

// For each percent by which the scatter moves N1 and N2.
constexpr double kEgtScatterC = 20;
constexpr double kFuelFlowScatterLb = 250;
constexpr double kOilScatter = 5; // psi, and degrees C

constexpr double kLowOilFraction = 0.3;
constexpr double kRefillBelowFraction = 0.76;

// The divisor halves between 20 and 100 percent N1, which doubles the scatter. With a raw scatter
// of 60, Narrow gives 60 / 400 = 0.15 percent at 20 percent N1 and 60 / 200 = 0.3 at 100.
double ScatterPercent(Side engine, Scatter scatter) {
    const double divisorAtIdle = scatter == Scatter::Narrow ? 400 : 300;
    return g_EgtScatter[engine] / LineThrough({20, divisorAtIdle}, {100, divisorAtIdle / 2}, N1Percent(engine));
}

double FuelThousands(Side engine, double scatter) {
    // Fuel used is kept in thousands of kilograms, so it needs no division by 1000, and it is not
    // scattered.
    if (FuelUsedShown()) return UsesPounds() ? g_FuelUsed[engine] / kKgPerLb : g_FuelUsed[engine];
    // A flow of 2500 lb an hour with a scatter of 0.2 becomes 2550, shown as 2.55 in pounds.
    const double flowLb = std::max(0.0, FuelFlowLbPerHour(engine) + kFuelFlowScatterLb * scatter);
    return (UsesPounds() ? flowLb : flowLb * kKgPerLb) / 1000;
}

bool StartSwitchAwayFromOff(Side engine) { return g_EngineStartSwitch[engine] != EngineStartPosition::Off; }

// The pressure is let off during a start and for half a minute after it.
Severity OilPressureSeverity(Side engine, double psi) {
    const bool justStarted = EngineRunning(engine) && g_EngineStartedTimer[engine].Running();
    if (StarterEngaged(engine) || !g_StartLever[engine] || justStarted) return Severity::Normal;
    // Both limits are inclusive. The red one is tested first, because a pressure that low is also
    // below the amber one.
    if (psi <= kOilPressureRedPsi) return Severity::Warning;
    return psi <= kOilPressureAmberPsi ? Severity::Caution : Severity::Normal;
}

Severity OilTemperatureSeverity(double celsius) {
    if (celsius >= kOilTemperatureRedC) return Severity::Warning;
    return celsius >= kOilTemperatureAmberC ? Severity::Caution : Severity::Normal;
}

double FullOilQuantity() {
    // The fraction is multiplied by this before rounding, so a full tank reads 20 quarts, 22
    // litres or 99 percent.
    if (g_Options.oilStyle == OilQuantityUnit::Quarts) return 20;
    return g_Options.oilStyle == OilQuantityUnit::Liters ? 22.0244189 : 99;
}

} // namespace

Color ColorOf(Severity severity, const DisplayPalette& colors) {
    // The colours stand in the order of the enumerators of Severity.
    return EnumArray<Severity, Color>{colors.white, colors.amber, colors.red}[severity];
}

ShownEngine ShownValuesOf(Side engine, Scatter scatter) {
    const double percent = ScatterPercent(engine, scatter);
    ShownEngine shown{};
    shown.n1 = std::max(0.0, N1Percent(engine) + percent);
    shown.n2 = std::max(0.0, N2Percent(engine) + percent);
    shown.egtC = std::max(0.0, EgtC(engine) + kEgtScatterC * percent);
    shown.fuel = FuelThousands(engine, percent);
    // The scatter can only raise the pressure, so it never pushes a healthy reading down into the
    // amber band: -0.2 percent adds 1 psi.
    shown.oilPressurePsi = std::max(0.0, OilPressurePsi(engine) + std::abs(kOilScatter * percent));
    shown.oilTemperatureC = std::max(0.0, OilTemperatureC(engine) + kOilScatter * percent);

    // Above the self-powered speed the engine needs neither indication power nor its start switch.
    // The test uses the scattered N2.
    shown.live = shown.n2 >= kSelfPoweredN2 || (EngineIndicationPowered(engine) && StartSwitchAwayFromOff(engine));
    shown.egtAndFuelShown = shown.live && !g_EgtDisplayDelay[engine].Running();
    shown.oilShown = shown.live && !g_OilDisplayDelay[engine].Running();

    // Graded from the scattered values, so that the colour fits the digits and the pointer.
    shown.oilPressure = OilPressureSeverity(engine, shown.oilPressurePsi);
    shown.oilTemperature = OilTemperatureSeverity(shown.oilTemperatureC);
    return shown;
}

bool ReverseSelected(Side engine) {
    // A lever below zero does not count on a dead engine whose start switch is off.
    return Sim(kEngineThrustLeverToken[engine]).previous < 0 &&
           (EngineRunning(engine) || StartSwitchAwayFromOff(engine));
}

bool FuelUsedShown() { return g_FuelUsedShowTimer.Running() || g_FuelUsedResetTimer.Running(); }

bool NeedsCrossbleedStart(Side engine) {
    return !OnGround() && !EngineRunning(engine) && g_InflightStartEnvelope != StartEnvelope::StarterAssisted;
}

std::string OilQuantityText(Side engine) { return Format("%.0f", OilQuantityFraction(engine) * FullOilQuantity()); }

bool OilQuantityLow(Side engine) { return OilQuantityFraction(engine) <= kLowOilFraction; }

std::string OilQuantityLabel(std::string label) {
    return g_Options.oilStyle == OilQuantityUnit::Percent ? label + " %" : label;
}

bool HydPressureShown(HydSystem system) {
    // System A depends on the source that serves the left side and B on that of the right, so
    // moving the selector can bring a lost pressure back.
    return !g_DeuInoperative[SourceFor(system == HydSystem::A ? Side::Left : Side::Right, g_DisplaysSourceSelector)];
}

bool NeedsRefill(HydSystem system) {
    // In the air it never shows. On the ground with an engine running, the flaps must also be
    // fully up.
    return g_HydReservoir[system] < kRefillBelowFraction && OnGround() &&
           (!AnyEngineRunning() || FlapTravel(Side::Right) == 0);
}

std::string HydQuantityText(HydSystem system) { return Format("%.0f", g_HydReservoir[system] * 100); }
