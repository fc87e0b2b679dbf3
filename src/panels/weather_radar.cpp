#include "panels/weather_radar.h"

#include "displays/overlays/weather_radar.h"
#include "panels/switch_kinds.h"
#include "state/overlays/map_pictures.h"
#include "state/panels/weather_radar.h"
#include "variants/variant_profile.h"

namespace {

// Silent; false at a stop.
bool TurnKnob(int& position, Step step, int last) {
    const int from = position;
    position = NextPosition(position, step, last);
    return position != from;
}

} // namespace

void WeatherRadarGainStep(Step step) {
    if (TurnKnob(g_WeatherRadarGain, step, kRadarGainMax)) SetRadarGainThresholds();
}

void WeatherRadarModeStep(Step step) {
    if (!StepSwitch(g_WeatherRadarMode, step, Sound::Switch) || step == Step::Forward) return;
    g_RadarSlotReady.Fill(false);
    if (g_WeatherRadarMode == RadarMode::Test) StartRadarTest();
}

// In a business jet, the antenna follows only with the next change of heading.
void WeatherRadarTiltStep(Step step) {
    if (TurnKnob(g_WeatherRadarTilt, step, 2 * kRadarTiltLevel) && !Variant().businessJet) AimRadar();
}
