/*
 * Keeps the cockpit lighting state and the simulator's panel lights in line with the time of day,
 * the power and the dome light switch. Each tick it compares the present values with those seen on
 * the tick before, and a difference starts a countdown, a palette rebuild or a repaint of the
 * cockpit texts. The resulting state is then copied into variables that other modules read by
 * name, which are registered once and withdrawn by the same names.
 */
#include "core/panel_lighting.h"

#include <utility>

#include "displays/palettes.h"
#include "outputs/key_events.h"
#include "platform/panel_services.h"
#include "state/core/aircraft_entry.h"
#include "state/core/tick.h"
#include "state/panels/lights.h"
#include "state/persistence/options.h"
#include "state/sim/link.h"
#include "state/sim/tokens.h"
#include "state/systems/electrical.h"
#include "state/vc/text_brightness.h"
#include "systems/sim_switches.h"

namespace {

enum class Shared { PanelLight, Eyebrow, EnableHud };

// Listed in the order of the enum, which ties each name to its value.
constexpr EnumArray<Shared, const char*> kSharedName{"Sharing_Variables_PanelLight", "Sharing_Variables_Eyebrow",
                                                     "Sharing_Variables_EnableHUD"};

// The simulator is given the addresses of these elements, so they must stay in place for as long
// as they are registered.
EnumArray<Shared, int32_t> g_SharedValue{};
bool g_SharedVariablesRegistered = false;

// After a change the simulator's panel lights are toggled twice, which makes it draw the panels again.
constexpr int kRedrawDelayTicks = 5;

TimeOfDay g_TimeOfDaySeen = TimeOfDay::Day;
DomeLightPosition g_DomeLightSeen = DomeLightPosition::Dim;
Countdown g_DayChangeCountdown;

// True on the last tick of the countdown, and on one before it.
bool ToggleDue(Countdown& countdown, bool restart, int firstToggleAt) {
    // Read before the countdown moves on. A restart suppresses the toggle on its own tick.
    const bool due = !restart && IsOneOf(countdown.TicksLeft(), firstToggleAt, 0);
    countdown.TickWhile(!restart, kRedrawDelayTicks);
    return due;
}

// The time last seen starts as Day, so a session that begins at night sends the lights-on key and
// rebuilds the palettes on its first tick, but starts no countdown.
void FollowTimeOfDay() {
    using enum TimeOfDay;
    const TimeOfDay now = g_TimeOfDay;
    const TimeOfDay before = std::exchange(g_TimeOfDaySeen, now);
    if (now == Day && before != Day) SendKeyEvent(KeyEvent::PanelLightsOff, 1);
    if (now != Day && before == Day) SendKeyEvent(KeyEvent::PanelLightsOn, 1);
    // Day to Dusk and Dawn to Day are the two changes that also need the double toggle, here with
    // 1 and 0 ticks left.
    const bool twilight = (before == Day && now == Dusk) || (before == Dawn && now == Day);
    if (ToggleDue(g_DayChangeCountdown, twilight, 1)) SendKeyEvent(KeyEvent::PanelLightsToggle, 1);
    if (now != before) BuildAllPalettes();
}

} // namespace

void UpdatePanelLighting() {
    FollowTimeOfDay();
    // The old state must be kept before it is overwritten, as the comparison below starts the
    // redraw.
    const PanelLightState before = std::exchange(g_PanelLightState, WantedPanelLightState());
    const bool changed = g_PanelLightState != before;

    const bool domeMoved = std::exchange(g_DomeLightSeen, g_DomeLightSwitch) != g_DomeLightSwitch;
    const bool powerChanged = g_ElectricalPowerState != g_ElectricalPowerStatePrevious;
    if (changed || domeMoved || powerChanged || g_TickView != g_TickViewPrevious) g_VcTextRepaint.Fill(true);

    SetSimSwitch(Token::PanelLights, KeyEvent::PanelLightsSet,
                 g_PanelLightState == PanelLightState::NightWithDomeLight);
    // Toggles with 3 and with 0 ticks left; the second undoes the first.
    if (ToggleDue(g_LightingChangeCountdown, changed, 3)) {
        // Marked before sending, so that the mark is there when the event comes back.
        g_OwnPanelLightEvent = true;
        SendKeyEvent(KeyEvent::PanelLightsToggle, 1);
    }
    PublishSharedVariables();
}

PanelLightState WantedPanelLightState() {
    // Without SimConnect the time of day is not taken as day, and the power and the dome light
    // switch decide.
    const bool daylight = g_SimConnectOpen && g_TimeOfDay == TimeOfDay::Day;
    if (daylight || !Sim(Token::PanelLightingPowered).IsSet() || !AircraftPowered()) return PanelLightState::Day;
    return g_DomeLightSwitch == DomeLightPosition::Off ? PanelLightState::Night : PanelLightState::NightWithDomeLight;
}

void RegisterSharedVariables() {
    // Sets the flag and tests its old value in one step, so a repeated call registers nothing
    // twice.
    if (std::exchange(g_SharedVariablesRegistered, true)) return;
    for (Shared variable : kValuesOf<Shared>) {
        Panels().registerSharedVariable(&g_SharedValue[variable], kSharedVariableInt32, kSharedName[variable]);
    }
}

void UnregisterSharedVariables() {
    if (!std::exchange(g_SharedVariablesRegistered, false)) return;
    for (const char* name : kSharedName) Panels().unregisterSharedVariable(name);
}

void PublishSharedVariables() {
    g_SharedValue[Shared::PanelLight] = Index(g_PanelLightState);
    g_SharedValue[Shared::Eyebrow] = g_EyebrowWindows;
    g_SharedValue[Shared::EnableHud] = g_Options.enableHud;
}
