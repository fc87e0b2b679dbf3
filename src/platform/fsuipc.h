#pragma once

// The FSUIPC client. Reads and writes are queued, and take effect in Exchange().

#include <cstddef>
#include <cstdint>
#include <optional>

class FsuipcService {
public:
    virtual ~FsuipcService() = default;

    // The simulator version that FSUIPC reports, or nothing when FSUIPC is not running.
    virtual std::optional<int> Open() = 0;
    virtual void Close() = 0;

    // The destination must live until Exchange(); a failed exchange leaves it as it was.
    virtual void QueueRead(uint32_t offset, void* destination, size_t size) = 0;
    virtual void QueueWrite(uint32_t offset, const void* source, size_t size) = 0;
    virtual bool Exchange() = 0;

    template <typename T>
    void Read(uint32_t offset, T& destination) {
        QueueRead(offset, &destination, sizeof destination);
    }

    template <typename T>
    void Write(uint32_t offset, const T& value) {
        QueueWrite(offset, &value, sizeof value);
    }
};

FsuipcService& Fsuipc();
