/*
 * Keeps the FSUIPC link and fetches the brakes and the simulation rate through it. Reads are only
 * queued, and their targets are filled by the next Exchange, so those targets must still exist
 * then. Without a link both read functions do nothing.
 */
#include "core/fsuipc_link.h"

#include <cmath>
#include <utility>

#include "platform/fsuipc.h"
#include "state/sim/clock.h"
#include "state/sim/link.h"

namespace {

constexpr int kOldestSimulatorVersion = 9;

constexpr uint32_t kBrakesInUseOffset = 0x32F9;
constexpr uint32_t kLeftBrakeOffset = 0x3416;
constexpr uint32_t kRightBrakeOffset = 0x3418;
constexpr uint32_t kSimulationRateOffset = 0x0C1A;

bool g_FsuipcTried = false;
int16_t g_RawSimulationRate = 0; // keeps its value through a failed exchange

void QueueBrakeReads() {
    Fsuipc().Read(kBrakesInUseOffset, g_FsuipcBrakes.beingUsed);
    Fsuipc().Read(kLeftBrakeOffset, g_FsuipcBrakes.left);
    Fsuipc().Read(kRightBrakeOffset, g_FsuipcBrakes.right);
}

} // namespace

void OpenFsuipc() {
    // One attempt is made; CloseFsuipc allows another only after a link that was open.
    if (std::exchange(g_FsuipcTried, true)) return;
    const std::optional<int> version = Fsuipc().Open();
    if (!version) return;
    if (*version < kOldestSimulatorVersion) return Fsuipc().Close();
    g_FsuipcLinked = true;
    g_FsuipcTraffic = true;
}

void CloseFsuipc() {
    if (!g_FsuipcLinked) return;
    Fsuipc().Close();
    g_FsuipcLinked = false;
    g_FsuipcTried = false;
}

void ReadFsuipcValues() {
    if (!g_FsuipcLinked) return;
    QueueBrakeReads();
    Fsuipc().Read(kSimulationRateOffset, g_RawSimulationRate);
    // Brakes and rate share one exchange, which saves a second round trip.
    Fsuipc().Exchange();
    Sim(Token::SimulationRate).Advance(std::abs(g_RawSimulationRate / kRawRealTimeRate));
}

void ReadFsuipcBrakes() {
    if (!g_FsuipcLinked) return;
    QueueBrakeReads();
    Fsuipc().Exchange();
}
