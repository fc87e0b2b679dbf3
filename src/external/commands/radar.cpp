/*
 * Registers the weather radar commands: steps for gain, mode and tilt, and direct values that are
 * checked against their range before a setter stores them.
 */
#include <utility>

#include "displays/overlays/weather_radar.h"
#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "panels/weather_radar.h"
#include "state/panels/weather_radar.h"

namespace {

using enum CommandId;

// A parameter outside the range does nothing.
void AddValue(CommandTable& table, CommandId id, int lowest, int highest, void (*set)(int)) {
    table.Add(id, [=](const CommandCall& call) {
        if (call.ParameterWithin(lowest, highest)) set(call.integer);
    });
}

void SetGain(int gain) {
    // Stored first, because the threshold update is given no gain of its own.
    g_WeatherRadarGain = gain;
    SetRadarGainThresholds();
}

// It is heard even when it is there already.
void SetMode(int number) {
    const auto mode = static_cast<RadarMode>(number);
    PlaySound(Sound::Switch);
    // The exchange stores the new mode and hands back the old one, so the test starts on entering
    // Test and not when Test is selected again.
    if (std::exchange(g_WeatherRadarMode, mode) != RadarMode::Test && mode == RadarMode::Test) StartRadarTest();
}

// Stored as a count from the lowest tilt: -kRadarTiltLevel becomes 0, and level, 0 degrees,
// becomes kRadarTiltLevel.
void SetTilt(int degrees) { g_WeatherRadarTilt = kRadarTiltLevel + degrees; }

} // namespace

void AddRadarCommands(CommandTable& table) {
    AddSteps(table, RadarGainDecrease, RadarGainIncrease, WeatherRadarGainStep);
    AddSteps(table, RadarModeLeft, RadarModeRight, WeatherRadarModeStep);
    AddSteps(table, RadarTiltDecrease, RadarTiltIncrease, WeatherRadarTiltStep);
    AddValue(table, SetRadarGain, kRadarGainAuto, kRadarGainMax, SetGain);
    AddValue(table, SetRadarMode, Index(RadarMode::Test), Index(RadarMode::Map), SetMode);
    AddValue(table, SetRadarTilt, -kRadarTiltLevel, kRadarTiltLevel, SetTilt);
}
