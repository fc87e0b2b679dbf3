#pragma once

#include <cstdint>

// Lets the simulator's own controls operate the cockpit, and undoes what the cockpit would not allow.
void OnSimKeyEvent(std::uint32_t event, std::uint32_t value);
