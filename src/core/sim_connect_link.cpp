/*
 * Runs the SimConnect link: it opens the connection, declares the data wanted, subscribes to four
 * system events and sorts the incoming messages into shared state. Opening asks for no data yet;
 * the requests go out when the SimStart event arrives. Event numbers and request numbers are
 * chosen so that a reply can be matched without a lookup table. The open flag is also read by
 * other code, such as the panel lighting.
 */
#include "core/sim_connect_link.h"

#include <cstring>
#include <utility>

#include "common/numeric.h"
#include "core/frame_data.h"
#include "outputs/sim_data.h"
#include "platform/module_lock.h"
#include "platform/sim_connect.h"
#include "state/core/lighting.h"
#include "state/core/tick.h"
#include "state/sim/link.h"

namespace {

// The index of each value is the number it is subscribed under, and the dispatcher casts that
// number back, so the names below must keep this order.
enum class SystemEvent { SimStart, Pause, Sound, View };
constexpr EnumArray<SystemEvent, const char*> kSystemEventName{"SimStart", "Pause", "Sound", "View"};

constexpr EnumArray<Tank, const char*> kTankLevelVariable{"FUEL TANK LEFT MAIN LEVEL", "FUEL TANK RIGHT MAIN LEVEL",
                                                          "FUEL TANK CENTER LEVEL", "FUEL TANK CENTER2 LEVEL",
                                                          "FUEL TANK CENTER3 LEVEL"};
constexpr PerSide<const char*> kBaroSettingVariable{"KOHLSMAN SETTING HG:1", "KOHLSMAN SETTING HG:2"};

constexpr uint32_t kFlightLoadedRequest = 11;
// Given to the same countdown that the panel lighting uses for its double toggle.
constexpr int kFirst2dViewLightingTicks = 6;

std::pair<int, int> g_SimConnectVersion{};
bool g_Cockpit2dSeen = false;

void DeclareDefinitions() {
    // The definitions must be in place before RequestData names them.
    DeclareFrameData();
    for (Tank tank : kValuesOf<Tank>) {
        SimConnect().AddToDefinition(kTankLevelDefinition[tank], kTankLevelVariable[tank], "percent over 100",
                                     SimDataType::Float64);
    }
    for (Side side : kSides) {
        SimConnect().AddToDefinition(kBaroSettingDefinition[side], kBaroSettingVariable[side], "inHg",
                                     SimDataType::Float64);
    }
}

void RequestData() {
    // Each definition number doubles as the request number, which is how OnObjectData recognises
    // the reply.
    SimConnect().RequestEveryFrame(kFrameDataDefinition, kFrameDataDefinition);
    for (uint32_t definition : kTankLevelDefinition) SimConnect().RequestEveryFrame(definition, definition);
    SimConnect().RequestSystemState(kFlightLoadedRequest, "FlightLoaded");
}

// A flight that starts in another view has not drawn the 2D panels yet, and they need their lighting redone.
void OnViewChanged(ViewKind view) {
    g_ViewEventSeen = true;
    g_ViewKind = view;
    // The view of the tick before counts as well, so leaving the 2D cockpit marks it as seen. A
    // flight that starts in the virtual cockpit gets the countdown on its first change to 2D, and
    // later changes return below.
    if (g_TickViewPrevious == ViewKind::Cockpit2d) g_Cockpit2dSeen = true;
    if (view != ViewKind::Cockpit2d || g_Cockpit2dSeen) return;
    g_Cockpit2dSeen = true;
    g_LightingChangeCountdown.Start(kFirst2dViewLightingTicks);
}

void OnSystemEvent(SystemEvent event, uint32_t data) {
    // Just the low 16 bits decide: 0x10001 is on, 0x10000 is off. The view uses the full number.
    const bool on = static_cast<uint16_t>(data) != 0;
    switch (event) {
        case SystemEvent::SimStart: RequestData(); break;
        case SystemEvent::Pause: g_SimPaused = on; break;
        case SystemEvent::Sound: g_SimSoundOn = on; break;
        case SystemEvent::View: OnViewChanged(static_cast<ViewKind>(data)); break;
    }
}

void OnObjectData(uint32_t request, std::span<const std::byte> record) {
    if (request == kFrameDataDefinition) return TakeFrameData(record);

    double level = 0;
    // A record too short for one number is dropped and the old level stays.
    if (record.size() < sizeof level) return;
    // Copied, because the bytes need not be aligned for a double.
    std::memcpy(&level, record.data(), sizeof level);
    for (Tank tank : kValuesOf<Tank>) {
        if (request == kTankLevelDefinition[tank]) g_TankLevel[tank] = FiniteOrZero(level);
    }
}

void SimConnectDispatchProc(const SimConnectMessage& message) {
    using Kind = SimConnectMessage::Kind;
    switch (message.kind) {
        case Kind::Open: g_SimConnectVersion = {message.versionMajor, message.versionMinor}; break;
        case Kind::Event: OnSystemEvent(static_cast<SystemEvent>(message.id), message.eventData); break;
        case Kind::ObjectData: OnObjectData(message.id, message.record); break;
        case Kind::Other: break;
    }
}

} // namespace

void OpenSimConnect() {
    g_SimConnectOpen = SimConnect().Open("Vyrn737NG_GAU");
    if (!g_SimConnectOpen) return;
    DeclareDefinitions();
    // The subscriptions follow the definitions, and dispatching comes last, when all that a
    // message may lead to has been set up.
    for (SystemEvent event : kValuesOf<SystemEvent>) SimConnect().Subscribe(Index(event), kSystemEventName[event]);
    SimConnect().Dispatch(Guarded<SimConnectDispatchProc>);
}

void CloseSimConnect() {
    // Closes just a link that is open, so a call after a failed opening or a second call does
    // nothing more than clear the flag.
    if (g_SimConnectOpen) SimConnect().Close();
    g_SimConnectOpen = false;
}

// Pairs compare the major number first: version 10.0 satisfies 9.5 but not 10.1. Until the Open
// message arrives both numbers are zero.
bool SimConnectVersionAtLeast(int major, int minor) { return g_SimConnectVersion >= std::pair(major, minor); }
