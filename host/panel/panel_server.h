#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/aircraft/variables.h"
#include "platform/panel_services.h"
#include "state/sim/key_events.h"

namespace host {

struct SentEvent {
    KeyEvent event;
    int value;

    bool operator==(const SentEvent&) const = default;
};

// What stands behind the panel services: windows, key events and variables. Any thread may call.
class PanelServer {
public:
    explicit PanelServer(Variables& variables);

    // The services are plain functions, and lead to the server that was made last.
    static const PanelServices& Table();

    bool IsWindowOpen(uint32_t ident) const;
    void SetWindowOpen(uint32_t ident, bool open);
    // Goes up whenever a window opens or closes, so that a caller can keep what it learnt of them until then.
    uint64_t WindowChanges() const { return m_windowChanges.load(std::memory_order_acquire); }

    // An event as from the user's keyboard or joystick: the aircraft reacts, and then the module hears of it.
    void SendKeyEvent(KeyEvent event, int value);
    // The events that the module has sent since the last call.
    std::vector<SentEvent> TakeSentEvents();
    bool HasKeyEventHandler() const;

    // The variables of the 3D model; 0 until they are written.
    double NamedVariable(const std::string& name);
    void SetNamedVariable(const std::string& name, double value);
    // Nothing for a name that neither the module has registered nor anyone has written.
    std::optional<double> KnownNamedVariable(const std::string& name) const;
    std::vector<std::string> NamedVariableNames() const;

    // Nothing while the module has not registered it.
    std::optional<int> SharedVariable(const std::string& name) const;

    std::string adf2Ident; // the one text that a module calculates

private:
    struct Callbacks;
    using Handler = std::pair<KeyEventHandler, void*>;

    int NamedVariableId(const std::string& name);
    const Variables::Cell& AircraftVariablePlace(int32_t variable, int32_t index);

    Variables& m_variables;
    mutable std::mutex m_mutex; // never held while the module is called
    std::set<uint32_t> m_openWindows;
    std::atomic<uint64_t> m_windowChanges = 0;
    std::vector<Handler> m_handlers;
    std::vector<SentEvent> m_sentEvents;
    std::vector<std::string> m_aircraftVariableNames;
    std::map<std::pair<int32_t, int32_t>, const Variables::Cell*> m_aircraftVariablePlaces; // by name and index
    std::map<std::string, const int32_t*> m_sharedVariables;
    std::map<std::string, int> m_namedIds;
    std::vector<double> m_namedValues;
};

} // namespace host
