#pragma once

// The SimConnect client link, as far as the module uses it. All data is that of the user's aircraft.

#include <cstddef>
#include <cstdint>
#include <span>

// A record holds its definition's variables in the order in which they were added, without padding.
enum class SimDataType {
    Int32,
    Float64,
    String256,
    LatLonAlt, // three doubles: degrees, degrees, metres
};

struct SimConnectMessage {
    enum class Kind { Open, Event, ObjectData, Other };

    Kind kind = Kind::Other;
    int32_t versionMajor = 0; // Open
    int32_t versionMinor = 0;
    uint32_t id = 0; // Event: the client's event; ObjectData: the request
    uint32_t eventData = 0;
    std::span<const std::byte> record{}; // ObjectData; unaligned, and valid during the call only
};

class SimConnectService {
public:
    using Receiver = void (*)(const SimConnectMessage&);

    virtual ~SimConnectService() = default;

    // While the link is not open, the other calls do nothing.
    virtual bool Open(const char* clientName) = 0;
    virtual void Close() = 0;

    // The unit is null for texts and positions.
    virtual void AddToDefinition(uint32_t definition, const char* variable, const char* unit, SimDataType type) = 0;
    virtual void Subscribe(uint32_t clientEvent, const char* systemEvent) = 0;
    // From now on every message is given to the receiver, on the simulator's thread.
    virtual void Dispatch(Receiver receiver) = 0;
    virtual void RequestEveryFrame(uint32_t request, uint32_t definition) = 0;
    virtual void RequestSystemState(uint32_t request, const char* state) = 0;
    // For definitions of a single Float64.
    virtual void SetData(uint32_t definition, double value) = 0;
};

SimConnectService& SimConnect();
