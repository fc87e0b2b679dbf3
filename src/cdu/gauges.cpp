/*
 * Builds the gauge of one CDU from widgets placed by the KeypadLayout for its side and size.
 * Pushes go to PressCduKey with the side and the key, except for CLR, which goes through
 * CduClrKeyEvent so that its release is noticed as well. Lamps are tied to per-side state, so the
 * gauges of one CDU light alike whatever their size. The screen shows the CDU's shared picture
 * when this instance may claim it, and black otherwise.
 */
#include "cdu/gauges.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "cdu/keypad_layout.h"
#include "cdu/keys.h"
#include "cdu/line_keys.h"
#include "cdu/palette.h"
#include "common/text.h"
#include "displays/instances.h"
#include "displays/surfaces.h"
#include "outputs/panel_windows.h"
#include "panels/panel.h"
#include "state/cdu/lamps.h"
#include "state/systems/equipment/autoflight.h"

namespace {

using enum CduKey;
using KeyRows = std::initializer_list<std::initializer_list<CduKey>>;

// Must equal the width of the standard layout in keypad_layout.cpp, since Annunciators gives its
// positions in that layout's pixels and scales them from here.
constexpr double kStandardWidth = 331;
constexpr Rect kCloseQuadrantBox{236, 0, 31, 31};

Widget KeyCap(Side cdu, CduKey key, Rect box) {
    std::string legend(CduKeyLabel(key));
    // A legend of two words is stacked, so "INIT REF" takes two lines on the cap.
    std::ranges::replace(legend, ' ', '\n');
    // Relies on the line-select keys coming first in CduKey. Their labels, such as "1L", are for
    // KEY TEST and not for the cap.
    if (key <= R6) legend = "-";
    // CLR must report its release too, because Clear counts the events of one hold and the release
    // sets that count back to 0.
    if (key == Clr) return Key(box, legend).Click({CduClrKeyEvent, cdu}, kUntilReleased);
    return Key(box, legend).Click({PressCduKey, cdu, key});
}

// A key's place in the nested lists is its cell in the grid. An empty inner list draws nothing but
// still uses up a row, which PageKeys relies on.
template <typename Grid>
Widget KeyBlock(Side cdu, const Grid& grid, KeyRows rows) {
    std::vector<Widget> keys;
    for (int row = 0; const auto& rowKeys : rows) {
        for (int column = 0; CduKey key : rowKeys) keys.push_back(KeyCap(cdu, key, grid.Box(column++, row)));
        ++row;
    }
    return Group(std::move(keys));
}

Widget PageKeys(Side cdu, const KeypadLayout& layout) {
    // The second row has its own copy of the grid, since MENU may stand slightly out of line with
    // the column above it. On the throttle gauge its x is 29 where the column has 31. The first
    // block leaves that row empty.
    auto menuRow = layout.pageKeys;
    menuRow.x[0] = layout.menuKeyX;
    return Group({
        KeyBlock(cdu, layout.pageKeys, {{InitRef, Rte, Clb, Crz, Des}, {}, {N1Limit, Fix}, {PrevPage, NextPage}}),
        KeyBlock(cdu, menuRow, {{}, {Menu, Legs, DepArr, Hold, Prog}}),
    });
}

Widget ExecKey(Side cdu, const KeypadLayout& layout) {
    const Rect key{{layout.execKeyX, layout.pageKeys.y[1]}, layout.pageKeys.key};
    // The light bar ends one pixel above the key. In the standard size the key is 24 high at y
    // 301, so the bar is 8 high and starts at 292.
    const double barHeight = std::round(key.height / 3);
    return Group({
        KeyCap(cdu, Exec, key),
        Lamp({key.x, key.y - barHeight - 1, key.width, barHeight}, "", LampColor::White, &g_CduLampExec[cdu]),
    });
}

// The two halves answer over the legend below them as well.
Widget BrightnessKeys(Side cdu, const KeypadLayout& layout) {
    const Rect dimmer = layout.brightness.Box(0, 0);
    const Rect brighter = layout.brightness.Box(1, 0);
    // The drawn cap is the upper 60% of the cell, while the click spot is the whole cell and so
    // takes in the legend under it.
    const Size cap{dimmer.width, dimmer.height * 0.6};
    return Group({
        Key({dimmer.TopLeft(), cap}, "-").Spot(dimmer, Cursor::LeftArrow, {PressCduKey, cdu, BrtDecrease}, kWhileHeld),
        Key({brighter.TopLeft(), cap}, "+")
            .Spot(brighter, Cursor::RightArrow, {PressCduKey, cdu, BrtIncrease}, kWhileHeld),
        Label({brighter.x, dimmer.y + dimmer.height * 0.76}, "BRT", dimmer.height / 5),
    });
}

Widget Keypad(Side cdu, const KeypadLayout& layout) {
    return Group({
        KeyBlock(cdu, layout.lineSelect, {{L1, R1}, {L2, R2}, {L3, R3}, {L4, R4}, {L5, R5}, {L6, R6}}),
        PageKeys(cdu, layout),
        ExecKey(cdu, layout),
        BrightnessKeys(cdu, layout),
        KeyBlock(
            cdu, layout.digits,
            {{Digit1, Digit2, Digit3}, {Digit4, Digit5, Digit6}, {Digit7, Digit8, Digit9}, {Dot, Digit0, PlusMinus}}),
        KeyBlock(cdu, layout.letters,
                 {{A, B, C, D, E},
                  {F, G, H, I, J},
                  {K, L, M, N, O},
                  {P, Q, R, S, T},
                  {U, V, W, X, Y},
                  {Z, Space, Del, Slash, Clr}}),
    });
}

// The small gauges have them in the same places, to scale.
Widget Annunciators(Side cdu, const KeypadLayout& layout) {
    // On the IFR gauge the scale is 232 / 331, about 0.70, so the DSPY lamp at (17, 382) lands on
    // (12, 268) and measures 10 by 25.
    const double scale = layout.size.width / kStandardWidth;
    const auto at = [scale](int x, int y) {
        return Rect{std::round(x * scale), std::round(y * scale), std::round(14 * scale), std::round(35 * scale)};
    };
    return Group({
        Lamp(at(17, 382), "D\nS\nP\nY", LampColor::White, &g_CduLampDspy[cdu]),
        Lamp(at(17, 420), "F\nA\nI\nL", LampColor::Amber, &g_CduLampFail[cdu]),
        Lamp(at(300, 379), "M\nS\nG", LampColor::White, &g_CduLampMsg[cdu]),
        Lamp(at(300, 417), "O\nF\nS\nT", LampColor::White, &g_CduLampOfst[cdu]),
    });
}

bool TypingLampLit(Side cdu) { return g_CduTypingMode[cdu] && !g_CduUnpowered[cdu]; }

void PaintScreenRecess(const Easel& easel) {
    easel.canvas.FillAndStroke(RoundedRect(easel.box, 5), kBlack, easel.colors.edge);
}

// The claim is tested first, so it is made on each call, even while the blanking countdown runs
// and the screen stays black.
void PresentScreen(Side cdu, Element& screen, const GaugeHeader& instance) {
    if (ClaimPicture(kCduDisplay[cdu], instance) && !g_CduBlankCountdown[cdu].Running()) {
        ShowPicture(screen, kCduDisplay[cdu]);
    } else {
        ShowBlack(screen);
    }
}

} // namespace

// The recess reaches five pixels past the screen on every side and stands before it in the list,
// because its black fill covers the screen's area too. Only the keypad is moved by keyShift; the
// screen and typing box come already shifted from KeypadLayoutOf.
Gauge CduGauge(Side cdu, CduGaugeKind kind) {
    const KeypadLayout layout = KeypadLayoutOf(cdu, kind);
    std::vector<Widget> widgets{
        Painted(layout.screen.Inset(-5), PaintScreenRecess),
        Screen(layout.screen, std::bind_front(PresentScreen, cdu))
            .Spot(layout.popupArea, Cursor::Hand, {ToggleWindow, kCduPopupWindow[cdu]}),
        Lamp(layout.typingBox, "KEYBOARD", LampColor::Green, {TypingLampLit, cdu}).Click({CduTypingModeClick, cdu}),
        Keypad(cdu, layout).Moved(layout.keyShift),
        Annunciators(cdu, layout),
    };
    // Only the first officer's throttle-quadrant gauge carries the key that toggles the quadrant's
    // window.
    if (cdu == Side::Right && kind == CduGaugeKind::Throttle) {
        widgets.push_back(Key(kCloseQuadrantBox.Inset(7), "X")
                              .Spot(kCloseQuadrantBox, Cursor::Hand, {ToggleWindow, PanelWindow::ThrottleQuadrant}));
    }

    Gauge gauge = Panel(Format("CDU%d%s", Number(cdu), layout.nameSuffix), layout.size, std::move(widgets));
    gauge.tooltip = "Control Display Unit";
    gauge.shownWhen = std::not_fn(IsUnlitInVirtualCockpit);
    gauge.screenAlwaysShown = true;
    // The side is captured by value, as the handler outlives this call.
    gauge.onService = [cdu](GaugeHeader&, GaugeService service) {
        if (service == GaugeService::PreInitialize) ComputeCduPalette(cdu);
    };
    return gauge;
}
