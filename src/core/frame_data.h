#pragma once

#include <cstddef>
#include <span>

// The SimConnect record that arrives with every frame of the simulator.
void DeclareFrameData();
void TakeFrameData(std::span<const std::byte> record);
