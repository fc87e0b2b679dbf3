/*
 * Registers the commands for the standby instruments and the two clocks. The variant is asked
 * while the table is being built: a business jet gets its own clock commands and no standby
 * horizon, and other variants get the airliner clock and the horizon. As in a two-pilot cockpit,
 * each clock command exists once per side, with CommandOf working out the first officer's id.
 */
#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "panels/clocks.h"
#include "panels/standby.h"
#include "state/panels/clocks.h"
#include "state/panels/standby.h"
#include "variants/variant_profile.h"

namespace {

using enum CommandId;

void AddStandbyInstruments(CommandTable& table) {
    AddSteps(table, StandbyBaroDecrease, StandbyBaroIncrease, StandbyBaroKnobStep);
    AddSteps(table, IsfdBaroDecrease, IsfdBaroIncrease, StandbyIsfdBaroKnobStep);
    table.Add(IsfdBaroStd, StandbyIsfdBaroStdClick);
    table.Add(IsfdApp, StandbyIsfdApproachModeClick);
    table.Add(IsfdHpaIn, StandbyIsfdBaroUnitToggle);
    table.Add(IsfdAttitudeReset, StandbyIsfdAttitudeResetClick);
    AddSteps(table, IsfdDimmer, IsfdBrighter, StandbyIsfdBrightnessStep);
    AddToggleOffOn(table, RmiLeftToggle, g_RmiSelector[Side::Left], [] { RmiSelectorToggle(Side::Left); });
    AddToggleOffOn(table, RmiRightToggle, g_RmiSelector[Side::Right], [] { RmiSelectorToggle(Side::Right); });
    // The rows below are for the standby horizon alone. A row that a business jet needs as well
    // has to be added before this return.
    if (Variant().businessJet) return;

    // The step commands go through the panel function, while a position command writes the
    // selector directly.
    AddStepsAndPositions<StandbyApproachMode>(table, StandbyHorizonLeft, StandbyAttitudeSelectorStep,
                                              [](StandbyApproachMode mode) { g_StandbyAttitudeIlsSelector = mode; });
    table.Add(StandbyHorizonCage, StandbyAttitudeCageToggle);
}

// The first officer's commands repeat the captain's.
constexpr CommandId CommandOf(Side clock, CommandId captains) {
    return clock == Side::Left ? captains : captains + (Index(FoClockChronograph) - Index(CaptClockChronograph));
}

void AddAirlinerClock(CommandTable& table, Side clock) {
    const auto id = [clock](CommandId captains) { return CommandOf(clock, captains); };
    table.Add(id(CaptClockDateTime), [=] { ClockDateTimeClick(clock); });
    AddPositions<ElapsedTimeState>(table, id(CaptClockEtReset), [=](ElapsedTimeState to) { ClockEtSelect(clock, to); });
    // These ids count downwards: index 0 is the Run command itself, index 1 the id just before it,
    // and so on. Adding the index would register the positions on unrelated ids.
    for (ClockSetPosition position : kValuesOf<ClockSetPosition>)
        table.Add(id(CaptClockSelectorRun) + -Index(position), [=] { ClockSetSelectorSet(clock, position); });
}

void AddBusinessJetClock(CommandTable& table, Side clock) {
    const auto id = [clock](CommandId captains) { return CommandOf(clock, captains); };
    table.Add(id(CaptBbjClockDateTime), [=] { ClockDateTimeClick(clock); });
    table.Add(id(CaptBbjClockSet), [=] { ClockSetClick(clock); });
    AddSteps(table, id(CaptBbjClockDecrease), id(CaptBbjClockIncrease),
             [=](Step step) { ClockPlusMinusStep(clock, step); });
    table.Add(id(CaptBbjClockEtRunHold), [=] { ClockEtRunHoldClick(clock); });
    table.Add(id(CaptBbjClockEtReset), [=] { ClockEtReset(clock); });
}

} // namespace

void AddInstrumentCommands(CommandTable& table) {
    AddStandbyInstruments(table);
    for (Side clock : kSides) {
        // The chronograph button is common to both kinds of clock, so it is added here, ahead of
        // the choice by variant.
        table.Add(CommandOf(clock, CaptClockChronograph), [=] { ClockChrClick(clock); });
        Variant().businessJet ? AddBusinessJetClock(table, clock) : AddAirlinerClock(table, clock);
    }
}
