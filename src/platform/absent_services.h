/*
 * Implements the SimConnect, FSUIPC, sound and desktop interfaces for a back end that has nothing
 * real to offer. Calls that open, start or create something report failure through their ordinary
 * results, so callers take the same path as when a real service fails to start. The classes hold
 * no state of their own.
 */
#pragma once

// The services of a system that lacks them: every call does nothing, and whatever depends on them stays inactive.

#include <cstdio>

#include "platform/desktop.h"
#include "platform/fsuipc.h"
#include "platform/sim_connect.h"
#include "platform/sound_device.h"

class AbsentSimConnect final : public SimConnectService {
public:
    bool Open(const char*) override { return false; }
    void Close() override {}
    void AddToDefinition(uint32_t, const char*, const char*, SimDataType) override {}
    void Subscribe(uint32_t, const char*) override {}
    // The receiver is never called, so no subscribed or requested data arrives.
    void Dispatch(Receiver) override {}
    void RequestEveryFrame(uint32_t, uint32_t) override {}
    void RequestSystemState(uint32_t, const char*) override {}
    void SetData(uint32_t, double) override {}
};

class AbsentFsuipc final : public FsuipcService {
public:
    std::optional<int> Open() override { return std::nullopt; }
    void Close() override {}
    // The destination is left untouched, which agrees with Exchange() below reporting failure:
    // callers keep the values they had.
    void QueueRead(uint32_t, void*, size_t) override {}
    void QueueWrite(uint32_t, const void*, size_t) override {}
    bool Exchange() override { return false; }
};

class AbsentSound final : public SoundService {
public:
    bool Open() override { return false; }
    void Close() override {}
    std::unique_ptr<SoundBuffer> CreateBuffer(std::string_view, const Wave&) override { return nullptr; }
};

class AbsentDesktop final : public DesktopService {
public:
    // The procedure never runs. None is a value that StopTimer() must accept.
    TimerId StartTimer(int, void (*)()) override { return TimerId::None; }
    void StopTimer(TimerId) override {}
    bool SetKeyboardHook(KeyboardHook) override { return false; }
    bool SetMessageHook(MessageHook) override { return false; }
    uint32_t RegisterMessage(const char*) override { return 0; }
    bool IsKeyDown(int) override { return false; }

    // The one call here with an effect. It returns at once instead of waiting for the user, and
    // drops the icon.
    void ShowMessageBox(BoxIcon, const std::string& title, const std::string& text) override {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    }
};
