#include "systems/tcas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/numeric.h"
#include "nav/geodesy.h"
#include "platform/fsuipc.h"
#include "state/nav/lat_lon.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"
#include "state/sim/link.h"
#include "state/systems/equipment/warning_computers.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"
#include "state/systems/tcas.h"
#include "systems/tcas/parts.h"

namespace {

// One aircraft of FSUIPC's table of airborne traffic.
struct TrafficSlot {
    std::int32_t id; // 0 is an empty slot
    float latitude;
    float longitude;
    float altitudeFt;
    std::array<std::byte, 6> motion;
    std::array<char, 15> atcId; // not to be trusted to end in a NUL
    std::array<std::byte, 3> state;

    // A slot whose position or altitude is not a number is passed over like an empty one: taken in, it would turn
    // its range, closure rate and threat tests into NaN, and an entry matched to it would carry that on.
    bool InUse() const {
        return id != 0 && std::isfinite(latitude) && std::isfinite(longitude) && std::isfinite(altitudeFt);
    }
    LatLon Position() const { return {latitude, longitude}; }
    std::string AtcId() const { return {atcId.begin(), std::ranges::find(atcId, '\0')}; }
};
static_assert(sizeof(TrafficSlot) == 40 && offsetof(TrafficSlot, atcId) == 22);

constexpr std::uint32_t kTrafficTableOffset = 0xF080;
std::array<TrafficSlot, 96> g_TrafficTable{}; // keeps its contents when an exchange fails

constexpr double kSameAircraftNm = 5;
constexpr double kMaxVerticalSpeedStepFpm = 300;
constexpr double kMaxSimulationRate = 2;

int SensitivityLevel() {
    constexpr double kNextLevelFromFt[] = {1000, 2350, 5000, 10000, 20000, 42000};
    const auto levelsPassed = std::ranges::upper_bound(kNextLevelFromFt, AltitudeFt()) - kNextLevelFromFt;
    return kLowestSensitivityLevel + static_cast<int>(levelsPassed);
}

// The refreshes are a second apart.
void Follow(TrafficEntry& entry, const TrafficSlot& slot) {
    const double climbFpm = (slot.altitudeFt - entry.altitude) * 60;
    entry.verticalSpeed = MoveTowards(entry.verticalSpeed, climbFpm, kMaxVerticalSpeedStepFpm);
    const double lastRangeNm = GreatCircleDistanceNm(entry.lastOwnPosition, entry.position);
    entry.closureRate = (lastRangeNm - GreatCircleDistanceNm(g_PresentPosition, slot.Position())) * 3600;
    entry.lastOwnPosition = g_PresentPosition;

    const bool resolving = entry.advisory == TrafficClass::ResolutionAdvisory;
    entry.sensitivityLevel = resolving ? std::max(entry.sensitivityLevel, SensitivityLevel()) : SensitivityLevel();
    entry.position = slot.Position();
    entry.altitude = slot.altitudeFt;
    entry.seen = true;
}

// A newcomer's rates need some seconds to settle.
int HoldOffSeconds(const std::string& atcId) {
    if (atcId == kTcasTestSetId) return 0;
    return g_TrafficList.empty() ? 8 : 5;
}

void Track(const TrafficSlot& slot) {
    const std::string atcId = slot.AtcId();
    const auto known = std::ranges::find_if(g_TrafficList, [&](const TrafficEntry& entry) {
        return !entry.seen && entry.atcId == atcId &&
               GreatCircleDistanceNm(entry.position, slot.Position()) <= kSameAircraftNm;
    });
    if (known != g_TrafficList.end()) return Follow(*known, slot);
    g_TrafficList.push_back({.atcId = atcId,
                             .position = slot.Position(),
                             .altitude = slot.altitudeFt,
                             .lastOwnPosition = g_PresentPosition,
                             .sensitivityLevel = SensitivityLevel(),
                             .holdOff = HoldOffSeconds(atcId)});
}

} // namespace

bool TcasCanTrack() { return !g_TcasInoperative && AnyIrsInNav() && IsValidPosition(g_PresentPosition); }

void TcasRefreshTimerProc() {
    if (!g_FsuipcTraffic || !TcasCanTrack()) return;
    Fsuipc().Read(kTrafficTableOffset, g_TrafficTable);
    Fsuipc().Exchange();

    for (TrafficEntry& entry : g_TrafficList) entry.seen = false;
    for (const TrafficSlot& slot : g_TrafficTable) {
        if (slot.InUse()) Track(slot);
    }
    std::erase_if(g_TrafficList, [](const TrafficEntry& entry) { return !entry.seen; });

    if (!g_TrafficList.empty() && SimulationRate() <= kMaxSimulationRate) {
        ClassifyTcasThreats();
    } else {
        ResetTcasAdvisories();
    }
}

void ClearTraffic() {
    g_TrafficList.clear();
    ResetTcasAdvisories();
}
