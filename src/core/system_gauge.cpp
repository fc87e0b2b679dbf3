#include "core/system_gauge.h"

#include <string_view>
#include <utility>

#include "common/enum_array.h"
#include "core/ambient_sounds.h"
#include "core/connection.h"
#include "core/first_call.h"
#include "core/fsuipc_link.h"
#include "core/panel_lighting.h"
#include "core/sim_refresh.h"
#include "core/start_values.h"
#include "core/tick.h"
#include "outputs/sound_bank.h"
#include "platform/module_lock.h"
#include "platform/threads.h"
#include "state/sim/link.h"

namespace {

enum class Cockpit { Flat, Virtual };

// A panel configuration may place the gauge in the 2D cockpit, the virtual one or both, and says so in its parameter.
struct InstanceKind {
    std::string_view parameter;
    Cockpit cockpit;
    PanelLayout layout;
};

constexpr InstanceKind kInstanceKinds[] = {
    {"NORMAL", Cockpit::Flat, PanelLayout::Normal},
    {"WIDE", Cockpit::Flat, PanelLayout::Wide},
    {"NORMAL VC", Cockpit::Virtual, PanelLayout::Normal},
    {"WIDE VC", Cockpit::Virtual, PanelLayout::Wide},
};

EnumArray<Cockpit, bool> g_InstanceSeen{};
bool g_FirstCallDone = false;
bool g_StartValuesTaken = false;

const InstanceKind* KindOf(const GaugeHeader& instance) {
    for (const InstanceKind& kind : kInstanceKinds) {
        if (instance.parameter && kind.parameter == instance.parameter) return &kind;
    }
    return nullptr;
}

// Where there are both, the 2D instance drives alone, so that there is one tick.
bool NoteInstanceAndAskIfItDrives(const GaugeHeader& instance) {
    const InstanceKind* kind = KindOf(instance);
    if (!kind) return true;
    if (!All(g_InstanceSeen)) {
        g_InstanceSeen[kind->cockpit] = true;
        g_PanelLayout = kind->layout;
    }
    return kind->cockpit == Cockpit::Flat || !g_InstanceSeen[Cockpit::Flat];
}

void Install() {
    ForgetAmbientSounds();
    RefreshSimVariables(Refresh::Tick);
    OpenSoundBank();
    if (!std::exchange(g_StartValuesTaken, true)) TakeStartValues();
}

void Initialise() {
    Connect();
    RefreshSimVariables(Refresh::Tick);
}

void ConnectToWindow(GaugeHeader& instance) {
    if (instance.elements) instance.elements->imageFlags |= kImageHidden;
    g_PanelLightState = WantedPanelLightState();
    PublishSharedVariables();
}

void Serve(GaugeHeader& instance, GaugeService service) {
    OpenFsuipc();
    if (!std::exchange(g_FirstCallDone, true)) DoFirstCallWork();
    switch (service) {
        case GaugeService::PreInstall: Install(); break;
        case GaugeService::PreInitialize: Initialise(); break;
        case GaugeService::PreUpdate: Tick(); break;
        case GaugeService::PreKill: CloseSoundBank(); break;
        case GaugeService::ConnectToWindow: ConnectToWindow(instance); break;
        case GaugeService::Disconnect: Disconnect(); break;
        default: break;
    }
}

void SystemGaugeCallback(GaugeHeader& instance, GaugeService service, uintptr_t /*extra*/) {
    if (!RunGuarded([&] { return NoteInstanceAndAskIfItDrives(instance); })) return;
    // Outside the lock, which the threads need to finish their work.
    if (service == GaugeService::Disconnect) StopThreads();
    RunGuarded([&] { Serve(instance, service); });
}

} // namespace

GaugeHeader& SystemGauge() {
    // The simulator wants a picture of every gauge; this one is hidden as soon as it has a window.
    static Element placeholder{.imageFlags = kImageTransparent};
    static GaugeHeader header{
        .name = "System", .elements = &placeholder, .designWidth = 1, .callback = SystemGaugeCallback};
    return header;
}
