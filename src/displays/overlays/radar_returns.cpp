/*
 * Takes radar grids from the weather engine and keeps the latest with a level for each intensity.
 * The callback thins a grid and leaves it in a mailbox under a mutex; TakeRadarDelivery collects
 * it on the tick, stamps it with the aircraft's position, heading and current levels, and
 * publishes it as a shared constant object. A change of gain publishes a relevelled copy, so a
 * reader that still holds the old object sees no change in it.
 */
#include "displays/overlays/radar_returns.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>

#include "displays/overlays/weather_radar.h"
#include "platform/module_lock.h"
#include "state/overlays/weather_radar.h"
#include "state/panels/weather_radar.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

namespace {

constexpr int kMostRowsDelivered = 512;
constexpr int kMostRowsKept = 150;
constexpr int kTurbulenceIntensity = 200;

// Of the levels 1 to 8 at automatic gain.
constexpr int kLevelThresholds[] = {72, 76, 80, 84, 116, 124, 156, 164};
constexpr int kLowestGainOffset = -40;
constexpr int kOffsetPerGain = 13;

// The engine may call from any thread, and from within a call that the tick makes to it.
std::mutex g_MailboxMutex;
std::optional<RadarReturns> g_Mailbox;

std::shared_ptr<const RadarReturns> g_RadarReturns;
int g_GainOffset = 0;

// The mailbox holds one grid: a delivery that was not collected in time is replaced by the next.
std::optional<RadarReturns> ExchangeMail(std::optional<RadarReturns> mail) {
    const std::lock_guard lock(g_MailboxMutex);
    return std::exchange(g_Mailbox, std::move(mail));
}

// The engine sends the nearest row first. Of a fine grid, only every second or fourth row and column is kept.
RadarReturns Thinned(int rows, const std::uint8_t* intensities) {
    // A grid of 512 rows ends with a stride of 4 and 128 rows.
    int stride = 1;
    while (rows / stride > kMostRowsKept) stride *= 2;

    RadarReturns returns;
    returns.rows = rows / stride;
    for (int row = 0; row < returns.rows; ++row) {
        // Turns the order round, farthest row first: of 512 rows at stride 4, row 0 reads sent row
        // 511 and row 127 reads sent row 3.
        const std::uint8_t* const sent = intensities + (rows - 1 - row * stride) * 2 * rows;
        for (int column = 0; column < 2 * returns.rows; ++column) returns.intensities.push_back(sent[column * stride]);
    }
    return returns;
}

int RadarReturnLevel(int intensity) {
    if (!g_RadarAvailable) return 0;
    if (intensity >= kTurbulenceIntensity && g_WeatherRadarMode == RadarMode::WeatherAndTurbulence)
        return kTurbulenceLevel;
    // The level is the number of thresholds reached. Intensity 116 gives level 5 at automatic
    // gain; at gain 1 the offset of -40 raises the thresholds by 40, and it gives level 2.
    return std::ranges::count_if(kLevelThresholds,
                                 [intensity](int threshold) { return intensity >= threshold - g_GainOffset; });
}

} // namespace

void RadarReturnCallback(int32_t rows, const uint8_t* intensities) {
    if (!intensities || rows < 1 || rows > kMostRowsDelivered) return;
    try {
        // An exception must not travel on into the engine that made the call.
        ExchangeMail(Thinned(rows, intensities));
    } catch (...) {
        ReportCurrentException();
    }
}

void TakeRadarDelivery() {
    std::optional<RadarReturns> returns = ExchangeMail(std::nullopt);
    if (!returns) return;
    returns->position = g_PresentPosition;
    returns->heading = g_IrsHeading;
    returns->levels = RadarReturnLevels();
    g_RadarGridSize = returns->rows;
    g_RadarReturns = std::make_shared<const RadarReturns>(std::move(*returns));
    g_RadarRedrawRequest.Fill(true);
}

void ClearRadarReturns() {
    // The mailbox is emptied as well, or a grid still waiting there would come back on the next
    // tick.
    ExchangeMail(std::nullopt);
    g_RadarReturns = nullptr;
    g_RadarGridSize = 0;
}

std::shared_ptr<const RadarReturns> LatestRadarReturns() { return g_RadarReturns; }

void SetRadarGainThresholds() {
    g_GainOffset =
        g_WeatherRadarGain == kRadarGainAuto ? 0 : kLowestGainOffset + (g_WeatherRadarGain - 1) * kOffsetPerGain;
    if (g_RadarReturns) {
        RadarReturns relevelled = *g_RadarReturns;
        relevelled.levels = RadarReturnLevels();
        g_RadarReturns = std::make_shared<const RadarReturns>(std::move(relevelled));
    }
    g_RadarRedrawRequest.Fill(true);
}

RadarLevels RadarReturnLevels() {
    RadarLevels levels{};
    for (std::size_t intensity = 0; intensity < levels.size(); ++intensity)
        levels[intensity] = RadarReturnLevel(intensity);
    return levels;
}
