/*
 * Passes the crew's actions on the electrical panel to its switches and power sources; the Side
 * names the generator or drive meant.
 */
#pragma once

#include "common/side.h"
#include "common/step.h"
#include "state/panels/electrical.h"

// The short airliners' selector has no TEST position.
DcMeterSource LastDcMeterSource();

void ElectricalDcMetersSelectorStep(Step step);
void ElectricalAcMetersSelectorStep(Step step);
// Starts the maintenance test on the ground with both meter selectors at Test; otherwise it is
// just a press.
void ElectricalMaintButtonPress();

void ElectricalBatterySwitchClick();
void ElectricalCabUtilSwitchToggle();
void ElectricalIfePassSeatSwitchToggle();
void ElectricalStandbyPowerSwitchStep(Step step);
void ElectricalDriveDisconnectSwitchClick(Side side);
void ElectricalBusTransferSwitchClick();

void ElectricalGroundPowerSwitchOff();
void ElectricalGroundPowerSwitchOn();
void ElectricalEngineGeneratorSwitchOff(Side side);
void ElectricalEngineGeneratorSwitchOn(Side side);
void ElectricalApuGeneratorSwitchOff(Side side);
void ElectricalApuGeneratorSwitchOn(Side side);
