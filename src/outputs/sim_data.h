#pragma once

// Direct access to the simulator's values, for what the tick's refresh and the key events do not cover.

#include <cstdint>
#include <string>

#include "common/enum_array.h"
#include "common/side.h"
#include "state/sim/fuel.h"
#include "state/sim/tokens.h"

// Our SimConnect data definitions. A definition that is requested uses the same number for its request.
inline constexpr std::uint32_t kFrameDataDefinition = 2;
inline constexpr EnumArray<Tank, std::uint32_t> kTankLevelDefinition{6, 7, 3, 4, 5};
inline constexpr PerSide<std::uint32_t> kBaroSettingDefinition{13, 14};

// Both do nothing without the SimConnect link.
void WriteTankLevel(Tank tank, double fraction);
void WriteBaroSettingInHg(Side altimeter, double inHg);

// As the simulator has it at this moment, without the corrections of the refresh.
double ReadToken(Token token);
std::string ReadTextToken(Token token);
double ReadAircraftVariable(const char* name, const char* unit, int index = 0);
// For a simulator that is new to the module, which may number the variables otherwise.
void ForgetSimulatorIds();
std::string CalculateText(const char* expression);

// For a code that the simulator delivers as a number, and that logic may use as an index.
template <typename Enum>
Enum CodeOr(double number, Enum fallback) {
    return number >= 0 && number < kCountOf<Enum> ? static_cast<Enum>(static_cast<int>(number)) : fallback;
}

// Reads one token again between two refreshes.
inline void RefreshToken(Token token) { Sim(token).Advance(ReadToken(token)); }
