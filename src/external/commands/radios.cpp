/*
 * Registers the radio commands, with the set of VHF and ADF controls chosen by the variant's radio
 * fit. The navigation heads and the transponder are added in either fit. Knobs and digits are
 * registered through AddUpDown, which works out their ids from the first of a run, so the order of
 * the ids in CommandId and of the values in the knob and digit enums must agree. The actions
 * capture which head, window or panel they serve and pass it to the panel functions with the step.
 */
#include "panels/radios.h"
#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "panels/transponder.h"
#include "state/panels/radios.h"
#include "state/panels/transponder.h"
#include "variants/variant_profile.h"

namespace {

using enum CommandId;

// Each ring or digit of a tuning knob has a command to raise it and then one to lower it, the largest first.
void AddUpDown(CommandTable& table, CommandId first, int place, const StepAction& step) {
    // Place 0 uses first and first + 1, place 1 uses first + 2 and first + 3. AddSteps wants the
    // lowering command ahead of the raising one, hence the swapped order below.
    const CommandId up = first + 2 * place;
    AddSteps(table, up + 1, up, step);
}

void AddTuningKnob(CommandTable& table, CommandId first, const std::function<void(TuningKnob, Step)>& tune) {
    for (TuningKnob knob : kValuesOf<TuningKnob>)
        AddUpDown(table, first, Index(knob), [=](Step step) { tune(knob, step); });
}

void AddAdfKnobs(CommandTable& table, CommandId first, const std::function<void(AdfDigit, Step)>& tune) {
    // The ids start at the hundreds, so a digit's place is how far its index lies below that of
    // Hundreds: 0 for Hundreds itself, 1 for the digit just under it.
    for (AdfDigit digit : kValuesOf<AdfDigit>)
        AddUpDown(table, first, Index(AdfDigit::Hundreds) - Index(digit), [=](Step step) { tune(digit, step); });
}

void AddVhfHead(CommandTable& table, Side head, CommandId transfer, PerSide<CommandId> knobs, CommandId test) {
    // The transfer state is held by reference and read at each command. A click is made only if
    // the head is not already on the side asked for.
    AddToggleOffOn(table, transfer, g_VhfHeadTransfer[head], [=] { VhfControlHeadTransferClick(head); });
    for (Side window : kSides)
        AddTuningKnob(table, knobs[window],
                      [=](TuningKnob knob, Step step) { VhfControlHeadKnobStep(head, window, knob, step); });
    table.Add(test, [=] { VhfControlHeadTestClick(head); });
}

void AddAdfHead(CommandTable& table, Side head, PerSide<CommandId> knobs, CommandId mode, CommandId tone,
                CommandId transfer) {
    // Both windows of a head have a full set of digit commands, each run starting from its own id
    // in knobs.
    for (Side window : kSides)
        AddAdfKnobs(table, knobs[window],
                    [=](AdfDigit digit, Step step) { AdfControlHeadDigitStep(head, window, digit, step); });
    AddToggleOffOn(table, mode, g_AdfHeadMode[head], [=] { AdfControlHeadModeToggle(head); });
    AddToggleOffOn(table, tone, g_AdfHeadTone[head], [=] { AdfControlHeadToneToggle(head); });
    AddToggleOffOn(table, transfer, g_AdfHeadTransfer[head], [=] { AdfControlHeadTransferClick(head); });
}

void AddAirlinerRadios(CommandTable& table) {
    AddVhfHead(table, Side::Left, Vhf1Transfer, {Vhf1LeftWholeIncrease, Vhf1RightWholeIncrease}, Vhf1Test);
    AddVhfHead(table, Side::Right, Vhf2Transfer, {Vhf2LeftWholeIncrease, Vhf2RightWholeIncrease}, Vhf2Test);
    AddAdfHead(table, Side::Left, {Adf1LeftHundredsIncrease, Adf1RightHundredsIncrease}, Adf1ModeToggle, Adf1ToneToggle,
               Adf1Transfer);
    AddAdfHead(table, Side::Right, {Adf2LeftHundredsIncrease, Adf2RightHundredsIncrease}, Adf2ModeToggle,
               Adf2ToneToggle, Adf2Transfer);
}

void AddTuningPanel(CommandTable& table, Rtp panel, CommandId transfer, CommandId power, CommandId nav1, CommandId test,
                    CommandId knob) {
    table.Add(transfer, [=] { RadioTuningTransferClick(panel); });
    AddToggleOffOn(table, power, g_RtpPanelOff[panel], [=] { RadioTuningOffSwitchClick(panel); });
    // nav1 is the first of a run with one id for each Radio, in the order of that enum.
    AddPositions<Radio>(table, nav1, [=](Radio radio) { RadioTuningSelect(panel, radio); });
    table.Add(test, [=] { RadioTuningTestClick(panel); });
    AddTuningKnob(table, knob, [=](TuningKnob ring, Step step) { RadioTuningKnobStep(panel, ring, step); });
}

// The third tuning panel has no commands.
void AddBusinessJetRadios(CommandTable& table) {
    // The airliner fit uses these same ids for the two windows of ADF head 1. Here the left run
    // tunes the first ADF radio and the right run the second, which is why only one of the two
    // fits may be registered.
    constexpr PerSide<CommandId> kAdfKnobs{Adf1LeftHundredsIncrease, Adf1RightHundredsIncrease};
    constexpr PerSide<CommandId> kAdfMode{AdfPanelMode1Decrease, AdfPanelMode2Decrease};
    AddTuningPanel(table, Rtp::Panel1, Rtp1Transfer, Rtp1PowerToggle, Rtp1Nav1, Rtp1Test, Rtp1WholeIncrease);
    AddTuningPanel(table, Rtp::Panel2, Rtp2Transfer, Rtp2PowerToggle, Rtp2Nav1, Rtp2Test, Rtp2WholeIncrease);
    for (Side radio : kSides) {
        AddAdfKnobs(table, kAdfKnobs[radio], [=](AdfDigit digit, Step step) { AdfPanelDigitStep(radio, digit, step); });
        // Selecting a position only moves the switch, with no further action, so the selector
        // state itself is passed.
        AddSelector(
            table, kAdfMode[radio], [=](Step step) { AdfPanelModeStep(radio, step); }, g_AdfModeSelector[radio]);
    }
    AddSelector(table, AdfPanelToneLeft, AdfPanelToneSwitchStep, g_AdfToneSwitch);
}

void AddNavHead(CommandTable& table, Side head, CommandId knob, CommandId transfer, CommandId test) {
    AddTuningKnob(table, knob, [=](TuningKnob ring, Step step) { NavControlKnobStep(head, ring, step); });
    table.Add(transfer, [=] { NavControlTransferClick(head); });
    table.Add(test, [=] { NavControlTestClick(head); });
}

// Position 0 starts the test in either fit.
void SetTransponderMode(int position) {
    // Positions count from the first mode this fit has. If that mode has index 1, position 0 is
    // mode 1 and position 2 is mode 3.
    const auto mode = static_cast<XpdrMode>(Index(FirstTransponderMode()) + position);
    // The test needs a selector that really moved: choosing position 0 again does not start it.
    if (MoveSwitch(g_XpdrModeSelector.position, mode) && position == 0) StartTcasTest();
}

void AddTransponder(CommandTable& table) {
    // Modes before the first one of this fit get no command, so the run of ids is shorter by that
    // number.
    const int positions = kCountOf<XpdrMode> - Index(FirstTransponderMode());
    AddStepsAndPositions<int>(table, TransponderModeLeft, TransponderModeSelectorStep, SetTransponderMode, positions);
    AddToggleOffOn(table, TransponderSelectToggle, g_XpdrSelect, TransponderAtcSelectToggle);
    // The command and the panel function share a name, and the leading :: picks the function.
    AddToggleOffOn(table, CommandId::TransponderAltSourceToggle, g_XpdrAltSource, ::TransponderAltSourceToggle);
    table.Add(TransponderIdent, TransponderIdentClick);
    for (SquawkDigit digit : kValuesOf<SquawkDigit>)
        AddUpDown(table, TransponderThousandsIncrease, Index(digit),
                  [=](Step step) { TransponderCodeStep(digit, step); });
}

} // namespace

void AddRadioCommands(CommandTable& table) {
    // Exactly one of the two fits is registered.
    Variant().radioFit == RadioFit::Airline ? AddAirlinerRadios(table) : AddBusinessJetRadios(table);
    AddNavHead(table, Side::Left, Nav1WholeIncrease, Nav1Transfer, Nav1Test);
    AddNavHead(table, Side::Right, Nav2WholeIncrease, Nav2Transfer, Nav2Test);
    AddTransponder(table);
}
