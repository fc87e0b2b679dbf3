/*
 * Serves queued reads and writes from one flat array of offsets. Requests only gather until
 * Exchange, which refreshes the offsets that mirror the aircraft, applies the writes and then
 * fills the reads.
 */
#include "host/services/fsuipc_server.h"

#include <stdexcept>
#include <utility>

#include "common/numeric.h"

namespace host {
namespace {

constexpr uint32_t kSimulationRateOffset = 0x0C1A;
constexpr PerSide<uint32_t> kBrakeOffset{0x3416, 0x3418};

} // namespace

std::optional<int> FsuipcServer::Open() {
    m_open = present;
    return m_open ? std::optional(simulatorVersion) : std::nullopt;
}

void FsuipcServer::Close() { m_open = false; }

void FsuipcServer::QueueRead(uint32_t offset, void* destination, size_t size) {
    m_reads.push_back({offset, destination, size});
}

void FsuipcServer::QueueWrite(uint32_t offset, const void* source, size_t size) {
    // The bytes are copied now, so the source may go away after the call. The destination of a
    // queued read must last until Exchange.
    const auto* first = static_cast<const std::byte*>(source);
    m_writes.push_back({offset, {first, first + size}});
}

bool FsuipcServer::Exchange() {
    // Both queues are emptied before the check, so a failed exchange drops its requests and does
    // not repeat them later.
    const std::vector<QueuedWrite> writes = std::exchange(m_writes, {});
    const std::vector<QueuedRead> reads = std::exchange(m_reads, {});
    if (!m_open || !present) return false;

    FollowAircraft();
    // With the writes first, a read in the same exchange gets the newly written value.
    for (const auto& [offset, bytes] : writes) std::memcpy(Bytes(offset, bytes.size()), bytes.data(), bytes.size());
    for (const auto& [offset, destination, size] : reads) std::memcpy(destination, Bytes(offset, size), size);
    return true;
}

std::byte* FsuipcServer::Bytes(uint32_t offset, size_t size) {
    // Two bytes at 0xFFFE end exactly at 0x10000 and pass; four bytes there would end at 0x10002
    // and throw.
    if (offset + size > m_offsets.size()) throw std::out_of_range("beyond the last FSUIPC offset");
    return m_offsets.data() + offset;
}

void FsuipcServer::FollowAircraft() {
    Poke(kSimulationRateOffset, static_cast<int16_t>(ToInt(m_variables.Get(Token::SimulationRate))));
    for (Side side : kSides)
        Poke(kBrakeOffset[side], static_cast<int16_t>(ToInt(m_variables.Get(kBrakeToken[side]) / 2)));
}

} // namespace host
