/*
 * Registers the EFIS control panel commands for both pilots from one set of code. The captain's
 * ids are written out, and CommandOf shifts them by a fixed offset for the first officer; ids that
 * do not keep that offset come from per-side tables. The lambdas carry the side with them and hand
 * it to the panel functions. Where the outcome depends on how a command arrived, as with the
 * minimums knob and the range keys, the lambda also takes the CommandCall.
 */
#include "panels/efis.h"
#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "state/panels/efis.h"

namespace {

using enum CommandId;

// The first officer's commands repeat the captain's, but for the few that were added later.
constexpr int kFirstOfficersOffset = Index(FoEfisMinsRadio) - Index(CaptEfisMinsRadio);

// Right only for ids that lie equally far apart on both sides. For a pair that does not, such as
// TERR or the expanded map, use a PerSide table, or the first officer's command lands on some
// other id.
constexpr CommandId CommandOf(Side side, CommandId captains) {
    return side == Side::Left ? captains : captains + kFirstOfficersOffset;
}

// Checks the offset at a second pair of ids, so the build stops if the two blocks are no longer
// spaced alike there.
static_assert(CommandOf(Side::Right, CaptEfisPos) == FoEfisPos);

// Buttons whose whole action is one function taking the side. A row here gives both pilots the
// command, provided the id keeps the common offset.
constexpr struct {
    CommandId captains;
    void (*press)(Side);
} kButtons[] = {
    {CaptEfisMinsReset, EfisMinsResetButton},
    {CaptEfisMeters, EfisMtrsButton},
    {CaptEfisBaroStd, EfisBaroStd},
    {CaptEfisFpv, EfisFpvButton},
    {CaptEfisCtr, EfisCtrButton},
    {CaptEfisTfc, EfisTfcButton},
    {CaptEfisWxr, EfisWxrButton},
    {CaptEfisSta, EfisStaButton},
    {CaptEfisWpt, EfisWptButton},
    {CaptEfisArpt, EfisArptButton},
    {CaptEfisData, EfisDataButton},
    {CaptEfisPos, EfisPosButton},
};

// The parameters by which a window message says how fast a hardware knob is being turned.
struct RateCodes {
    double medium = 16;
    double fast = 32;
};

// Notes the turning rate before making the step. The captain's increase command uses the codes 1
// and 2, and the other three combinations use 16 and 32. So a message with parameter 2 on the
// captain's increase stores Fast and 1 turn, while 16 there matches no code. Without a match, or
// by another road, the stored rate and turns stay as they were and the step is still made.
void TurnMinsKnob(Side side, Step step, const CommandCall& call) {
    const RateCodes codes = side == Side::Left && step == Step::Forward ? RateCodes{1, 2} : RateCodes{};
    if (call.road == CommandRoad::Message && IsOneOf(call.parameter, codes.medium, codes.fast)) {
        const bool fast = call.parameter == codes.fast;
        g_EfisMinsKnobTurns[side] = fast ? 1 : 0;
        g_EfisMinsKnobRate[side] = fast ? MinsKnobRate::Fast : MinsKnobRate::Medium;
    }
    EfisMinsKnobStep(side, step);
}

void AddMinsAndBaro(CommandTable& table, Side side) {
    const auto id = [side](CommandId captains) { return CommandOf(side, captains); };
    table.Add(id(CaptEfisMinsRadio), [=] { EfisMinsSelectorSet(side, MinsReference::Radio); });
    table.Add(id(CaptEfisMinsBaro), [=] { EfisMinsSelectorSet(side, MinsReference::Baro); });
    table.Add(id(CaptEfisMinsDecrease), [=](const CommandCall& call) { TurnMinsKnob(side, Step::Back, call); });
    table.Add(id(CaptEfisMinsIncrease), [=](const CommandCall& call) { TurnMinsKnob(side, Step::Forward, call); });
    table.Add(id(CaptEfisBaroIn), [=] { EfisBaroSelectorSet(side, BaroUnit::Inches); });
    table.Add(id(CaptEfisBaroHpa), [=] { EfisBaroSelectorSet(side, BaroUnit::Hectopascals); });
    AddSteps(table, id(CaptEfisBaroDecrease), id(CaptEfisBaroIncrease),
             [=](Step step) { EfisBaroKnobStep(side, step); });
}

void AddPointerSwitch(CommandTable& table, Side side, Side pointer) {
    constexpr PerSide<CommandId> kUp{CaptEfisLeftPointerUp, CaptEfisRightPointerUp};
    // A command for the position the switch already has ends here, so EfisVorAdfSwitchSet is
    // called only for a real change.
    const auto set = [=](BearingSource source) {
        if (g_EfisVorAdfSwitch[side][pointer] != source) EfisVorAdfSwitchSet(side, pointer, source);
    };
    AddStepsAndPositions<BearingSource>(
        table, CommandOf(side, kUp[pointer]), [=](Step step) { EfisVorAdfSwitchStep(side, pointer, step); }, set);
}

// A key selects the range anew even when the knob is there already.
void SetRange(Side side, int rangeIndex, CommandRoad road) {
    // With the knob elsewhere, every road turns it. With the knob already at rangeIndex, a key
    // takes the range from the knob again and the other roads do nothing.
    if (g_EfisRangeKnob[side] != rangeIndex) return EfisRangeSelectorSet(side, rangeIndex);
    if (road == CommandRoad::Keyboard) EfisTakeRangeFromKnob(side);
}

void AddMapSelectors(CommandTable& table, Side side) {
    constexpr PerSide<CommandId> kExpanded{CaptNdExpanded, FoNdExpanded};
    const auto id = [side](CommandId captains) { return CommandOf(side, captains); };
    AddStepsAndPositions<EfisMode>(
        table, id(CaptEfisModeLeft), [=](Step step) { EfisModeSelectorStep(side, step); },
        [=](EfisMode mode) { EfisModeSelectorSet(side, mode); });
    AddPositions<MapView>(table, kExpanded[side], [=](MapView view) { EfisMapViewSet(side, view); });
    AddSteps(table, id(CaptEfisRangeLeft), id(CaptEfisRangeRight),
             [=](Step step) { EfisRangeSelectorStep(side, step); });
    // The range ids must be consecutive and in index order: index 0 is CaptEfisRange5 itself and
    // index 2 is two ids further on. The upper bound is inclusive, so there are kMaxEfisRangeIndex
    // + 1 rows per side.
    for (int index = 0; index <= kMaxEfisRangeIndex; ++index)
        table.Add(id(CaptEfisRange5) + index, [=](const CommandCall& call) { SetRange(side, index, call.road); });
}

} // namespace

void AddEfisCommands(CommandTable& table) {
    constexpr PerSide<CommandId> kTerrain{CaptEfisTerr, FoEfisTerr};
    for (Side side : kSides) {
        for (const auto& button : kButtons) table.Add(CommandOf(side, button.captains), [=] { button.press(side); });
        table.Add(kTerrain[side], [=] { EfisTerrButton(side); });
        AddMinsAndBaro(table, side);
        // The inner loop is over the pointers, not the pilots, which makes four switches in all.
        for (Side pointer : kSides) AddPointerSwitch(table, side, pointer);
        AddMapSelectors(table, side);
    }
}
