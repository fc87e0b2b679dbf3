/*
 * Fills the digit windows of the AC and DC meters. UpdateElectricalMeters first sets the windows
 * to blank or to all segments, then has the selected source turned into a Reading and writes that
 * over them. A Reading without amps or hertz leaves those windows as filled, which is why the fill
 * must come first. A selector at Test yields no Reading, so its windows stay blank in normal mode.
 */
#include <cstdlib>
#include <optional>

#include "common/numeric.h"
#include "platform/random.h"
#include "state/panels/electrical.h"
#include "state/sim/tokens.h"
#include "state/systems/apu.h"
#include "state/systems/digits.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/electrical.h"
#include "state/systems/failures.h"
#include "state/systems/ground_support.h"
#include "systems/electrical/indications.h"
#include "systems/electrical/load.h"
#include "systems/electrical/network.h"

namespace {

constexpr int kAcHertz = 400;
constexpr int kAcVolts = 115;
constexpr int kRecoveringHertz = 150;
constexpr int kRecoveringHertzSpread = 25;
constexpr int kStandbyDcVolts = 24;
constexpr int kTrVolts = 28;
constexpr int kBackFedTrVolts = 27;
constexpr double kMainBatteryVoltageScale = 1.25;

// What has no value leaves its window blank.
struct Reading {
    // Volts have a number even by default: Reading{} shows 0 V with the rest blank, while
    // kDeadSource shows 0 A as well.
    int volts = 0;
    std::optional<int> amps = std::nullopt;
    std::optional<int> hertz = std::nullopt;
};

constexpr Reading kDeadSource{.volts = 0, .amps = 0};

bool Connected(const PerSide<PowerSource>& sources) {
    return sources[Side::Left] == PowerSource::Connected || sources[Side::Right] == PowerSource::Connected;
}

Reading AcBusReading(bool live) { return live ? Reading{.volts = kAcVolts, .hertz = kAcHertz} : Reading{}; }

Reading GeneratorReading(Side side) {
    if (g_GenUnavailable[side] || !GeneratorDriven(side)) return kDeadSource;
    // The echo and the failure together read as dead. With the echo alone the meter still shows
    // 115 V, at 150 Hz plus a random remainder below 25.
    if (g_GenFailedEcho[side] && IsFailed(kEngineGeneratorFailure[side])) return kDeadSource;
    // A driven generator that is not connected keeps its volts and hertz but shows 0 A. Once
    // connected, a simulator load of 5 gives 74 + 6 * 5 / 10 = 77 A.
    const bool onBus = g_GenSource[side] == PowerSource::Connected;
    return {.volts = kAcVolts,
            .amps = onBus ? RoundToInt(GeneratorAmps(Sim(kGeneratorLoadToken[side]).value)) : 0,
            .hertz = g_GenFailedEcho[side] ? kRecoveringHertz + Random() % kRecoveringHertzSpread : kAcHertz};
}

Reading ApuGeneratorReading() {
    // One failed APU generator does not blank the reading to zero; it takes both, or
    // g_ApuGensFailed.
    const bool failed = g_ApuGensFailed || (IsFailed(Failure::ApuGenerator1) && IsFailed(Failure::ApuGenerator2));
    if (g_ApuGenUnavailable || g_ApuState != ApuState::Running || failed) return kDeadSource;
    const int amps = Connected(g_ApuGenSource) ? RoundToInt(GeneratorAmps(TotalSimGeneratorLoad())) : 0;
    return {.volts = kAcVolts, .amps = amps, .hertz = kAcHertz};
}

std::optional<Reading> ReadAcMeter(bool inverterRunning) {
    switch (g_ElecAcMetersSelector) {
        case AcMeterSource::StandbyPower: return AcBusReading(!g_AcStandbyLost);
        case AcMeterSource::GroundPower: return AcBusReading(g_GroundPowerAvailable && !g_GroundPowerInhibited);
        case AcMeterSource::Gen1: return GeneratorReading(Side::Left);
        case AcMeterSource::ApuGen: return ApuGeneratorReading();
        case AcMeterSource::Gen2: return GeneratorReading(Side::Right);
        case AcMeterSource::Inverter: return AcBusReading(inverterRunning && !g_InverterUnavailable);
        case AcMeterSource::Test: break;
    }
    return std::nullopt;
}

Reading DcBusReading(bool live, double volts) { return {.volts = live ? ToInt(volts) : 0}; }

// Both battery positions read the same simulator battery: at 20 V the main one shows 1.25 * 20 =
// 25 and the auxiliary one 20.
Reading BatteryReading(double voltageScale) {
    if (!g_BatteryBusPowered) return {};
    // A connected source counts as charging even if it powers no bus, and the amps then read 0.
    const bool charging =
        Connected(g_GenSource) || Connected(g_ApuGenSource) || g_GroundPowerSource == PowerSource::Connected;
    return {.volts = ToInt(voltageScale * Sim(Token::BatteryVoltage).value),
            .amps = charging ? 0 : ToInt(Sim(Token::BatteryLoad).value)};
}

Reading WorkingTrReading(double baseAmps, double ampsPer20OfLoad) {
    // A unit is given half the summed load of both generators. With a sum of 40, TR 1 reads 20 + 5
    // * 20 / 20 = 25 A and TR 3 reads 10 + 3 = 13 A.
    return {.volts = kTrVolts, .amps = ToInt(baseAmps + ampsPer20OfLoad * (TotalSimGeneratorLoad() / 2) / 20)};
}

// A unit that has dropped out still shows the voltage that the others hold on its bus.
constexpr Reading kBackFedTr{.volts = kBackFedTrVolts, .amps = 0};

Reading Tr1Reading() {
    if (g_Tr1MeterLost) return {};
    if (!g_Tr1Unavailable) return WorkingTrReading(20, 5);
    return DcCrossTieClosed() ? kBackFedTr : Reading{};
}

Reading Tr2Reading() {
    if (g_Tr2MeterLost) return {};
    if (!g_Tr2Unavailable) return WorkingTrReading(20, 5);
    const bool tr3FromBus1 = g_XferBusPowered[Side::Left] && !g_Tr3AltFeedUnavailable && BusTransferArmed();
    // Three ways keep voltage on this bus: TR 1 through the closed tie, TR 3 fed from the left
    // transfer bus, or TR 3 on its own feed. Unlike TR 1, a dead TR 2 still shows 0 A.
    return (DcCrossTieClosed() && !g_Tr1Unavailable) || tr3FromBus1 || !g_Tr3Unavailable ? kBackFedTr : kDeadSource;
}

std::optional<Reading> ReadDcMeter() {
    switch (g_ElecDcMetersSelector) {
        case DcMeterSource::StandbyPower:
            return DcBusReading(!g_DcStandbyLost && g_DcStandbyBusPowered, kStandbyDcVolts);
        case DcMeterSource::BatteryBus:
            return DcBusReading(!g_StandbyFeedLost && g_BatteryBusPowered, Sim(Token::BatteryBusVoltage).value);
        case DcMeterSource::Battery: return g_BatteryMeterLost ? Reading{} : BatteryReading(kMainBatteryVoltageScale);
        case DcMeterSource::AuxBattery: return BatteryReading(1);
        case DcMeterSource::Tr1: return Tr1Reading();
        case DcMeterSource::Tr2: return Tr2Reading();
        case DcMeterSource::Tr3: return !g_Tr3MeterLost && Tr3Supplied() ? WorkingTrReading(10, 3) : Reading{};
        case DcMeterSource::Test: break;
    }
    return std::nullopt;
}

void FillWindows(int cell) {
    ElectricalMeterDigits& windows = g_ElectricalMeterDigits;
    windows.dcAmps.fill(cell);
    windows.dcVolts.fill(cell);
    windows.acFrequency.fill(cell);
    windows.acAmps.fill(cell);
    windows.acVolts.fill(cell);
}

void ShowAc(const Reading& reading) {
    g_ElectricalMeterDigits.acVolts = NumberDigits<3>(reading.volts);
    if (reading.amps) g_ElectricalMeterDigits.acAmps = NumberDigits<3>(*reading.amps);
    if (reading.hertz) g_ElectricalMeterDigits.acFrequency = NumberDigits<3>(*reading.hertz);
}

void ShowDc(const Reading& reading) {
    g_ElectricalMeterDigits.dcVolts = NumberDigits<2>(reading.volts);
    if (!reading.amps) return;
    // The remainder keeps two digits, which frees the front cell for the sign: -12 becomes 12 and
    // shows as a minus and 12.
    g_ElectricalMeterDigits.dcAmps = NumberDigits<3>(std::abs(*reading.amps % 100));
    if (*reading.amps < 0) g_ElectricalMeterDigits.dcAmps.front() = kDigitMinus;
}

} // namespace

void UpdateElectricalMeters(bool inverterRunning) {
    const ElectricalPanelMode mode = CurrentElectricalPanelMode();
    FillWindows(mode == ElectricalPanelMode::AllLit && AircraftPowered() ? kDigitAllSegments : kDigitBlank);
    // Returning here leaves the fill standing, both in the test modes and when both feeds are
    // lost.
    if (mode != ElectricalPanelMode::Normal || (g_StandbyFeedLost && g_BatteryMeterLost)) return;
    if (const auto reading = ReadAcMeter(inverterRunning)) ShowAc(*reading);
    if (const auto reading = ReadDcMeter()) ShowDc(*reading);
}
