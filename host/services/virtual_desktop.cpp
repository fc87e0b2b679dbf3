/*
 * Turns key strokes, window messages and timers into calls of the module's procedures, each made
 * through g_ModuleTiming. Strokes and messages reach their hook before the call returns, while
 * timers fire as the Schedule advances. Only the lists of boxes are guarded by the mutex; hooks,
 * keys and message names are not.
 */
#include "host/services/virtual_desktop.h"

#include "host/module_timing.h"
#include "host/services/name_list.h"

namespace host {

bool VirtualDesktop::KeyDown(int virtualKey) {
    // insert() reports false in second for a key that is already held, which marks the stroke as a
    // repeat.
    const bool repeats = !m_keysDown.insert(virtualKey).second;
    return CallKeyboardHook({.virtualKey = virtualKey, .wasDown = repeats});
}

bool VirtualDesktop::KeyUp(int virtualKey) {
    // Erased before the hook runs, so a hook that asks IsKeyDown finds the key up.
    m_keysDown.erase(virtualKey);
    return CallKeyboardHook({.virtualKey = virtualKey, .wasDown = true, .released = true});
}

bool VirtualDesktop::CallKeyboardHook(const KeyStroke& stroke) {
    // Stays false without a hook, so the simulator keeps the stroke.
    bool taken = false;
    if (m_keyboardHook) g_ModuleTiming.Count([&] { taken = m_keyboardHook(stroke); });
    return taken;
}

void VirtualDesktop::Deliver(const WindowMessage& message) {
    if (m_messageHook) g_ModuleTiming.Count([&] { m_messageHook(message); });
}

std::vector<std::string> VirtualDesktop::ErrorBoxes() const {
    const std::lock_guard lock(m_mutex);
    return m_errorBoxes;
}

std::vector<std::string> VirtualDesktop::PlainBoxes() const {
    const std::lock_guard lock(m_mutex);
    return m_plainBoxes;
}

TimerId VirtualDesktop::StartTimer(int periodMs, void (*procedure)()) {
    return static_cast<TimerId>(m_schedule.Add(periodMs, [procedure] { g_ModuleTiming.Count(procedure); }));
}

void VirtualDesktop::StopTimer(TimerId timer) { m_schedule.Remove(static_cast<int>(timer)); }

bool VirtualDesktop::SetKeyboardHook(KeyboardHook hook) {
    m_keyboardHook = hook;
    return true;
}

bool VirtualDesktop::SetMessageHook(MessageHook hook) {
    m_messageHook = hook;
    return true;
}

uint32_t VirtualDesktop::RegisterMessage(const char* name) {
    constexpr uint32_t kFirstRegisteredMessage = 0xC000;
    // The same name always gets the same number: the first is 0xC000, the next new one 0xC001.
    return kFirstRegisteredMessage + IndexOfName(m_messageNames, name);
}

void VirtualDesktop::ShowMessageBox(BoxIcon icon, const std::string& title, const std::string& text) {
    const std::lock_guard lock(m_mutex);
    (icon == BoxIcon::Error ? m_errorBoxes : m_plainBoxes).push_back(title + ": " + text);
}

} // namespace host
