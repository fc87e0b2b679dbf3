#pragma once

#include <optional>
#include <vector>

#include "gauge/bindings.h"
#include "gauge/easel.h"

// The mouse events that a spot answers.
inline constexpr MouseFlags kOnPress = kMousePress;
inline constexpr MouseFlags kWhileHeld = kOnPress | kMouseRepeat;
inline constexpr MouseFlags kUntilReleased = kWhileHeld | kMouseRelease;
inline constexpr MouseFlags kHeldOrWheeled = kWhileHeld | kMouseWheelUp | kMouseWheelDown;
inline constexpr MouseFlags kWhileDragged = kOnPress | kMouseDrag;

// The pictures of one element, which become consecutive resources.
struct Pictures {
    Size size;
    Painter paint;
    int count = 1;
};

// How a reading moves an element along one axis.
struct Motion {
    Reading reading;
    double scale = 1;   // sliders and sprites: pixels or degrees per unit
    double minimum = 0; // moving images: the readings at the two ends of the travel
    double maximum = 0;
};

// Fills a screen's pixels before the simulator draws that instance.
using Presenter = std::function<void(Element& screen, const GaugeHeader& instance)>;

// Becomes one element of each lighting bank. platform/gauge_interface.h says how each kind moves.
struct Layer {
    ElementKind kind = ElementKind::StaticImage;
    Point position;
    Pictures pictures;
    std::optional<Pictures> mask;
    Point pivot;
    Motion value;
    Motion x;
    Motion y;
    Presenter present; // makes it a screen, of which there is one for all the banks

    std::vector<Condition> shownWhen;
    std::optional<Condition> glowsWhen;
    bool fitted = true;
};

// Painted into the gauge's background. It may reach a little beyond its box.
struct Decal {
    Rect box;
    Painter paint;
};

void PaintDecals(const Easel& easel, const std::vector<Decal>& decals);

struct ClickSpot {
    Rect box;
    Cursor cursor;
    Action action;
    MouseFlags events;
    bool (*fitted)() = nullptr; // none: always
};

// One row of a gauge's table: what a control looks like, what it shows and where it is clicked. The functions of
// widgets.h make one, and the members here add to it. All places are in gauge pixels.
struct Widget {
    Rect box;
    std::vector<Decal> decals;
    std::vector<Layer> layers;
    std::vector<ClickSpot> spots;

    // The whole box, its two halves, or the button in the middle of a knob. Where spots overlap, the smallest wins.
    Widget&& Click(Action action, MouseFlags events = kOnPress) &&;
    Widget&& LeftRight(Action left, Action right, MouseFlags events = kOnPress) &&;
    Widget&& UpDown(Action upper, Action lower, MouseFlags events = kOnPress) &&;
    Widget&& Push(Action action, MouseFlags events = kOnPress) &&;
    // The left or upper half steps back, the other forward.
    Widget&& StepsLeftRight(Stepper step, MouseFlags events = kOnPress) &&;
    Widget&& StepsUpDown(Stepper step, MouseFlags events = kOnPress) &&;
    // The same with two boxes of their own, which may overlap.
    Widget&& StepsLeftRight(Rect left, Rect right, Stepper step, MouseFlags events = kOnPress) &&;
    // Makes the calls that follow use this box in place of the picture's.
    Widget&& ClickedIn(Rect area) &&;
    // Any other box.
    Widget&& Spot(Rect area, Cursor cursor, Action action, MouseFlags events = kOnPress) &&;
    // Other cursors for the last two spots.
    Widget&& Cursors(Cursor first, Cursor second) &&;
    Widget&& SidewaysCursors() && { return std::move(*this).Cursors(Cursor::LeftArrow, Cursor::RightArrow); }

    // Hides it while the condition fails. Its spots stay.
    Widget&& When(Condition condition) &&;
    // For one of the instruments that the fit chooses between in one place: hidden while it is not fitted, and then
    // where one of its spots lies over a spot of the fitted one, that one takes the click.
    Widget&& FittedWhen(bool (*fitted)()) &&;
    // Takes it from the lit bank while the condition holds, though the rest of the panel is unlit.
    Widget&& GlowsWhen(Condition condition) &&;
    // For what only some variants have. All share one set of artwork, so a row is never left out with an `if`.
    Widget&& FittedIf(bool fitted) &&;

    Widget&& Moved(Point by) &&;
};

// Several rows as one, to be moved or hidden together, or returned for each of two twins.
Widget Group(std::vector<Widget> widgets);
