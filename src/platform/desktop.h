#pragma once

// What hangs on the message loop of the simulator's thread: timers, hooks and message boxes. Procedures and hooks are
// called on that thread, between gauge callbacks; hand them over as Guarded<Function>.

#include <cstdint>
#include <string>

enum class TimerId : uintptr_t { None = 0 };

// A box shows this beside its text; a plain one only informs and makes no alarm sound.
enum class BoxIcon { None, Error };

struct KeyStroke {
    int virtualKey = 0;
    bool wasDown = false; // an auto-repeat or a release
    bool released = false;
    bool removed = true; // false while the message is only being peeked at
};

struct WindowMessage {
    uint32_t number = 0;
    uint64_t wParam = 0;
    int64_t lParam = 0;
    bool removed = true; // false while the message is only being peeked at
};

class DesktopService {
public:
    // Returns true to keep the key from the simulator and from later hooks.
    using KeyboardHook = bool (*)(const KeyStroke&);
    // Sees every posted message, which then goes on its way.
    using MessageHook = void (*)(const WindowMessage&);

    virtual ~DesktopService() = default;

    // TimerId::None when the timer could not be started; stopping that does nothing.
    virtual TimerId StartTimer(int periodMs, void (*procedure)()) = 0;
    virtual void StopTimer(TimerId timer) = 0;

    // There is one hook of each kind, and null removes it. False when that could not be done.
    virtual bool SetKeyboardHook(KeyboardHook hook) = 0;
    virtual bool SetMessageHook(MessageHook hook) = 0;

    // The number under which all programs know the message; 0 on failure.
    virtual uint32_t RegisterMessage(const char* name) = 0;
    virtual bool IsKeyDown(int virtualKey) = 0;

    // An OK box that waits for the user. Code that holds the module lock calls QueueMessageBox() instead.
    virtual void ShowMessageBox(BoxIcon icon, const std::string& title, const std::string& text) = 0;
};

DesktopService& Desktop();
