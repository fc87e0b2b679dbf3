#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "host/services/schedule.h"
#include "platform/desktop.h"

namespace host {

// The message loop of the simulator's thread, with a keyboard and with message boxes that need no answer.
class VirtualDesktop final : public DesktopService {
public:
    explicit VirtualDesktop(Schedule& schedule) : m_schedule(schedule) {}

    // A key that is down already repeats. True when the module kept the stroke from the simulator.
    bool KeyDown(int virtualKey);
    bool KeyUp(int virtualKey);
    void Deliver(const WindowMessage& message);

    bool HasHooks() const { return m_keyboardHook || m_messageHook; }
    // Each as "title: text": the boxes with the error icon, and those without an icon.
    std::vector<std::string> ErrorBoxes() const;
    std::vector<std::string> PlainBoxes() const;

    TimerId StartTimer(int periodMs, void (*procedure)()) override;
    void StopTimer(TimerId timer) override;
    bool SetKeyboardHook(KeyboardHook hook) override;
    bool SetMessageHook(MessageHook hook) override;
    uint32_t RegisterMessage(const char* name) override;
    bool IsKeyDown(int virtualKey) override { return m_keysDown.contains(virtualKey); }
    void ShowMessageBox(BoxIcon icon, const std::string& title, const std::string& text) override;

private:
    bool CallKeyboardHook(const KeyStroke& stroke);

    Schedule& m_schedule;
    KeyboardHook m_keyboardHook = nullptr;
    MessageHook m_messageHook = nullptr;
    std::set<int> m_keysDown;
    std::vector<std::string> m_messageNames;

    mutable std::mutex m_mutex; // any thread may show a box
    std::vector<std::string> m_errorBoxes;
    std::vector<std::string> m_plainBoxes;
};

} // namespace host
