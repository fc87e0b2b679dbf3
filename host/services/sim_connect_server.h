#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/aircraft/variables.h"
#include "platform/sim_connect.h"

namespace host {

class SimConnectServer final : public SimConnectService {
public:
    explicit SimConnectServer(Variables& variables) : m_variables(variables) {}

    // "Pause", "Sound" or "View". A client hears of it with the next frame, or when it subscribes.
    void SetSystemState(const std::string& systemEvent, uint32_t data);
    // One frame: delivers the waiting messages, and then a record for every request.
    void SendFrame(const std::string& aircraftTitle);

    bool IsOpen() const { return m_open; }

    bool present = true;

    bool Open(const char* clientName) override;
    void Close() override;
    void AddToDefinition(uint32_t definition, const char* variable, const char* unit, SimDataType type) override;
    void Subscribe(uint32_t clientEvent, const char* systemEvent) override;
    void Dispatch(Receiver receiver) override;
    void RequestEveryFrame(uint32_t request, uint32_t definition) override;
    void RequestSystemState(uint32_t request, const char* state) override;
    void SetData(uint32_t definition, double value) override;

private:
    struct Datum {
        std::string variable;
        SimDataType type;
        const Variables::Cell* cell = nullptr;     // of a number
        const StationPosition* position = nullptr; // of a place
    };

    // What the server knows of its one client.
    struct Client {
        Receiver receiver = nullptr;
        std::map<uint32_t, std::vector<Datum>> definitions;
        std::map<std::string, uint32_t> subscriptions;
        std::map<uint32_t, uint32_t> requests;
        std::vector<SimConnectMessage> waiting;
    };

    void Announce(const std::string& systemEvent);
    std::vector<std::byte> BuildRecord(const std::vector<Datum>& definition, const std::string& aircraftTitle) const;

    Variables& m_variables;
    bool m_open = false;
    Client m_client;
    // The flight has begun in the 2D cockpit, with the sound on.
    std::map<std::string, uint32_t> m_systemStates{{"SimStart", 0}, {"Pause", 0}, {"Sound", 1}, {"View", 1}};
};

} // namespace host
