#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/external/command_id.h"
#include "state/sim/key_events.h"

// Commands and key events by the names that they have in the source: "BatteryOn", "ElevatorSet".
namespace host {

std::optional<CommandId> CommandNamed(std::string_view name);
std::optional<KeyEvent> KeyEventNamed(std::string_view name);

// The few names that differ least from the one given, the least first, without regard to case: what it may have been
// meant to be.
std::vector<std::string> ClosestNames(std::string_view name, const std::vector<std::string>& names);

} // namespace host
