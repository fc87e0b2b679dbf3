#pragma once

// One recursive lock guards all of the module's state. Nobody rasterises, reads terrain, sleeps or joins a thread while
// holding it.

#include <string_view>

#include "platform/desktop.h"

// Holds the lock for as long as it lives.
class ModuleLock {
public:
    ModuleLock();
    ~ModuleLock();
    ModuleLock(const ModuleLock&) = delete;
    ModuleLock& operator=(const ModuleLock&) = delete;
};

// Shows a message box as soon as the lock is free again: a box waits for the user, and the other threads must not.
void QueueMessageBox(BoxIcon icon, std::string_view title, std::string_view text);

// For a catch block at the edge of the module, beyond which no exception may travel.
void ReportCurrentException() noexcept;

// The guard of every entry from outside: does the work under the lock. After an exception the result is zero.
template <typename Work>
auto RunGuarded(Work&& work) noexcept -> decltype(work()) {
    try {
        const ModuleLock lock;
        return work();
    } catch (...) {
        ReportCurrentException();
        return decltype(work())();
    }
}

// The same guard as a function to hand out: Desktop().StartTimer(1000, Guarded<FmcOneSecondTimer>).
template <auto Function>
constexpr auto Guarded = nullptr;

template <typename Result, typename... Arguments, Result (*Function)(Arguments...)>
constexpr Result (*Guarded<Function>)(Arguments...) =
    [](Arguments... arguments) -> Result { return RunGuarded([&] { return Function(arguments...); }); };
