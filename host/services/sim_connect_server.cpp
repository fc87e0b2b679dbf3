/*
 * Plays the server's part of SimConnect for a single client. The client's calls record
 * definitions, subscriptions and requests or put messages in a queue; the receiver is called from
 * SendFrame alone, which empties the queue and then sends one data record per request. A
 * definition needs its first datum before it can be requested, and nothing is delivered until
 * Dispatch has named a receiver.
 */
#include "host/services/sim_connect_server.h"

#include <array>
#include <utility>

#include "common/numeric.h"
#include "common/text.h"

namespace host {
namespace {

using Kind = SimConnectMessage::Kind;

// Copies the value's bytes as they lie in memory, so T must be trivially copyable.
template <typename T>
void Append(std::vector<std::byte>& record, const T& value) {
    const auto bytes = std::as_bytes(std::span(&value, 1));
    record.insert(record.end(), bytes.begin(), bytes.end());
}

// Has to agree with what BuildRecord appends for each type, or the space reserved there will not
// match.
std::size_t SizeOf(SimDataType type) {
    switch (type) {
        case SimDataType::Int32: return sizeof(int32_t);
        case SimDataType::Float64: return sizeof(double);
        case SimDataType::LatLonAlt: return sizeof(StationPosition);
        case SimDataType::String256: return 256;
    }
    return 0;
}

std::array<char, 256> AsString256(const std::string& text) {
    std::array<char, 256> field{};
    // At most 255 characters are copied. copy() writes no terminator; the zero-filled array
    // provides it.
    text.copy(field.data(), field.size() - 1);
    return field;
}

} // namespace

void SimConnectServer::SetSystemState(const std::string& systemEvent, uint32_t data) {
    m_systemStates[systemEvent] = data;
    Announce(systemEvent);
}

void SimConnectServer::SendFrame(const std::string& aircraftTitle) {
    // Without a receiver the messages stay queued for a later frame.
    if (!m_client.receiver) return;
    // The queue is taken out first, so messages that the receiver causes during the loop wait for
    // the next frame and do not disturb the iteration.
    for (const SimConnectMessage& message : std::exchange(m_client.waiting, {})) m_client.receiver(message);
    for (const auto& [request, definition] : m_client.requests) {
        // at() finds the definition, because RequestEveryFrame accepts only known ones.
        const std::vector<std::byte> record = BuildRecord(m_client.definitions.at(definition), aircraftTitle);
        m_client.receiver({.kind = Kind::ObjectData, .id = request, .record = record});
    }
}

bool SimConnectServer::Open(const char*) {
    m_open = present;
    if (m_open) m_client.waiting.push_back({.kind = Kind::Open, .versionMajor = 4, .versionMinor = 5});
    return m_open;
}

void SimConnectServer::Close() {
    m_open = false;
    // Definitions, requests and waiting messages all go, so a client that opens again must set up
    // everything anew. The system states remain.
    m_client = {};
}

void SimConnectServer::AddToDefinition(uint32_t definition, const char* variable, const char*, SimDataType type) {
    if (!m_open) return;
    Datum datum{.variable = ToUpper(variable), .type = type};
    // The place is looked up once here and its address kept, so BuildRecord needs no search by
    // name. The address must stay valid as long as the definition.
    if (type == SimDataType::Int32 || type == SimDataType::Float64) datum.cell = &m_variables.Place(datum.variable);
    if (type == SimDataType::LatLonAlt) datum.position = &m_variables.PositionPlace(datum.variable);
    m_client.definitions[definition].push_back(std::move(datum));
}

void SimConnectServer::Subscribe(uint32_t clientEvent, const char* systemEvent) {
    if (!m_open) return;
    m_client.subscriptions[systemEvent] = clientEvent;
    // The subscription must be stored before this, since Announce looks it up. Subscribing to
    // "Sound" at the start queues an event with data 1.
    if (m_systemStates.contains(systemEvent)) Announce(systemEvent);
}

void SimConnectServer::Dispatch(Receiver receiver) {
    if (m_open) m_client.receiver = receiver;
}

void SimConnectServer::RequestEveryFrame(uint32_t request, uint32_t definition) {
    // Needs no check of m_open, as a closed client has no definitions.
    if (m_client.definitions.contains(definition)) m_client.requests[request] = definition;
}

void SimConnectServer::RequestSystemState(uint32_t request, const char*) {
    if (m_open) m_client.waiting.push_back({.kind = Kind::Other, .id = request});
}

void SimConnectServer::SetData(uint32_t definition, double value) {
    const auto found = m_client.definitions.find(definition);
    // Only the first variable of the definition is set. front() is valid because an entry is
    // created together with its first datum.
    if (found != m_client.definitions.end()) m_variables.Set(found->second.front().variable, value);
}

void SimConnectServer::Announce(const std::string& systemEvent) {
    const auto found = m_client.subscriptions.find(systemEvent);
    if (found == m_client.subscriptions.end()) return;
    m_client.waiting.push_back({.kind = Kind::Event, .id = found->second, .eventData = m_systemStates[systemEvent]});
}

std::vector<std::byte> SimConnectServer::BuildRecord(const std::vector<Datum>& definition,
                                                     const std::string& aircraftTitle) const {
    std::vector<std::byte> record;
    std::size_t size = 0;
    for (const Datum& datum : definition) size += SizeOf(datum.type);
    record.reserve(size);
    // Fields follow one another without padding, in the order they were added: an Int32 and then a
    // Float64 make 12 bytes, with the double at offset 4.
    for (const auto& [variable, type, cell, position] : definition) {
        switch (type) {
            case SimDataType::Int32: Append<int32_t>(record, ToInt(m_variables.Get(*cell))); break;
            case SimDataType::Float64: Append(record, m_variables.Get(*cell)); break;
            case SimDataType::LatLonAlt: Append(record, m_variables.Position(*position)); break;
            // AddToDefinition has put the name in upper case, so "Title" matches too. Other
            // strings come out as 256 zero bytes.
            case SimDataType::String256: Append(record, AsString256(variable == "TITLE" ? aircraftTitle : "")); break;
        }
    }
    return record;
}

} // namespace host
