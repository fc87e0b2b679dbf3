/*
 * Builds up and tears down the module's ties to the simulator and the desktop. Connect may run
 * again and again, so flags keep its hooks, weather binding, displays and key handler from being
 * set up twice, and Disconnect resets them for the next connection. A hook's flag records success,
 * so a failed hook is tried again; the other flags record only that the step was started. The
 * ambient timer waits until LoadSounds finds loading due.
 */
#include "core/connection.h"

#include <utility>

#include "canvas/fonts.h"
#include "core/ambient_sounds.h"
#include "core/fsuipc_link.h"
#include "core/panel_lighting.h"
#include "core/render_thread.h"
#include "core/sim_connect_link.h"
#include "core/sim_keys/sim_key_events.h"
#include "displays/overlays/weather_connector.h"
#include "displays/surfaces.h"
#include "external/keyboard.h"
#include "external/sdk_commands.h"
#include "external/shared_blocks.h"
#include "outputs/sound_bank.h"
#include "persistence/aircraft_options.h"
#include "persistence/state_files.h"
#include "platform/module_lock.h"
#include "platform/panel_services.h"
#include "state/displays/surfaces.h"
#include "state/sim/link.h"

namespace {

bool g_MessageHookInstalled = false;
bool g_KeyboardHookInstalled = false;
bool g_WeatherBindingTried = false;
bool g_KeyEventHandlerRegistered = false;
TimerId g_AmbientTimer = TimerId::None;

void HandleKeyEvent(uint32_t event, uint32_t value, void* /*userData*/) {
    RunGuarded([=] { OnSimKeyEvent(static_cast<KeyEvent>(event), static_cast<int>(value)); });
}

void InstallHooks() {
    RegisterSdkMessage();
    if (!g_MessageHookInstalled) g_MessageHookInstalled = Desktop().SetMessageHook(Guarded<SdkMessageHookProc>);
    if (!g_KeyboardHookInstalled) g_KeyboardHookInstalled = Desktop().SetKeyboardHook(Guarded<KeyboardHookProc>);
}

// A hook that cannot be removed still counts as installed, and is not installed a second time.
void RemoveHooks() {
    if (g_MessageHookInstalled && Desktop().SetMessageHook(nullptr)) g_MessageHookInstalled = false;
    if (g_KeyboardHookInstalled && Desktop().SetKeyboardHook(nullptr)) g_KeyboardHookInstalled = false;
}

void StartDisplaysAndSdkPoll() {
    LoadFonts();
    StartDisplayRenderThread();
    StartSdkPollThread();
}

// Guarded one by one: whatever goes wrong with a file, the hooks and timers must be gone before the library is.
void SaveFiles() {
    RunGuarded(SaveAutoSave);
    // The title stays empty until it has been received, and until then no aircraft options are
    // written.
    if (!g_AircraftTitle.empty()) RunGuarded(SaveAircraftOptions);
}

} // namespace

void Connect() {
    RegisterSharedVariables();
    InstallHooks();
    // The version test comes first so that the single attempt is not used up early: below 2.1 the
    // flag stays false, and the next Connect looks again.
    if (SimConnectVersionAtLeast(2, 1) && !std::exchange(g_WeatherBindingTried, true)) BindWeatherConnector();
    if (g_SimConnectOpen && !std::exchange(g_DisplaysStarted, true)) StartDisplaysAndSdkPoll();
    if (!std::exchange(g_KeyEventHandlerRegistered, true)) Panels().registerKeyEventHandler(HandleKeyEvent, nullptr);
}

void LoadSounds() {
    if (!SoundLoadingDue()) return;
    LoadMissingSounds();
    // LoadSounds may run on several ticks. A second timer would overwrite the first one's id, and
    // Disconnect could then no longer stop the first.
    if (g_AmbientTimer == TimerId::None) {
        g_AmbientTimer = Desktop().StartTimer(kAmbientSoundPeriodMs, Guarded<AmbientSoundTimer>);
    }
}

void Disconnect() {
    ReleaseDisplaySurfaces();
    CloseFsuipc();
    SaveFiles();
    UnregisterSharedVariables();
    if (std::exchange(g_WeatherBindingTried, false)) ReleaseWeatherConnector();
    if (std::exchange(g_DisplaysStarted, false)) UnloadFonts();
    if (std::exchange(g_KeyEventHandlerRegistered, false)) Panels().unregisterKeyEventHandler(HandleKeyEvent, nullptr);
    RemoveHooks();
    // Clearing the id lets LoadSounds start a new timer in the next connection.
    Desktop().StopTimer(std::exchange(g_AmbientTimer, TimerId::None));
    DetachSharedBlocks();
}
