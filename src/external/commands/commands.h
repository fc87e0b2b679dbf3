/*
 * Declares the functions that fill the command table, one per group of panels and all of one form.
 * Each takes the table by reference and returns nothing, so a caller gets no sign of rows left out
 * for the variant. A new group needs its declaration here and a call from whoever builds the
 * table.
 */
#pragma once

#include "external/command_table.h"

// Each adds the rows of a group of panels, as far as the variant has them.
void AddAirCommands(CommandTable& table);
void AddAntiIceCommands(CommandTable& table);
void AddAudioCommands(CommandTable& table);
void AddAutoflightCommands(CommandTable& table);
void AddCabinCommands(CommandTable& table);
void AddCduCommands(CommandTable& table);
void AddDisplayCommands(CommandTable& table);
void AddEfisCommands(CommandTable& table);
void AddElectricalCommands(CommandTable& table);
void AddEngineCommands(CommandTable& table);
void AddFireCommands(CommandTable& table);
void AddFlightControlCommands(CommandTable& table);
void AddFuelCommands(CommandTable& table);
void AddGearCommands(CommandTable& table);
void AddHudCommands(CommandTable& table);
void AddInstrumentCommands(CommandTable& table);
void AddIrsCommands(CommandTable& table);
void AddLightCommands(CommandTable& table);
void AddMcpValueCommands(CommandTable& table);
void AddRadarCommands(CommandTable& table);
void AddRadioCommands(CommandTable& table);
void AddWarningCommands(CommandTable& table);
