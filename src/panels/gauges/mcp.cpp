/*
 * Builds the two autopilot panel gauges as trees of widgets over shared state. Widgets that show
 * something keep the address of a global (a digit code, a lamp, a knob frame or a switch
 * position), and mouse events run handlers with a step or side bound in. Small helpers make
 * windows, keys and knobs, section functions place them in panel pixels, and AddMcpGauges joins
 * the sections. Pictures and the areas that take clicks are often separate widgets with rectangles
 * of their own, so moving one usually means moving the other too.
 */
#include "state/autoflight/mcp.h"
#include "autoflight/engage_controls.h"
#include "autoflight/mcp_buttons.h"
#include "autoflight/mcp_knobs.h"
#include "common/text.h"
#include "gauge/widgets.h"
#include "panels/gauges/gauges.h"
#include "panels/panel.h"
#include "state/autoflight/mcp_display.h"
#include "state/core/aircraft_entry.h"

namespace {

constexpr Size kPanelSize{659, 148};
constexpr MouseFlags kKnobEvents = kHeldOrWheeled | kMouseRightPress;

constexpr double kCellWidth = 9;
constexpr double kCellHeight = 14;
constexpr double kWindowTop = 25;
constexpr double kTitleY = 16;

constexpr Point kHeadingKnobCenter{274, 75};
constexpr double kBankDetentDeg = 30;

bool HasStyle(McpStyle style) { return g_McpStyle == style; }

// The standard panel has amber digits, the alternative one white.
Widget StyledCell(double x, const int& code) {
    // Two cells lie on the same place and read the same code, and their conditions show the one
    // that matches the style. The address of `code` is kept, so callers must pass lasting storage
    // and not a temporary.
    const auto inStyle = [&](McpStyle style, LampColor color) {
        return Cell({x, kWindowTop, kCellWidth, kCellHeight}, &code, {"0123456789 A-+.", color})
            .When({HasStyle, style});
    };
    return Group({inStyle(McpStyle::Standard, LampColor::Amber), inStyle(McpStyle::Alternative, LampColor::White)});
}

// The digits begin at x, after the symbol if there is one.
Widget ValueWindow(double x, std::string title, std::span<const int> codes, const int* symbol = nullptr) {
    const double left = symbol ? x - kCellWidth : x;
    // Without a symbol the first two terms of the width cancel. The speed window, with its x of
    // 143 and a symbol, starts at 134; four codes, say, would make it 9 + 36 = 45 wide.
    const Rect glass{left, kWindowTop, x - left + kCellWidth * codes.size(), kCellHeight};
    std::vector<Widget> parts{Label({glass.Center().x, kTitleY}, std::move(title)), Window(glass.Inset(-2))};
    if (symbol) parts.push_back(StyledCell(left, *symbol));
    for (std::size_t i = 0; i < codes.size(); ++i) parts.push_back(StyledCell(x + i * kCellWidth, codes[i]));
    return Group(std::move(parts));
}

// The two halves of a knob, which share a column of pixels.
Widget Halves(Rect left, Action decrease, Action increase, MouseFlags events = kKnobEvents) {
    // Starting one pixel early leaves no dead column. The speed knob's left half, 25 wide from
    // 143, ends at 168 and the right one starts at 167: 49 pixels together, the width of the
    // knob's picture.
    const Rect right{left.Right() - 1, left.y, left.width, left.height};
    return Area(left).Spot(left, Cursor::LeftArrow, decrease, events).Spot(right, Cursor::RightArrow, increase, events);
}

// The handler gets the mouse flags as well as the bound step, so it can tell a wheel turn from a
// press.
Widget KnobHalves(Rect left, void (*turn)(Step, MouseFlags)) {
    return Halves(left, {turn, Step::Back}, {turn, Step::Forward});
}

Widget ModeKey(double x, double y, std::string legend, const bool& lit, Action press) {
    return LitKey({x, y, 36, 35}, std::move(legend), &lit).Click(std::move(press));
}

Widget SmallButton(Rect spot, std::string legend, const PushButton& button, Action press) {
    return Group({
        Button(spot, "", &button).Click(std::move(press)),
        Label({spot.Center().x, spot.Bottom() + 4}, std::move(legend), Easel::kNameSize),
    });
}

// What differs between the two ends of the panel. `courseKnobHalf` is the left half of the knob;
// its picture and its right half are worked out from it.
struct PilotPlaces {
    double windowX;
    Rect courseKnobHalf;
    Rect masterLight;
    Rect flightDirector;
};

constexpr PerSide<PilotPlaces> kPilotPlaces{{
    {34, {19, 44, 22, 47}, {63, 62, 17, 13}, {46, 96, 22, 33}},
    {591, {601, 46, 22, 46}, {581, 62, 17, 13}, {583, 96, 21, 31}},
}};

Widget PilotControls(Side side) {
    const auto& [windowX, half, masterLight, flightDirector] = kPilotPlaces[side];
    // A half 22 wide gives a knob picture of 2 * 22 - 1 = 43, which allows for the column shared
    // in Halves. The flight director switch is drawn from y 90 at a height of 48, but the click is
    // taken in its own smaller rectangle.
    return Group({
        ValueWindow(windowX, "COURSE", g_McpCourseDigits[side]),
        Knob({half.x, half.y, 2 * half.width - 1, half.height}, "", kFineKnobFrames, &g_McpCourseKnob[side].frame),
        Halves(half, {TurnMcpCourseKnob, side, Step::Back}, {TurnMcpCourseKnob, side, Step::Forward}),
        Lamp(masterLight, "MA", LampColor::Green, &g_McpLights.master[side]),
        Toggle({flightDirector.x, 90, flightDirector.width, 48}, "", "OFF|F/D", &g_FdSwitch[side], Throw::Up),
        Area(flightDirector).Click({McpFdSwitchClick, side}),
    });
}

Widget SpeedControls() {
    return Group({
        Lamp({91, 16, 15, 5}, "", LampColor::Green, &g_McpLights.atArm),
        Label({98.5, 9}, "A/T"),
        Toggle({83, 22, 31, 48}, "", "OFF|ARM", &g_AtArmSwitch, Throw::Up),
        Area({83, 19, 31, 48}).Click(McpAtArmSwitchClick),
        Key({88, 76, 21, 20}, "TO\nGA"),
        Area({88, 76, 21, 22}).Click(TogaSwitchPress),
        ModeKey(68, 97, "N1", g_McpLights.n1, McpN1Click),
        ModeKey(107, 97, "SPEED", g_McpLights.speed, McpSpeedClick),
        ValueWindow(143, "IAS/MACH", g_McpSpeedDigits, &g_McpSpeedLimitSymbol),
        SmallButton({114, 57, 25, 27}, "C/O", g_McpChangeoverButton, McpChangeoverClick),
        Knob({143, 55, 49, 51}, "", kCoarseKnobFrames, &g_McpSpeedKnob.frame),
        KnobHalves({143, 55, 25, 51}, TurnMcpSpeedKnob),
        SmallButton({191, 51, 27, 27}, "SPD INTV", g_McpSpdIntvButton, McpSpdIntvClick),
        ModeKey(196, 13, "VNAV", g_McpLights.vnav, McpVnavClick),
        ModeKey(196, 97, "LVL\nCHG", g_McpLights.lvlChg, McpLvlChgClick),
    });
}

// The division of the count is whole-number, so one index points straight up and the rest fan out
// from it. With a count of five, for instance, index 0 gives -60, index 2 gives 0 and index 4
// gives 60.
double BankDetentDeg(int index) { return (index - kMcpBankAngleCount / 2) * kBankDetentDeg; }

// The ring round the heading knob.
Widget BankAngleSelector() {
    // The frame number is the selected index. Coordinates are turned about the centre, so the
    // pointer is described once, upright, with its tip 22 above the origin, which just reaches the
    // edge of the 44-pixel box.
    const auto paintRing = [](const Easel& easel) {
        const auto turned = easel.canvas.Place(easel.box.Center(), BankDetentDeg(easel.frame));
        easel.canvas.FillAndStroke(Circle({}, 19), easel.colors.key, {easel.colors.edge, 0.9});
        easel.canvas.Fill(Polygon({{0, -22}, {4, -14}, {-4, -14}}), easel.colors.legend);
    };
    std::vector<Widget> parts{
        Icon(Rect::Around(kHeadingKnobCenter, 44, 44), kMcpBankAngleCount, paintRing, &g_McpBankAngleIndex),
        Halves({244, 42, 30, 13}, {StepMcpBankAngle, Step::Back}, {StepMcpBankAngle, Step::Forward}, kWhileHeld),
    };
    // The labels use the same angles as the pointer, so a limit stands where the ring points when
    // its index is selected.
    for (int index = 0; index < kMcpBankAngleCount; ++index) {
        parts.push_back(Label(PolarPoint(kHeadingKnobCenter, 27, BankDetentDeg(index)),
                              Format("%d", BankLimitDeg(index)), Easel::kNameSize));
    }
    return Group(std::move(parts));
}

// The heading and altitude knobs of the alternative panel are smooth, and are not seen to turn.
Widget StyledKnob(Rect box, int frames, const McpKnob& knob) {
    const auto paintSmooth = [](const Easel& easel) {
        const Point center = easel.box.Center();
        easel.canvas.FillAndStroke(Circle(center, easel.box.height * 0.4), easel.colors.knob, {easel.colors.edge, 0.9});
        easel.canvas.Stroke(Circle(center, easel.box.height * 0.27), {easel.colors.edge, 0.7});
    };
    return Group({
        Knob(box, "", frames, &knob.frame).When({HasStyle, McpStyle::Standard}),
        StaticImage(box, paintSmooth).When({HasStyle, McpStyle::Alternative}),
    });
}

Widget LateralControls() {
    // The ring goes in before the knob, which is painted over its middle. Its radius is 19 against
    // 18 for the knob's box, so the rim and the pointer stay visible.
    return Group({
        ValueWindow(253, "HEADING", g_McpHeadingDigits),
        BankAngleSelector(),
        StyledKnob(Rect::Around(kHeadingKnobCenter, 36, 36), kCoarseKnobFrames, g_McpHeadingKnob),
        KnobHalves({246, 54, 28, 44}, TurnMcpHeadingKnob),
        ModeKey(254, 97, "HDG\nSEL", g_McpLights.hdgSel, McpHdgSelClick),
        ModeKey(302, 13, "LNAV", g_McpLights.lnav, McpLnavClick),
        ModeKey(302, 55, "VOR\nLOC", g_McpLights.vorLoc, McpVorLocClick),
        ModeKey(302, 97, "APP", g_McpLights.app, McpAppClick),
    });
}

Widget VerticalControls() {
    // The wheel's upper spot steps back, beside DN, and its lower one steps forward, beside UP.
    // They share the row at y 90 and reach beyond the wheel's sides.
    return Group({
        ValueWindow(347, "ALTITUDE", g_McpAltitudeDigits),
        StyledKnob({352, 52, 47, 44}, kFineKnobFrames, g_McpAltitudeKnob),
        KnobHalves({352, 52, 24, 44}, TurnMcpAltitudeKnob),
        SmallButton({401, 51, 27, 27}, "ALT INTV", g_McpAltIntvButton, McpAltIntvClick),
        ModeKey(357, 97, "ALT\nHOLD", g_McpLights.altHold, McpAltHoldClick),
        ModeKey(401, 97, "V/S", g_McpLights.vs, McpVsClick),
        ValueWindow(429, "VERT SPEED", g_McpVsDigits, &g_McpVsSign),
        Thumbwheel({448, 50, 20, 82}, kCoarseKnobFrames, &g_McpVsWheel.frame)
            .Spot({446, 45, 34, 46}, Cursor::LeftArrow, {TurnMcpVsWheel, Step::Back}, kKnobEvents)
            .Spot({446, 90, 34, 46}, Cursor::RightArrow, {TurnMcpVsWheel, Step::Forward}, kKnobEvents),
        Label({477, 58}, "DN", Easel::kNameSize),
        Label({477, 124}, "UP", Easel::kNameSize),
    });
}

// Pulled down, it uncovers an amber stripe.
void PaintDisengageBar(const Easel& easel) {
    const bool up = easel.frame == 1;
    const Rect slot = easel.box.Inset(2);
    // The bar fills half the slot. In a box 36 high the slot is 32 high and the bar 16, starting
    // at y 2 when up and at y 18 when down.
    const Rect bar{slot.x, up ? slot.y : slot.Center().y, slot.width, slot.height / 2};
    // The slot must be filled before the bar hides half of it. What stays in view is the lower
    // half in the edge colour when up, or the upper half in amber when down.
    easel.canvas.Fill(RoundedRect(slot, 2), up ? easel.colors.edge : easel.colors.Lit(GlowOf(LampColor::Amber)));
    easel.canvas.FillAndStroke(RoundedRect(bar, 2), easel.colors.key, {easel.colors.knob, 0.8});
    easel.Write("DISENGAGE", bar.Inset(2), easel.colors.legend);
}

Widget EngageControls() {
    return Group({
        Label({535.5, kTitleY - 2}, "A/P ENGAGE"),
        ModeKey(495, 22, "CMD A", g_McpLights.cmd[Side::Left], {McpCmdClick, Side::Left}),
        ModeKey(540, 22, "CMD B", g_McpLights.cmd[Side::Right], {McpCmdClick, Side::Right}),
        ModeKey(495, 63, "CWS A", g_McpLights.cws[Side::Left], {McpCwsClick, Side::Left}),
        ModeKey(540, 63, "CWS B", g_McpLights.cws[Side::Right], {McpCwsClick, Side::Right}),
        Icon({497, 107, 77, 36}, 2, PaintDisengageBar, &g_ApDisengageBarLatched).Click(McpApDisengageBarClick),
    });
}

} // namespace

// Each pilot's set of panels has one.
void AddMcpGauges(std::vector<Gauge>& gauges) {
    for (const char* name : {"MCP_CAPT", "MCP_FO"}) {
        // Both gauges carry both pilots' controls and are bound to the same globals, so a change
        // made on one shows on the other.
        gauges.push_back(Panel(name, kPanelSize,
                               {PilotControls(Side::Left), SpeedControls(), LateralControls(), VerticalControls(),
                                EngageControls(), PilotControls(Side::Right)}));
    }
}
