/*
 * Lays out the APU, engine start, EEC and start lever panels and appends them to the caller's
 * list. The builders for paired controls take a Side, which picks the state element to show and is
 * bound into the click action, so the two engines can't get crossed. Widgets hold the address of
 * global state, or a lambda, and so follow the state after the panel is built.
 */
#include "panels/engines.h"
#include "common/text.h"
#include "panels/gauges/gauges.h"
#include "panels/panel.h"
#include "state/panels/engines.h"
#include "state/systems/engine_control.h"

namespace {

using enum LampColor;
using enum Side;

Gauge Apu() {
    return Panel(
        "APU", {52, 110},
        {Toggle({3, 17, 34, 85}, "APU", "OFF|ON|START", &g_ApuSwitch).StepsUpDown(ApuSwitchStep).SidewaysCursors()});
}

// The selector is drawn 76 wide around the middle of the click box but takes clicks only in the
// box itself, 63 wide for Left and 61 for Right. Moving the box moves the drawing and the label
// with it.
Widget StartSwitch(Side engine, Rect clickBox) {
    const double x = clickBox.Center().x;
    return Group({
        Label({x, 14}, Format("ENGINE START %d", Number(engine))),
        Selector(Rect::Around({x, 60}, 76, 68), "", "GRD|AUTO|CONT|FLT", &g_EngineStartSwitch[engine], Detents{-50, 50})
            .ClickedIn(clickBox)
            .StepsLeftRight({EngineStartSwitchStep, engine}),
    });
}

Gauge EngineStart() {
    return Panel("Engine_Start", {261, 110},
                 {
                     StartSwitch(Left, {9, 22, 63, 72}),
                     Toggle({100, 24, 58, 54}, "", "IGN\nL|BOTH|IGN\nR", &g_IgnitionSelector, Throw::Right)
                         .StepsLeftRight(IgnitionSelectorStep),
                     StartSwitch(Right, {187, 25, 61, 64}),
                 });
}

Widget Eec(Side engine, int switchX, int lampX) {
    return Group({
        Lamp({lampX, 16, 48, 22}, "REVERSER", Amber, &g_ReverserLight[engine]),
        Lamp({lampX, 70, 48, 22}, "ENGINE\nCONTROL", Amber, &g_EngineControlLight[engine]),
        Label({switchX + 24.5, 41}, Format("EEC %d", Number(engine))),
        GuardedLamp({switchX, 48, 49, 64}, {{"ON", White, 1}, {"ALTN", Amber, 2}}, &g_EecSwitch[engine])
            .Click({EecSwitchClick, engine}),
    });
}

Widget StartLever(Side engine, int x) {
    // The flag runs opposite to the legend: true gives position 0, IDLE, and false gives position
    // 1, CUTOFF. The engine is captured by value because the lambda outlives this call.
    const auto detent = [engine] { return g_StartLever[engine] ? 0 : 1; };
    return Lever({x, 14, 70, 100}, Format("ENG %d START", Number(engine)), "IDLE|CUTOFF", detent)
        .Click({EngineControlsStartLeverToggle, engine});
}

} // namespace

void AddEngineGauges(std::vector<Gauge>& gauges) {
    gauges.insert(gauges.end(),
                  {
                      Apu(),
                      EngineStart(),
                      Panel("EEC", {232, 122}, {Label({116, 20}, "ENGINE"), Eec(Left, 66, 13), Eec(Right, 117, 171)}),
                      Panel("Engine_Controls", {168, 128}, {StartLever(Left, 12), StartLever(Right, 86)}),
                  });
}
