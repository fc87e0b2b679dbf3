/*
 * Lays out the two cockpit panels that go with the display: the control panel, with its keypad and
 * small screen, and the annunciator with its lamps. The widgets hold no state of their own. Lamps
 * and screen lines read shared HUD variables by address, and clicks go to the control panel's key
 * functions, so a key press shows up here only through what those functions change.
 */
#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "hud/control_panel.h"
#include "hud/gauges/groups.h"
#include "panels/gauges/readouts.h"
#include "panels/panel.h"
#include "state/core/lighting.h"
#include "state/hud/control_panel.h"
#include "state/sim/link.h"

namespace {

using enum LampColor;

constexpr Size kControlSize{256, 112};
constexpr Size kAnnunciatorSize{137, 71};
constexpr Size kGlyphCell{9, 13};
constexpr Size kKeypadKey{23, 22};

// Each cell keeps the address of its number, so the line must be storage that outlives the widget,
// as the global lines passed here are. A temporary array would leave the cells reading dead
// memory.
Widget Glyphs(Point at, std::span<const int> line) {
    std::vector<Widget> cells;
    for (const int& code : line) {
        // Codes past the last glyph are drawn as that glyph, which keeps the index inside the word
        // list.
        const auto picture = [&code] { return std::min(code, kHudGlyphFeet); };
        cells.push_back(Words({at, kGlyphCell}, "0|1|2|3|4|5|6|7|8|9| |\u00B0|L|-|.|'", picture, Green));
        at.x += kGlyphCell.width;
    }
    return Group(std::move(cells));
}

Widget DisplayLines() {
    const std::span<const int> runway = g_HudRunwayLine;
    // The window comes first, as the ground for the texts. The runway line's first cell stands at
    // x = 72 and the rest start at 90, which leaves one cell of 9 pixels blank between them. The
    // two mode lists agree up to VMC and differ after it, so a standby code cannot be used for the
    // active line.
    return Group({
        Window({67, 16, 84, 69}),
        Glyphs({72, 52}, runway.first(1)),
        Glyphs({90, 52}, runway.subspan(1)),
        Glyphs({72, 68}, g_HudGlideslopeLine),
        Words({72, 36, 72, 13}, "PRI|AIII|IMC|VMC|AIII ARM|", &g_HudStandbyModeCode, Green),
        Words({72, 20, 72, 13}, "PRI|AIII|IMC|VMC|NO AIII|CLR|", &g_HudActiveModeCode, Green),
    });
}

// Counted along the rows of three.
Rect KeypadBox(int key) { return {{165 + key % 3 * kKeypadKey.width, 14 + key / 3 * kKeypadKey.height}, kKeypadKey}; }

// The key is drawn one pixel smaller on each side than its cell, but the whole cell takes the
// click, so there are no dead strips between keys.
Widget KeypadKey(int key, std::string legend, Action action) {
    return Key(KeypadBox(key).Inset(1), std::move(legend)).ClickedIn(KeypadBox(key)).Click(std::move(action));
}

Widget Keypad() {
    std::vector<Widget> keys;
    // Digit 1 goes into cell 0. The bottom row is cells 9 to 11, with 0 in the middle: cell 10
    // lies at x = 165 + 23 = 188 and y = 14 + 3 * 22 = 80.
    for (int digit = 1; digit <= 9; ++digit) {
        keys.push_back(KeypadKey(digit - 1, std::to_string(digit), {HudControlDigitKey, digit}));
    }
    keys.push_back(KeypadKey(9, "ENTER", HudControlEnterKey));
    keys.push_back(KeypadKey(10, "0", {HudControlDigitKey, 0}));
    keys.push_back(
        LitKey(KeypadBox(11).Inset(1), "TEST", &g_HudTestLamp).ClickedIn(KeypadBox(11)).Click(HudControlTestKey));
    return Group(std::move(keys));
}

// Both must hold: the panel lighting is still at its day state, and it is no longer day outside.
bool IsUnlitInTheDark() { return g_PanelLightState == PanelLightState::Day && g_TimeOfDay != TimeOfDay::Day; }

} // namespace

// The keys down the left side take clicks over a box slightly wider than their picture, 35 pixels
// against 32. The boxes are 16 pixels apart and 15 high, so they do not overlap. The dark face
// covers the whole panel and comes last in the list, after all that it has to darken.
Gauge HudControlGauge() {
    return Panel(
               "HUD_Control", kControlSize,
               {
                   Key({27, 18, 32, 15}, "MODE").ClickedIn({25, 18, 35, 15}).Click(HudControlSwapModesKey),
                   Key({27, 34, 32, 15}, "STBY").ClickedIn({25, 34, 35, 15}).Click(HudControlCycleStandbyModeKey),
                   Key({97, 95, 27, 15}, "BRT +"),
                   Key({126, 95, 27, 15}, "DIM -"),
                   LitKey({64, 95, 31, 15}, "CLR", &g_HudClrLamp).ClickedIn({65, 96, 29, 14}).Click(HudControlClearKey),
                   Lamp({28, 92, 30, 14}, "FAULT", Amber, &g_HudFaultLamp),
                   LitKey({27, 66, 32, 15}, "G/S", &g_HudGsLamp)
                       .ClickedIn({25, 66, 35, 15})
                       .Click(HudControlGlideslopeKey),
                   LitKey({27, 50, 32, 15}, "RWY", &g_HudRwyLamp)
                       .ClickedIn({25, 50, 35, 15})
                       .Click(HudControlRunwayKey),
                   Keypad(),
                   DisplayLines(),
                   DarkFaceInVirtualCockpit(kControlSize),
               })
        .Tooltip("HUD Control Panel");
}

// Only the HGS FAIL lamp can be clicked. The dark face is last here too, and shows by
// IsUnlitInTheDark.
Gauge HudAnnunciatorGauge() {
    return Panel("HUD_Annunciator", kAnnunciatorSize,
                 {
                     Lamp({32, 12, 21, 12}, "AIII", Green, &g_HudAnnAiii),
                     Lamp({86, 39, 24, 12}, "APCH", Red, &g_HudAnnApch),
                     Lamp({112, 36, 19, 25}, "HGS\nFAIL", Red, &g_HudFailLamp)
                         .ClickedIn({112, 37, 19, 25})
                         .Click(HudAnnunciatorClick),
                     Lamp({30, 39, 23, 12}, "FLARE", Green, &g_HudAnnFlare),
                     Lamp({29, 25, 26, 13}, "NO AIII", Amber, &g_HudAnnNoAiii),
                     Lamp({59, 12, 22, 12}, "RO", Green, &g_HudAnnRo),
                     Lamp({54, 39, 31, 12}, "RO ARM", White, &g_HudAnnRoArm),
                     Lamp({56, 26, 28, 12}, "RO CTN", Amber, &g_HudAnnRoCtn),
                     Lamp({85, 12, 25, 12}, "TO", Green, &g_HudAnnTo),
                     Lamp({85, 26, 26, 12}, "TO CTN", Amber, &g_HudAnnToCtn),
                     Lamp({75, 52, 35, 12}, "TO WARN", Red, &g_HudAnnToWarn),
                     DarkFace(kAnnunciatorSize).When(IsUnlitInTheDark),
                 })
        .Tooltip("HUD Annunciator Panel");
}
