#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/side.h"
#include "host/simulator.h"
#include "host/words.h"
#include "state/external/command_id.h"

// What an outside program does with the aircraft. Everything here throws when it cannot be done.

namespace host {

// Ticks until the module has taken the command.
void SendByMailbox(Simulator& simulator, CommandId command, double parameter = 0);
// Acts at once.
void SendByMessage(Simulator& simulator, CommandId command, int64_t parameter = 0);

// Presses keys by name, types what stands in quotes, and ticks until the screen shows the result:
// RTE 'KAAA' 1L EXEC
void PressCduKeys(Simulator& simulator, Side cdu, std::span<const Word> keys);
// Fourteen lines of 24 cells in UTF-8.
std::vector<std::string> ReadCduScreen(Simulator& simulator, Side cdu);

int32_t ReadSdkInt(Simulator& simulator, int offset);
double ReadSdkDouble(Simulator& simulator, int offset);

} // namespace host
