/*
 * Offers two ways into one array of bytes. Peek and Poke act at once, whether or not a connection
 * is open, while the service calls queue requests that take effect in Exchange. Both ways go
 * through Bytes, which checks the range.
 */
#pragma once

#include <cstring>
#include <vector>

#include "host/aircraft/variables.h"
#include "platform/fsuipc.h"

namespace host {

// FSUIPC's 64 KB of offsets. The simulation rate and the brakes follow the aircraft; the rest holds what was put there.
class FsuipcServer final : public FsuipcService {
public:
    explicit FsuipcServer(const Variables& variables) : m_variables(variables) {}

    // Copying byte by byte allows an offset of any alignment; T must be trivially copyable.
    template <typename T>
    T Peek(uint32_t offset) {
        T value;
        std::memcpy(&value, Bytes(offset, sizeof value), sizeof value);
        return value;
    }

    template <typename T>
    void Poke(uint32_t offset, const T& value) {
        std::memcpy(Bytes(offset, sizeof value), &value, sizeof value);
    }

    // Looked at by Open and again by each Exchange, so clearing it makes an open connection fail
    // from then on.
    bool present = true;
    int simulatorVersion = 12;

    std::optional<int> Open() override;
    void Close() override;
    void QueueRead(uint32_t offset, void* destination, size_t size) override;
    void QueueWrite(uint32_t offset, const void* source, size_t size) override;
    bool Exchange() override;

private:
    struct QueuedRead {
        uint32_t offset;
        void* destination;
        size_t size;
    };
    struct QueuedWrite {
        uint32_t offset;
        std::vector<std::byte> bytes;
    };

    std::byte* Bytes(uint32_t offset, size_t size);
    void FollowAircraft();

    // Held by reference, so the variables must outlive the server.
    const Variables& m_variables;
    bool m_open = false;
    std::vector<std::byte> m_offsets = std::vector<std::byte>(0x10000);
    std::vector<QueuedRead> m_reads;
    std::vector<QueuedWrite> m_writes;
};

} // namespace host
