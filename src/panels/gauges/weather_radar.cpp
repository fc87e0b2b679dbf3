#include "panels/weather_radar.h"

#include <utility>

#include "panels/gauges/gauges.h"
#include "panels/panel.h"
#include "state/panels/weather_radar.h"

namespace {

// Its two halves overlap by a pixel.
Widget Turned(Widget knob, Rect leftHalf, void (*action)(Step)) {
    return std::move(knob)
        .Spot(leftHalf, Cursor::LeftArrow, {action, Step::Back}, kWhileHeld)
        .Spot(leftHalf.Moved({leftHalf.width - 1, 0}), Cursor::RightArrow, {action, Step::Forward}, kWhileHeld);
}

} // namespace

void AddWeatherRadarGauge(std::vector<Gauge>& gauges) {
    gauges.push_back(Panel("Weather_Radar", {253, 112},
                           {
                               Turned(Dimmer({29, 40, 55, 58}, "GAIN", kRadarGainMax + 1, &g_WeatherRadarGain),
                                      {29, 47, 28, 54}, WeatherRadarGainStep),
                               Label({30, 102}, "AUTO", Easel::kNameSize),
                               Label({82, 102}, "MAX", Easel::kNameSize),
                               Turned(Selector({84, 2, 81, 58}, "", "TEST|WX|WX/TURB|MAP", &g_WeatherRadarMode),
                                      {97, 6, 28, 44}, WeatherRadarModeStep),
                               Turned(Dimmer({175, 40, 57, 58}, "TILT", 2 * kRadarTiltLevel + 1, &g_WeatherRadarTilt),
                                      {168, 38, 36, 64}, WeatherRadarTiltStep),
                               Label({178, 102}, "DN 15", Easel::kNameSize),
                               Label({230, 102}, "UP 15", Easel::kNameSize),
                           }));
}
