#pragma once

#include "external/command_table.h"

// Each adds the rows of one panel, as far as the variant has it.
void AddAutoflightCommands(CommandTable& table);
void AddCduCommands(CommandTable& table);
void AddLightCommands(CommandTable& table);
