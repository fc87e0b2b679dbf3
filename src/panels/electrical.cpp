/*
 * Moves the electrical panel's switches and decides which power sources are connected to the
 * transfer buses. A side has an engine and an APU generator source of its own, while ground power
 * is one source shared by both. The ON handlers connect their own source first, then ask whether
 * it can really carry the bus, and if so disconnect what it replaces. That order matters, as the
 * ground power and engine generator checks read the connection just made.
 */
#include "panels/electrical.h"

#include "panels/switch_kinds.h"
#include "state/autoflight/channels.h"
#include "state/sim/airframe.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/systems/apu.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/electrical.h"
#include "state/systems/equipment/engines.h"
#include "state/systems/failures.h"
#include "state/systems/ground_support.h"
#include "variants/variant_profile.h"

namespace {

using enum PowerSource;

constexpr int kMaintTestTicks = Seconds(5);
constexpr double kStandingBelowMps = 1;

// The break in a transfer bus's supply disengages the autopilot on that side.
void ChangeSource(Side bus, PowerSource& source, PowerSource to) {
    // Asking for the state a source already has is no break, so a repeated press leaves the
    // autopilot alone.
    if (source == to) return;
    source = to;
    DropChannel(bus);
}

bool GroundPowerTakesBothBuses() {
    const bool parked = OnGround() && GroundSpeedMps() < kStandingBelowMps && SimParkingBrakeSet();
    return g_GroundPowerAvailable && parked && g_GroundPowerSource == Connected &&
           g_ElecBusTransferSwitch.position == BusTransferPosition::Auto;
}

// A generator can be connected and still carry nothing, as with the engine stopped or the drive
// disconnected; this is then false and the sources it would replace stay.
bool GeneratorTakesItsBus(Side side) {
    return g_IdgConnected[side] && EngineRunning(side) && g_GenSource[side] == Connected && !g_GenFailedEcho[side] &&
           !g_GenUnavailable[side];
}

bool ApuGeneratorSwitchesDead() { return g_ApuFailedEcho || g_ApuGensFailed; }

// Does not look at g_ApuGenSource, so the caller connects it first. A cooling APU does not count
// as running.
bool ApuGeneratorTakesBus(Side side) {
    return g_ApuState == ApuState::Running && !IsFailed(kApuGeneratorFailure[side]) && !g_ApuGenUnavailable;
}

} // namespace

DcMeterSource LastDcMeterSource() {
    return Variant().businessJet || Variant().IsLongBody() ? DcMeterSource::Test : DcMeterSource::Tr3;
}

void ElectricalDcMetersSelectorStep(Step step) {
    StepSwitch(g_ElecDcMetersSelector, step, Sound::Selector, LastDcMeterSource());
}

void ElectricalAcMetersSelectorStep(Step step) { StepSwitch(g_ElecAcMetersSelector, step, Sound::Selector); }

void ElectricalMaintButtonPress() {
    // The test needs the DC selector at Test, a position that LastDcMeterSource gives to some
    // variants and not to others.
    if (OnGround() && g_ElecDcMetersSelector == DcMeterSource::Test && g_ElecAcMetersSelector == AcMeterSource::Test) {
        PlaySound(Sound::Click);
        g_ElectricalMaintTestTimer.Start(kMaintTestTicks);
    }
    g_ElecMaintButton.Press();
}

void ElectricalBatterySwitchClick() { ClickGuardedSwitch(g_ElecBatterySwitch); }
void ElectricalCabUtilSwitchToggle() { FlipSwitch(g_ElecCabUtilSwitch); }
void ElectricalIfePassSeatSwitchToggle() { FlipSwitch(g_ElecIfePassSeatSwitch); }
void ElectricalStandbyPowerSwitchStep(Step step) { StepGuardedSwitch(g_ElecStandbyPowerSwitch, step); }
void ElectricalDriveDisconnectSwitchClick(Side side) { ClickGuardedSwitch(g_ElecDriveDisconnectSwitch[side]); }
void ElectricalBusTransferSwitchClick() { ClickGuardedSwitch(g_ElecBusTransferSwitch); }

void ElectricalGroundPowerSwitchOff() {
    ClickSpringSwitch(g_ElecGroundPowerSwitch, PowerSourcePosition::Off);
    g_GroundPowerSource = Disconnected;
}

void ElectricalGroundPowerSwitchOn() {
    ClickSpringSwitch(g_ElecGroundPowerSwitch, PowerSourcePosition::On);
    // With the light out the source keeps its earlier state, and the check below judges that.
    if (g_GroundPowerAvailableLight) g_GroundPowerSource = Connected;
    if (!GroundPowerTakesBothBuses()) return;
    for (Side bus : kSides) {
        ChangeSource(bus, g_GenSource[bus], Disconnected);
        ChangeSource(bus, g_ApuGenSource[bus], Disconnected);
    }
}

void ElectricalEngineGeneratorSwitchOff(Side side) {
    ClickSpringSwitch(g_ElecGenSwitch[side], PowerSourcePosition::Off);
    // With a failed IDG the switch still moves, but the source stays as it was.
    if (!g_IdgFailedEcho[side]) ChangeSource(side, g_GenSource[side], Disconnected);
}

void ElectricalEngineGeneratorSwitchOn(Side side) {
    ClickSpringSwitch(g_ElecGenSwitch[side], PowerSourcePosition::On);
    if (!g_IdgFailedEcho[side]) ChangeSource(side, g_GenSource[side], Connected);
    if (!GeneratorTakesItsBus(side)) return;
    ChangeSource(side, g_ApuGenSource[side], Disconnected);
    if (g_GenSource[Other(side)] == Connected && g_ApuGenSource[Other(side)] == Connected) {
        ChangeSource(side, g_GroundPowerSource, Disconnected);
    }
}

void ElectricalApuGeneratorSwitchOff(Side side) {
    ClickSpringSwitch(g_ElecApuGenSwitch[side], PowerSourcePosition::Off);
    if (!ApuGeneratorSwitchesDead()) ChangeSource(side, g_ApuGenSource[side], Disconnected);
}

void ElectricalApuGeneratorSwitchOn(Side side) {
    ClickSpringSwitch(g_ElecApuGenSwitch[side], PowerSourcePosition::On);
    if (ApuGeneratorSwitchesDead()) return;
    ChangeSource(side, g_ApuGenSource[side], Connected);
    // While the APU is still starting, its source stays connected, but the engine generator and
    // ground power are not displaced.
    if (!ApuGeneratorTakesBus(side)) return;
    ChangeSource(side, g_GenSource[side], Disconnected);
    // Ground power is shared, so one side's APU generator disconnects it for both, though just
    // this side's autopilot channel drops.
    ChangeSource(side, g_GroundPowerSource, Disconnected);
}
