/*
 * Holds the pixel positions of the three gauge sizes and works out the layout for a side. The
 * tables describe the captain's gauges, and the first officer's are copies with small shifts.
 * Screen and typing box are moved here, but the key grids are not: keyShift is passed on for
 * CduGauge to apply to the finished keypad.
 */
#include "cdu/keypad_layout.h"

namespace {

// Each grid lists its column x values, its row y values and the size of a key. In the digits,
// column 1 of row 2 is the 8 key, at (70, 447) and 24 by 25.
constexpr KeypadLayout kStandard{
    .nameSuffix = "",
    .size = {331, 518},
    .screen = {51, 41, 229, 200},
    .popupArea = {81, 63, 169, 158},
    .typingBox = {209, 7, 80, 18},
    .lineSelect = {{5, 293}, {64, 93, 122, 151, 178, 208}, {30, 22}},
    .pageKeys = {{40, 79, 118, 157, 196}, {275, 301, 327, 353}, {38, 24}},
    .menuKeyX = 40,
    .execKeyX = 251,
    .brightness = {{254, 273}, {253}, {20, 38}},
    .digits = {{41, 70, 99}, {390, 419, 447, 476}, {24, 25}},
    .letters = {{130, 162, 195, 229, 263}, {335, 363, 391, 419, 447, 475}, {26, 26}},
};

constexpr KeypadLayout kIfr{
    .nameSuffix = "_IFR",
    .size = {232, 360},
    .screen = {36, 27, 160, 140},
    .popupArea = {45, 38, 141, 120},
    .typingBox = {142, 2, 58, 14},
    .lineSelect = {{2, 204}, {44, 64, 84, 104, 124, 144}, {25, 15}},
    .pageKeys = {{30, 57, 84, 111, 138}, {190, 208, 226, 244}, {24, 17}},
    .menuKeyX = 30,
    .execKeyX = 176,
    .brightness = {{176, 190}, {176}, {15, 24}},
    .digits = {{29, 49, 69}, {270, 290, 310, 330}, {17, 17}},
    .letters = {{91, 113, 136, 159, 183}, {232, 251, 270, 290, 310, 329}, {17, 17}},
};

constexpr KeypadLayout kThrottle{
    .nameSuffix = "_THR",
    .size = {265, 415},
    .screen = {38, 30, 185, 162},
    .popupArea = {48, 41, 166, 139},
    .typingBox = {160, 0, 67, 18},
    .lineSelect = {{0, 238}, {51, 74, 98, 121, 143, 167}, {23, 16}},
    .pageKeys = {{31, 63, 94, 126, 157}, {219, 240, 261, 282}, {28, 18}},
    .menuKeyX = 29,
    .execKeyX = 201,
    .brightness = {{199, 217}, {203}, {19, 30}},
    .digits = {{30, 53, 76}, {312, 335, 358, 381}, {20, 20}},
    .letters = {{101, 127, 154, 181, 208}, {267, 289, 312, 335, 358, 380}, {22, 21}},
};

// How the first officer's small gauges differ from the captain's.
struct Shifts {
    Point screen;
    Point typingBox;
    Point keys;
};

// Both tables are indexed by kind, so their entries must keep the order of CduGaugeKind.
constexpr EnumArray<CduGaugeKind, KeypadLayout> kCaptainsLayouts{kStandard, kIfr, kThrottle};
constexpr EnumArray<CduGaugeKind, Shifts> kFirstOfficersShifts{{
    {},
    {.screen = {1, 2}, .typingBox = {-1, 1}, .keys = {1, 1}},
    {.screen = {3, 0}, .typingBox = {}, .keys = {2, 0}},
}};

} // namespace

// Works on a copy, so the tables stay as they are. For the first officer's IFR gauge the screen
// goes from (36, 27) to (37, 29) and the typing box from (142, 2) to (141, 3).
KeypadLayout KeypadLayoutOf(Side cdu, CduGaugeKind kind) {
    KeypadLayout layout = kCaptainsLayouts[kind];
    if (cdu == Side::Right) {
        const Shifts& shifts = kFirstOfficersShifts[kind];
        layout.screen = layout.screen.Moved(shifts.screen);
        layout.typingBox = layout.typingBox.Moved(shifts.typingBox);
        layout.keyShift = shifts.keys;
    }
    return layout;
}
