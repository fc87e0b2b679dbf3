#pragma once

// The records through which the simulator draws a gauge and delivers its clicks. A module describes each gauge once;
// the simulator copies the header and the element chain for every instance that the panel configuration places, and
// hands the copies to the callbacks.

#include <cstdint>

struct PixelPoint {
    int32_t x = 0;
    int32_t y = 0;
};

struct PixelBox {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

enum class ElementKind : int32_t { StaticImage = 0, Needle = 1, Slider = 3, Icon = 4, MovingImage = 5, Sprite = 6 };

constexpr uint32_t kImageTransparent = 0x1; // black pixels are not drawn
constexpr uint32_t kImageErases = 0x2;      // what lies beneath is restored before the element moves
constexpr uint32_t kImageBright = 0x4;      // not dimmed at night
constexpr uint32_t kImageWritable = 0x20;   // the simulator provides Element::image
constexpr uint32_t kImageAlpha = 0x2000;
constexpr uint32_t kImageHidden = 0x40000000;
constexpr uint32_t kImageOnScreen = 0x80000000; // cleared by the module to have the element drawn again

// The pixels of a writable element, 0xAARRGGBB in rows from the top, at the size that it has on the screen. Only the
// module writes them.
struct ElementImage {
    int32_t width = 0;
    int32_t height = 0;
    uint32_t* pixels = nullptr;
    // Different for every set of pixels that the simulator gives out, so that the module may leave alone what it knows
    // they hold; 0 when the simulator does not number them, and then the module rewrites them whole.
    uint64_t serial = 0;
};

struct Element;

// One quantity that moves an element. It is the callback's result, and 0 without a callback.
struct ElementInput {
    double (*callback)(const Element&) = nullptr;
    double scale = 1;   // sliders and sprites: pixels or degrees per unit
    double minimum = 0; // moving images: the values at the two ends of the travel
    double maximum = 0;
};

struct Element {
    ElementKind kind = ElementKind::StaticImage;
    int32_t resourceId = 0; // an icon's further images, and the mask of a moving image or sprite, have the next ids
    PixelPoint position;    // in gauge pixels; of a needle, the point that it turns about
    uint32_t imageFlags = 0;
    Element* next = nullptr; // drawn over this one

    ElementInput value; // an icon's image index; degrees, clockwise for a needle and anticlockwise for a sprite
    ElementInput x;     // a slider goes right and down as these rise, a sprite's texture left and up
    ElementInput y;
    int32_t imageCount = 1;
    PixelPoint pivot; // needle: the rotation point in its picture; sprite: the texture centre in the gauge

    ElementImage* image = nullptr;
    const void* context = nullptr; // the module's own, for its callbacks
};

enum class MouseRectKind : int32_t { Parent = 1, Spot = 2, End = 3, Tooltip = 4 };
enum class Cursor : int32_t { None = -1, UpArrow = 1, DownArrow = 2, LeftArrow = 3, RightArrow = 4, Hand = 5 };

using MouseFlags = uint32_t;
constexpr MouseFlags kMouseWheelDown = 0x2000;
constexpr MouseFlags kMouseWheelUp = 0x4000;
constexpr MouseFlags kMouseRelease = 0x20000;
constexpr MouseFlags kMouseRepeat = 0x200000;
constexpr MouseFlags kMouseDrag = 0x800000;
constexpr MouseFlags kMousePress = 0x20000000;
constexpr MouseFlags kMouseRightPress = 0x80000000;

// A gauge's list is one Parent, perhaps a Tooltip, its Spots, and one End.
struct MouseRect {
    MouseRectKind kind = MouseRectKind::End;
    PixelBox box{}; // in gauge pixels
    Cursor cursor = Cursor::None;
    int32_t helpId = 0;
    MouseFlags events = 0; // those that the callback wants
    void (*callback)(const MouseRect&, PixelPoint inGauge, MouseFlags event) = nullptr;
    const char* tooltip = nullptr;
    const void* context = nullptr; // the module's own, for its callback
};

enum class GaugeService : int32_t {
    PreQuery = 0,
    PostQuery = 1,
    PreInstall = 2,
    PostInstall = 3,
    PreInitialize = 4,
    PostInitialize = 5,
    PreUpdate = 6,
    PostUpdate = 7,
    PreGenerate = 8,
    PostGenerate = 9,
    PreDraw = 10,
    PostDraw = 11,
    PreKill = 12,
    PostKill = 13,
    ConnectToWindow = 14,
    Disconnect = 15,
};

using ElementListRoutine = void (*)(Element* first);

struct ElementListRoutines {
    ElementListRoutine query = nullptr;
    ElementListRoutine install = nullptr;
    ElementListRoutine initialize = nullptr;
    ElementListRoutine update = nullptr;
    ElementListRoutine generate = nullptr;
    ElementListRoutine draw = nullptr;
    ElementListRoutine kill = nullptr;
};

// The seven routines that every gauge uses: each forwards to the panel service of its name.
ElementListRoutines StandardRoutines();

struct GaugeHeader {
    uint32_t version = 0x320;
    const char* name = nullptr;
    Element* elements = nullptr;
    ElementListRoutines routines = StandardRoutines();
    int32_t designWidth = 0; // the height follows from the first element's picture
    const MouseRect* mouseRects = nullptr;
    void (*callback)(GaugeHeader& instance, GaugeService service, uintptr_t extra) = nullptr;
    const char* parameter = nullptr; // filled by the simulator from the panel configuration; null when there is none
    const void* context = nullptr;   // the module's own, for its callback
};
