/*
 * Answers the simulator services that a gauge module calls, and gives the host's own code the
 * other end of them. The services are plain functions in a constant table, so they find their
 * object through one global pointer that the constructor sets: a server must exist before the
 * module calls. One mutex guards windows, handlers, sent events and the variable maps. It is not
 * recursive, so a method that locks it must not be called with it held, and key event handlers run
 * after it is let go. Named variables live in a vector whose indexes are the ids handed to the
 * module.
 */
#include "host/panel/panel_server.h"

#include <utility>

#include "common/numeric.h"
#include "common/text.h"
#include "host/aircraft/key_effects.h"
#include "host/services/name_list.h"

namespace host {
namespace {

PanelServer* g_Server = nullptr;

// Elements are evaluated only when a picture of their gauge is wanted.
void IgnoreElements(Element*) {}

} // namespace

struct PanelServer::Callbacks {
    // The guard is built right in the caller's variable. That needs a name, or the mutex would be
    // let go at the end of the statement.
    static std::lock_guard<std::mutex> Lock() { return std::lock_guard(g_Server->m_mutex); }

    static bool IsWindowVisible(uint32_t ident) { return g_Server->IsWindowOpen(ident); }
    static void ToggleWindow(uint32_t ident) { g_Server->SetWindowOpen(ident, !IsWindowVisible(ident)); }

    static void TriggerKeyEvent(uint32_t event, uint32_t value) {
        const SentEvent sent{static_cast<KeyEvent>(event), static_cast<int>(value)};
        {
            // The block ends the lock before SendKeyEvent, which takes the same mutex and would
            // otherwise deadlock.
            const auto lock = Lock();
            g_Server->m_sentEvents.push_back(sent);
        }
        g_Server->SendKeyEvent(sent.event, sent.value);
    }

    static void RegisterKeyEventHandler(KeyEventHandler handler, void* userData) {
        const auto lock = Lock();
        g_Server->m_handlers.emplace_back(handler, userData);
    }

    static void UnregisterKeyEventHandler(KeyEventHandler handler, void* userData) {
        const auto lock = Lock();
        // Function and user data must both match. A pair registered twice goes with one call, as
        // erase removes every equal entry.
        std::erase(g_Server->m_handlers, Handler(handler, userData));
    }

    static void LookupToken(TokenRecord& record) {
        const auto token = static_cast<Token>(record.id);
        const Variables& variables = g_Server->m_variables;
        switch (TypeOf(token)) {
            case TokenType::Real: record.value.number = variables.Get(token); break;
            case TokenType::Integer: record.value.integer = ToInt(variables.Get(token)); break;
            case TokenType::Text: record.value.text = variables.Text(token); break;
        }
    }

    // Every variable is kept in the one unit that the module asks for.
    static int32_t UnitId(const char*) { return 0; }

    static int32_t AircraftVariableId(const char* name) {
        const auto lock = Lock();
        return IndexOfName(g_Server->m_aircraftVariableNames, ToUpper(name));
    }

    static double AircraftVariable(int32_t variable, int32_t, int32_t index) {
        const auto lock = Lock();
        return g_Server->m_variables.Get(g_Server->AircraftVariablePlace(variable, index));
    }

    static const char* CalculateText(const char* expression) {
        return Contains(expression, "ADF IDENT:2") ? g_Server->adf2Ident.c_str() : nullptr;
    }

    static void RegisterSharedVariable(void* variable, int32_t, const char* name) {
        const auto lock = Lock();
        // Keeps the module's address and no value: SharedVariable reads through it later, so the
        // memory must last until the name is unregistered. A second registration under a name
        // replaces the first.
        g_Server->m_sharedVariables[name] = static_cast<const int32_t*>(variable);
    }

    static void UnregisterSharedVariable(const char* name) {
        const auto lock = Lock();
        g_Server->m_sharedVariables.erase(name);
    }

    static int32_t RegisterNamedVariable(const char* name) { return g_Server->NamedVariableId(name); }

    static double NamedVariable(int32_t id) {
        const auto lock = Lock();
        return g_Server->m_namedValues.at(id);
    }

    static void SetNamedVariable(int32_t id, double value) {
        const auto lock = Lock();
        g_Server->m_namedValues.at(id) = value;
    }
};

// Called under the lock.
const Variables::Cell& PanelServer::AircraftVariablePlace(int32_t variable, int32_t index) {
    // A reference into the map: the first call for a variable and index stores the place, and
    // later calls skip building the name and the search. This needs cells that stay where they
    // are. An unknown variable makes at() throw and leaves a null entry, which the next call tries
    // to fill again.
    const Variables::Cell*& place = m_aircraftVariablePlaces[{variable, index}];
    if (!place) place = &m_variables.Place(IndexedName(m_aircraftVariableNames.at(variable), index));
    return *place;
}

PanelServer::PanelServer(Variables& variables) : m_variables(variables) { g_Server = this; }

const PanelServices& PanelServer::Table() {
    static constexpr PanelServices kTable{
        .isWindowVisible = Callbacks::IsWindowVisible,
        .toggleWindow = Callbacks::ToggleWindow,
        .elementList = {IgnoreElements, IgnoreElements, IgnoreElements, IgnoreElements, IgnoreElements, IgnoreElements,
                        IgnoreElements},
        .triggerKeyEvent = Callbacks::TriggerKeyEvent,
        .registerKeyEventHandler = Callbacks::RegisterKeyEventHandler,
        .unregisterKeyEventHandler = Callbacks::UnregisterKeyEventHandler,
        .lookupToken = Callbacks::LookupToken,
        .unitId = Callbacks::UnitId,
        .aircraftVariableId = Callbacks::AircraftVariableId,
        .aircraftVariable = Callbacks::AircraftVariable,
        .calculateText = Callbacks::CalculateText,
        .registerSharedVariable = Callbacks::RegisterSharedVariable,
        .unregisterSharedVariable = Callbacks::UnregisterSharedVariable,
        .registerNamedVariable = Callbacks::RegisterNamedVariable,
        .namedVariable = Callbacks::NamedVariable,
        .setNamedVariable = Callbacks::SetNamedVariable,
    };
    return kTable;
}

bool PanelServer::IsWindowOpen(uint32_t ident) const {
    const std::lock_guard lock(m_mutex);
    return m_openWindows.contains(ident);
}

void PanelServer::SetWindowOpen(uint32_t ident, bool open) {
    const std::lock_guard lock(m_mutex);
    // True only for a real change: opening an open window or closing a closed one leaves the
    // counter alone, and what callers have kept stays valid.
    const bool changes = open ? m_openWindows.insert(ident).second : m_openWindows.erase(ident) > 0;
    if (changes) m_windowChanges.fetch_add(1, std::memory_order_release);
}

void PanelServer::SendKeyEvent(KeyEvent event, int value) {
    ApplyKeyEvent(m_variables, event, value);
    std::unique_lock lock(m_mutex);
    // The list is copied and the mutex let go, because a handler may call services that lock it.
    // What a handler registers or removes counts from the next event on.
    const std::vector<Handler> handlers = m_handlers;
    lock.unlock();
    for (const auto& [handler, userData] : handlers) handler(Index(event), static_cast<uint32_t>(value), userData);
}

std::vector<SentEvent> PanelServer::TakeSentEvents() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_sentEvents, {});
}

bool PanelServer::HasKeyEventHandler() const {
    const std::lock_guard lock(m_mutex);
    return !m_handlers.empty();
}

// The lock is taken twice in turn, for the id and for the value. Reading an unknown name adds it
// at 0, after which KnownNamedVariable finds it.
double PanelServer::NamedVariable(const std::string& name) { return Callbacks::NamedVariable(NamedVariableId(name)); }

void PanelServer::SetNamedVariable(const std::string& name, double value) {
    Callbacks::SetNamedVariable(NamedVariableId(name), value);
}

std::optional<double> PanelServer::KnownNamedVariable(const std::string& name) const {
    const std::lock_guard lock(m_mutex);
    // Uses find and not NamedVariableId, which would register the name merely by asking.
    const auto found = m_namedIds.find(name);
    return found == m_namedIds.end() ? std::nullopt : std::optional(m_namedValues[found->second]);
}

std::vector<std::string> PanelServer::NamedVariableNames() const {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> names;
    for (const auto& [name, id] : m_namedIds) names.push_back(name);
    return names;
}

std::optional<int> PanelServer::SharedVariable(const std::string& name) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_sharedVariables.find(name);
    return found == m_sharedVariables.end() ? std::nullopt : std::optional(*found->second);
}

int PanelServer::NamedVariableId(const std::string& name) {
    const std::lock_guard lock(m_mutex);
    // The size is the next free index: with two names known, a third gets id 2 and its 0 is pushed
    // to place 2. Both steps need the same lock. Nothing is ever taken out, so an id stays good.
    const auto [entry, added] = m_namedIds.try_emplace(name, static_cast<int>(m_namedValues.size()));
    if (added) m_namedValues.push_back(0);
    return entry->second;
}

} // namespace host
