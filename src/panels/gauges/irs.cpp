/*
 * Builds the single IRS gauge, with the display and keypad in the upper part and the two mode
 * selectors on a plate below. The display windows read digits and marks that are held elsewhere,
 * and the keys only pass on what was pressed, so nothing typed is kept here.
 */
#include <span>

#include "common/text.h"
#include "gauge/widgets.h"
#include "panels/gauges/gauges.h"
#include "panels/gauges/readouts.h"
#include "panels/irs.h"
#include "panels/panel.h"
#include "state/panels/irs.h"
#include "state/systems/irs.h"
#include "state/systems/isdu.h"

namespace {

constexpr Size kCell{14, 18};

// The degree sign stands before the last three cells, the point before the last, and the minute sign after it.
Widget DisplayWindow(int x, std::span<const int> cells, const std::array<bool, 3>& marks) {
    const Rect box{x, 24, kCell.width * cells.size(), kCell.height};
    // Gives a 4 wide box centred on the edge between two cells, counted from the right. With six
    // cells from x 20 the window ends at 104, and markBefore(3) starts at 104 - 42 - 2 = 60.
    const auto markBefore = [&](int cellsLeft) {
        return Rect{box.Right() - cellsLeft * kCell.width - 2, box.y, 4, box.height};
    };
    return Group({
        DigitWindow(box, cells, {"0123456789 ENS W H"}),
        Dots(markBefore(3), {0.15}, &marks[0]),
        Dots(markBefore(1), {0.85}, &marks[1]),
        Dots(markBefore(0), {0.1, 0.2}, &marks[2]),
    });
}

// Columns are 29 apart and rows 28, one more than the size of a key, which leaves a 1 pixel gap.
Rect KeyBox(int column, int row) { return {132 + 29 * column, 52 + 28 * row, 28, 27}; }

Widget Keypad() {
    std::vector<Widget> keys{
        LitKey(KeyBox(0, 3), "ENT", &g_IsduEntLight, LampColor::White).Click(IrsEnterKey),
        Key(KeyBox(1, 3), "0").Click({IrsDigitKey, 0}),
        LitKey(KeyBox(2, 3), "CLR", &g_IsduClrLight, LampColor::White).Click(IrsClearKey),
    };
    // Digits fill the top three rows from the left: 5 goes to column 1, row 1, at x 161 and y 80.
    // Zero is left out because it sits between ENT and CLR in the fourth row.
    for (int digit = 1; digit <= 9; ++digit) {
        const char letter = kIrsKeyLetters[digit];
        // A blank in kIrsKeyLetters means the key shows its digit alone; otherwise the letter goes
        // above it.
        const std::string legend = letter == ' ' ? Format("%d", digit) : Format("%c\n%d", letter, digit);
        keys.push_back(Key(KeyBox((digit - 1) % 3, (digit - 1) / 3), legend).Click({IrsDigitKey, digit}));
    }
    return Group(std::move(keys));
}

// The lamps and the 98 wide selector are all laid out about x + 49, so a unit can be moved by its
// x alone.
Widget ModeUnit(Side irs, int x) {
    return Group({
        Lamp({x + 6, 204, 42, 20}, "ALIGN", LampColor::White, &g_IrsAlignLight[irs]),
        Lamp({x + 50, 204, 42, 20}, "ON DC", LampColor::Amber, &g_IrsOnDcLight[irs]),
        Lamp({x + 6, 226, 42, 20}, "FAULT", LampColor::Amber, &g_IrsFaultLight[irs]),
        Lamp({x + 50, 226, 42, 20}, "DC FAIL", LampColor::Amber, &g_IrsDcFailLight[irs]),
        Selector({x, 250, 98, 76}, "", "OFF|ALIGN|NAV|ATT", &g_IrsModeSelector[irs])
            .StepsLeftRight({IrsModeSelectorStep, irs}),
        Label({x + 49, 318}, irs == Side::Left ? "L IRS" : "R IRS"),
    });
}

} // namespace

void AddIrsGauge(std::vector<Gauge>& gauges) {
    // The display selector is split into halves of 55. Only the half that turns back, towards
    // TEST, is bound with kUntilReleased; the other is a plain click.
    gauges.push_back(
        Panel("IRS", {232, 332},
              {
                  Plate({0, 172, 232, 160}),
                  Label({116, 12}, "IRS DISPLAY"),
                  DisplayWindow(20, g_IsduLeftDigits, g_IsduLeftMarks),
                  DisplayWindow(114, g_IsduRightDigits, g_IsduRightMarks),
                  Selector({12, 50, 110, 80}, "DSPL SEL", "TEST|TK/GS|PPOS|WIND|HDG/STS", &g_IrsDisplaySelector)
                      .Spot({12, 50, 55, 76}, Cursor::LeftArrow, {IrsDisplaySelectorTurn, Step::Back}, kUntilReleased)
                      .Spot({67, 50, 55, 76}, Cursor::RightArrow, {IrsDisplaySelectorTurn, Step::Forward}),
                  Selector({37, 126, 60, 46}, "SYS DSPL", "L|R", &g_IrsSysDisplay).Click(IrsSysDisplaySwitchToggle),
                  Keypad(),
                  Lamp({95, 180, 42, 20}, "GPS", LampColor::Amber, &g_GpsLight),
                  ModeUnit(Side::Left, 14),
                  ModeUnit(Side::Right, 120),
              }));
}
