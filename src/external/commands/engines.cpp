/*
 * Registers the engine commands: start switches, EEC switches, start levers and thrust levers for
 * each engine, then the ignition selector and the APU switch, which exist once. AddEngine takes an
 * engine's ids from kSideRows and binds them to that engine. Most commands end in a panel
 * function, but the EEC positions change the switch state here, and the thrust commands send a
 * simulator event or start a hold timer.
 */
#include "panels/engines.h"
#include "common/numeric.h"
#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "outputs/key_events.h"
#include "state/external/thrust_levers.h"
#include "state/panels/engines.h"
#include "state/systems/engine_control.h"
#include "variants/airframes.h"
#include "variants/variant_profile.h"

namespace {

using enum CommandId;

struct SideRows {
    CommandId startSwitch, eecClick, eecOn, eecOff, startLever, thrustLever, holdThrustLever;
};

// The rows are positional and must follow the members of SideRows. All are CommandIds, so two
// swapped entries would still compile.
constexpr PerSide<SideRows> kSideRows{{
    {Engine1StartLeft, Eec1Click, Eec1On, Eec1Off, StartLever1Toggle, SetThrustLever1, HoldThrustLever1},
    {Engine2StartLeft, Eec2Click, Eec2On, Eec2Off, StartLever2Toggle, SetThrustLever2, HoldThrustLever2},
}};

// Works through a closed guard.
void SetEec(Side engine, bool on) {
    // The timer starts only when MoveSwitch returns true, so a command that moves nothing does not
    // start the guard's closing time.
    if (MoveSwitch(g_EecSwitch[engine].on, on)) g_EecSwitch[engine].guardTimer.Start(kGuardCloseTicks);
}

// The whole forward travel is what the engine control allows; the reverse travel ends at full reverse thrust.
void SetThrustLever(Side engine, double axis) {
    // Without a limit the factor is 1. A limit of 0.8 turns a forward axis of 10000 into 8000. A
    // negative axis is first made a fraction of full scale: half of full scale backwards gives
    // minus one half of fullReverseAxis, whatever the forward limit is.
    const double limit = g_ThrottleLeverMax[engine] == kNoLeverLimit ? 1 : g_ThrottleLeverMax[engine];
    const double value = axis >= 0 ? axis * limit : axis / kAxisFullScale * Variant().airframe->fullReverseAxis;
    SendKeyEvent(kThrustSetEvent[engine], ToInt(value));
}

// Takes 1 to 64 ticks. For 0, a negative number or 65 the call is ignored, and a hold already
// running goes on unchanged.
void HoldThrustLever(Side engine, int ticks) {
    constexpr int kLongestHoldTicks = 64;
    if (ticks >= 1 && ticks <= kLongestHoldTicks) g_SdkThrottleHold[engine].Start(ticks);
}

void AddEngine(CommandTable& table, Side engine) {
    const SideRows& rows = kSideRows[engine];
    AddStepsAndPositions<EngineStartPosition>(
        table, rows.startSwitch, [=](Step step) { EngineStartSwitchStep(engine, step); },
        [=](EngineStartPosition to) { EngineStartSwitchSet(engine, to); });
    table.Add(rows.eecClick, [=] { EecSwitchClick(engine); });
    table.Add(rows.eecOn, [=] { SetEec(engine, true); });
    table.Add(rows.eecOff, [=] { SetEec(engine, false); });
    AddToggleOnOff(table, rows.startLever, g_StartLever[engine], [=] { EngineControlsStartLeverToggle(engine); });
    table.Add(rows.thrustLever, [=](const CommandCall& call) { SetThrustLever(engine, call.parameter); });
    table.Add(rows.holdThrustLever, [=](const CommandCall& call) { HoldThrustLever(engine, call.integer); });
}

} // namespace

void AddEngineCommands(CommandTable& table) {
    for (Side engine : kSides) AddEngine(table, engine);
    AddSelector(table, IgnitionLeft, IgnitionSelectorStep, g_IgnitionSelector);
    AddStepsAndPositions<ApuSwitchPosition>(table, ApuSwitchLeft, ApuSwitchStep, ApuSwitchSet);
}
