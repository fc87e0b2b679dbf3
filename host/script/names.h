#pragma once

#include <optional>
#include <string_view>

#include "state/external/command_id.h"
#include "state/sim/key_events.h"

// Commands and key events by the names that they have in the source: "BatteryOn", "ElevatorSet".
namespace host {

std::optional<CommandId> CommandNamed(std::string_view name);
std::optional<KeyEvent> KeyEventNamed(std::string_view name);

} // namespace host
