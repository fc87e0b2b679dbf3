// Timers, hooks and message boxes on the simulator's thread. Thread timers and thread hooks belong to the thread that
// sets them, which is the one that runs the gauges.

#include <windows.h>

#include <map>
#include <mutex>

#include "platform/desktop.h"
#include "platform/windows/windows_services.h"

namespace {

// Bit 30 of a keystroke's lParam: the key was down before; bit 31: it is being released.
constexpr LPARAM kWasDownBit = LPARAM{1} << 30;
constexpr LPARAM kReleasedBit = LPARAM{1} << 31;
// The high bit of GetKeyState().
constexpr SHORT kKeyDownBit = static_cast<SHORT>(0x8000);

std::mutex g_TimerMutex;
std::map<UINT_PTR, void (*)()> g_TimerProcedures;

DesktopService::KeyboardHook g_KeyboardHook = nullptr;
DesktopService::MessageHook g_MessageHook = nullptr;
HHOOK g_KeyboardHookHandle = nullptr;
HHOOK g_MessageHookHandle = nullptr;

void CALLBACK OnTimer(HWND, UINT, UINT_PTR timer, DWORD) {
    void (*procedure)() = nullptr;
    {
        const std::lock_guard lock(g_TimerMutex);
        const auto found = g_TimerProcedures.find(timer);
        if (found != g_TimerProcedures.end()) procedure = found->second;
    }
    if (procedure) procedure();
}

LRESULT CALLBACK OnKeyboard(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0 && g_KeyboardHook) {
        const KeyStroke stroke{.virtualKey = static_cast<int>(wParam),
                               .wasDown = (lParam & kWasDownBit) != 0,
                               .released = (lParam & kReleasedBit) != 0,
                               .removed = code == HC_ACTION};
        if (g_KeyboardHook(stroke)) return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK OnMessage(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0 && g_MessageHook && lParam) {
        const MSG& message = *reinterpret_cast<const MSG*>(lParam);
        g_MessageHook({.number = message.message,
                       .wParam = static_cast<uint64_t>(message.wParam),
                       .lParam = static_cast<int64_t>(message.lParam),
                       .removed = wParam == PM_REMOVE});
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Sets or removes the hook of one kind; a new procedure replaces the old one without a gap.
template <typename Hook>
bool SetHook(int kind, HOOKPROC procedure, Hook hook, Hook& current, HHOOK& handle) {
    if (!hook) {
        if (handle && !UnhookWindowsHookEx(handle)) return false;
        handle = nullptr;
        current = nullptr;
        return true;
    }
    if (!handle) handle = SetWindowsHookExW(kind, procedure, nullptr, GetCurrentThreadId());
    if (!handle) return false;
    current = hook;
    return true;
}

class SimulatorThreadDesktop final : public DesktopService {
public:
    TimerId StartTimer(int periodMs, void (*procedure)()) override {
        const std::lock_guard lock(g_TimerMutex);
        const UINT_PTR timer = SetTimer(nullptr, 0, static_cast<UINT>(periodMs), OnTimer);
        if (timer == 0) return TimerId::None;
        g_TimerProcedures[timer] = procedure;
        return static_cast<TimerId>(timer);
    }

    void StopTimer(TimerId timer) override {
        if (timer == TimerId::None) return;
        const std::lock_guard lock(g_TimerMutex);
        KillTimer(nullptr, static_cast<UINT_PTR>(timer));
        g_TimerProcedures.erase(static_cast<UINT_PTR>(timer));
    }

    bool SetKeyboardHook(KeyboardHook hook) override {
        return SetHook(WH_KEYBOARD, OnKeyboard, hook, g_KeyboardHook, g_KeyboardHookHandle);
    }
    bool SetMessageHook(MessageHook hook) override {
        return SetHook(WH_GETMESSAGE, OnMessage, hook, g_MessageHook, g_MessageHookHandle);
    }

    uint32_t RegisterMessage(const char* name) override { return RegisterWindowMessageA(name); }
    bool IsKeyDown(int virtualKey) override { return (GetKeyState(virtualKey) & kKeyDownBit) != 0; }

    // Owned by no window, so that the simulator's window stays live behind it.
    void ShowMessageBox(BoxIcon icon, const std::string& title, const std::string& text) override {
        const UINT iconStyle = icon == BoxIcon::Error ? MB_ICONERROR : 0;
        MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_OK | iconStyle | MB_SETFOREGROUND);
    }
};

} // namespace

DesktopService& WindowsDesktop() {
    static SimulatorThreadDesktop desktop;
    return desktop;
}
