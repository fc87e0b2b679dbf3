/*
 * Builds small gauge sets and checks the tables made from them: the chain of elements, the
 * pictures and the mouse rectangles. ShownElements runs a gauge's update and lists what is not
 * hidden, while RedPartOf draws a single widget and reports where its red square ended up.
 * Readings come from local variables, fixed values or the global panel state, which the tests
 * change between two looks at the same gauge.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "artwork/element_drawing.h"
#include "canvas/rasterizer.h"
#include "common/numeric.h"
#include "common/side.h"
#include "gauge/gauge_set.h"
#include "panels/panel.h"
#include "state/core/lighting.h"
#include "state/panels/electrical.h"
#include "state/sim/link.h"
#include "tests/support/picture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Color kRed = Rgb(0xFF0000);
constexpr Rect kBox{10, 10, 35, 62};

// The elements that an instance with that parameter shows after an update, by their place in the chain.
std::vector<int> ShownElements(const GaugeSet& gauges, const char* parameter = nullptr) {
    // The parameter stays in the header after the call, so it is set every time, also when it is
    // null. The update callback sets the hidden flags and has to run before the chain is read.
    GaugeHeader& gauge = *gauges.Headers().front();
    gauge.parameter = parameter;
    gauge.callback(gauge, GaugeService::PreUpdate, 0);
    std::vector<int> shown;
    int index = 0;
    for (const Element* element = gauge.elements; element; element = element->next, ++index) {
        if (!(element->imageFlags & kImageHidden)) shown.push_back(index);
    }
    return shown;
}

// The red part of a gauge of 100 by 100 pixels that has only this widget.
Rect RedPartOf(Widget widget) {
    // The background paints nothing, so the black image shows through and red can only come from
    // the widget.
    const GaugeSet gauges({{.size = {100, 100}, .background = [](const Easel&) {}, .widgets = {std::move(widget)}}});
    Image image(100, 100, kBlack);
    // Pictures are painted on demand by resource id, so no artwork file is needed.
    DrawElements(image, *gauges.Headers().front()->elements, [&](int id) {
        const Canvas canvas = gauges.Resources().at(id).Paint(nullptr);
        const Size size = canvas.Bounds().Extent();
        return Bitmap{Share(Rasterize(canvas, ToInt(size.width), ToInt(size.height), kTransparent)), size};
    });

    std::optional<Rect> red;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Pixels at a smoothed edge count if they are more than half red. The result is the
            // smallest rectangle round the ones that count, or an empty one if there are none.
            if (Rgb(image.At(x, y)).r > 127) red = Union(red.value_or(Rect{x, y, 1, 1}), {x, y, 1, 1});
        }
    }
    return red.value_or(Rect{});
}

// Moves the square 10 units right for each frame, so its position tells which frame was drawn.
Painter RedSquare(Rect square) {
    return [square](const Easel& easel) { easel.canvas.Fill(square.Moved({10 * easel.frame, 0}), kRed); };
}

Reading Fixed(double value) {
    return [value] { return value; };
}

TEST(PanelGauge, ShowsTheBankOfThePanelLighting) {
    // A panel with one switch has two elements, background and switch, and both are there once for
    // each of three kinds of lighting. The order in the chain is day, dome light, night, so night
    // shows 4 and 5.
    const GaugeSet gauges({Panel("Test", {100, 100}, {Toggle(kBox, "GALLEY", "OFF|ON", &g_ElecCabUtilSwitch)})});

    EXPECT_THAT(ShownElements(gauges), ElementsAre(0, 1));
    g_PanelLightState = PanelLightState::Night;
    EXPECT_THAT(ShownElements(gauges), ElementsAre(4, 5));
    g_PanelLightState = PanelLightState::NightWithDomeLight;
    EXPECT_THAT(ShownElements(gauges), ElementsAre(2, 3));

    const Element* chain = gauges.Headers().front()->elements;
    EXPECT_FALSE(chain[1].imageFlags & kImageBright);
    EXPECT_TRUE(chain[3].imageFlags & kImageBright);
}

TEST(PanelGauge, ConditionsHideRowsAndWholeInstances) {
    bool flagShown = false;
    bool groundPower = false;
    const GaugeSet gauges({Panel("Test", {100, 100},
                                 {Label({50, 50}, "OFF").When(&flagShown),
                                  Lamp(kBox, "GRD POWER", LampColor::Blue, &groundPower).GlowsWhen(&groundPower)})
                               .When(std::not_fn(IsUnlitInVirtualCockpit))});

    // Each bank has three elements: background, label and lamp. The label's condition is false and
    // hides it, but the unlit lamp still shows its own picture.
    EXPECT_THAT(ShownElements(gauges, "VC"), ElementsAre(0, 2));
    flagShown = groundPower = true;
    g_TimeOfDay = TimeOfDay::Night;
    // The glowing lamp is taken from the second bank, where it is element 2 + 3 = 5, while
    // background and label stay in the first. The panel's own condition hides even the background
    // in the second check.
    EXPECT_THAT(ShownElements(gauges), ElementsAre(0, 1, 5));
    EXPECT_THAT(ShownElements(gauges, "VC"), IsEmpty());
}

// The artwork is shared, so a picture's id must not depend on what is fitted. A part that is not
// fitted loses its header, element and mouse rectangle but keeps its place among the resources.
TEST(PanelGauge, WhatIsNotFittedKeepsItsResourceIds) {
    const auto build = [](bool fitted) {
        return GaugeSet({Panel("Optional", {100, 100}, {}).FittedIf(fitted),
                         Panel("Test", {100, 100}, {Key(kBox, "C/R").Click([] {}).FittedIf(fitted)})});
    };
    const GaugeSet with = build(true);
    const GaugeSet without = build(false);

    ASSERT_EQ(without.Headers().size(), 1U);
    EXPECT_EQ(without.Resources().size(), with.Resources().size());
    // Both are the background of the second bank. It comes third when the key lies before it and
    // second when the key is left out.
    EXPECT_EQ(without.Headers()[0]->elements[1].resourceId, with.Headers()[1]->elements[2].resourceId);
    EXPECT_EQ(without.Headers()[0]->mouseRects[1].kind, MouseRectKind::End);
}

TEST(PanelGauge, RowBecomesAnIconAndMouseRectangles) {
    PerSide<MouseFlags> heard{};
    const auto turn = [&heard](Side side, MouseFlags event) { heard[side] = event; };
    const GaugeSet gauges({Panel("Test", {236, 500},
                                 {GuardedToggle({24, 175, 75, 58}, "", "BAT|OFF|AUTO", &g_ElecStandbyPowerSwitch)
                                      .LeftRight({turn, Side::Left}, {turn, Side::Right}, kHeldOrWheeled)})
                               .Tooltip("Electrical")});
    const GaugeHeader& gauge = *gauges.Headers().front();

    const Element& icon = gauge.elements[1];
    // Three positions need four pictures, since the closed guard has one of its own. It is picture
    // 0, and the positions follow it, so the last one reads 3.
    EXPECT_EQ(icon.imageCount, 4);
    EXPECT_EQ(icon.value.callback(icon), 0);
    g_ElecStandbyPowerSwitch.OpenGuard();
    EXPECT_EQ(icon.value.callback(icon), 3);

    EXPECT_EQ(gauge.mouseRects[0].kind, MouseRectKind::Parent);
    EXPECT_STREQ(gauge.mouseRects[1].tooltip, "Electrical");
    const MouseRect& right = gauge.mouseRects[3];
    // The box is 75 wide and cannot be halved evenly. The left part gets 37, so the right one
    // starts at 24 + 37 = 61 and is 38 wide.
    EXPECT_THAT(right.box, testing::FieldsAre(61, 175, 38, 58));
    EXPECT_EQ(right.cursor, Cursor::RightArrow);
    EXPECT_EQ(right.events, 0x20206000U);
    EXPECT_EQ(gauge.mouseRects[4].kind, MouseRectKind::End);

    right.callback(right, {}, kMouseWheelUp);
    // Only the right side hears the event; the left keeps its initial 0.
    EXPECT_EQ(heard, (PerSide<MouseFlags>{0, kMouseWheelUp}));
}

TEST(Elements, EachKindMovesAsItsReadingSays) {
    const Painter corner = RedSquare({0, 0, 10, 10});
    const Rect window{20, 20, 40, 40};
    const Pictures bug{{10, 10}, corner};
    const Pictures card{{200, 200}, RedSquare({95, 80, 10, 10})};

    // The fraction is cut off, so 2.9 is frame 2 and the square moves 20 to the right. With three
    // frames a reading of 3 is out of range, and nothing is drawn.
    EXPECT_EQ(RedPartOf(Icon(window, 3, corner, Fixed(2.9))), Rect(40, 20, 10, 10));
    EXPECT_EQ(RedPartOf(Icon(window, 3, corner, Fixed(3))), Rect());
    // The hand turns about the middle of its lower end. A reading of 90 turns it clockwise, so its
    // red tip points right, 30 to 40 units from the centre.
    EXPECT_EQ(RedPartOf(Rotor({50, 50}, {{10, 40}, corner}, {5, 40}, Fixed(90))), Rect(80, 45, 10, 10));
    // Readings are multiplied by their scale: 5 times 2 moves it 10 right, and 5 times -1 moves it
    // 5 up, beyond the window's top edge.
    EXPECT_EQ(RedPartOf(Slider(window, corner, {Fixed(5), 2}, {Fixed(5), -1})), Rect(30, 15, 10, 10));
    // The range from -30 to 30 takes the bug's centre from the window's top to its bottom, so 0
    // lies in the middle at 40. A reading of 40 is held at 30, which puts the centre on the lower
    // edge at 60, and the window cuts off half of the bug.
    EXPECT_EQ(RedPartOf(MovingImage(window, bug, {}, {Fixed(0), 1, -30, 30})), Rect(20, 35, 10, 10));
    EXPECT_EQ(RedPartOf(MovingImage(window, bug, {}, {Fixed(40), 1, -30, 30})), Rect(20, 55, 10, 5));
    // The card's red square lies 10 to 20 above its centre. A reading of -15 moves the card down
    // by 15, from 20 to 35. A turn of 90 degrees goes anticlockwise here, unlike the rotor's, and
    // brings the square to the left.
    EXPECT_EQ(RedPartOf(Sprite(window, {40, 40}, card, {}, {Fixed(-15)}, {})), Rect(35, 35, 10, 10));
    EXPECT_EQ(RedPartOf(Sprite(window, {40, 40}, card, {}, {}, {Fixed(90)})), Rect(20, 35, 10, 10));
}

TEST(Elements, NeedleFollowsAnUnevenScaleAndStopsAtItsEnds) {
    // Angles are interpolated between neighbouring marks. From 5 to 40 the scale covers 70 degrees
    // in 35 units, so a reading of 10 stands at 10 degrees.
    const DialScale scale{{{0, -90, "UP"}, {5, 0, "5"}, {40, 70, "40"}}};
    EXPECT_DOUBLE_EQ(scale.AngleDeg(2.5), -45);
    EXPECT_DOUBLE_EQ(scale.AngleDeg(10), 10);
    EXPECT_EQ(scale.AngleDeg(99), 70);
    // A reading that is not a number must still give an angle to draw, and it rests at the first
    // mark.
    EXPECT_EQ(scale.AngleDeg(NAN), -90);
}

} // namespace
