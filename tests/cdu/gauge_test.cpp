/*
 * Draws CDU screens into canvases and clicks on their gauges, then checks the texts, strokes,
 * colours and scratchpads that result. A specimen page goes straight into g_CduScreen, so the
 * drawing tests rest on no real page, and Drawn turns one side of it into a canvas. The tests
 * steer the drawing through globals kept per side, such as the test pattern and the blank
 * countdown, set after StartWithEnginesRunning; the screen type is an option and is set before it.
 */
#include "canvas/fonts.h"
#include "cdu/draw_screen.h"
#include "cdu/fields.h"
#include "cdu/keys.h"
#include "cdu/page_writer.h"
#include "cdu/palette.h"
#include "state/cdu/scratchpad.h"
#include "state/panels/brightness.h"
#include "state/persistence/options.h"
#include "state/systems/equipment/autoflight.h"
#include "tests/support/cdu.h"
#include "tests/support/displays.h"
#include "tests/support/picture.h"

namespace {

using enum CduKey;
constexpr Side kLeft = Side::Left;
constexpr Side kRight = Side::Right;

// Every kind of cell.
void WriteSpecimen(const PageWriter& page) {
    g_CduScreen[page.cdu] = {};
    page.Title("PERF INIT", TitleStatus::Modified);
    page.PageNumber(1, 2);
    page.Line(L1, " GW/CRZ CG", Boxes("###.#") + "/" + Small("22.5%"));
    page.Line(R1, "CRZ ALT", Magenta("FL350"));
    page.Line(L2, " POSITION", SpacedPositionText({47.458, -122.308}));
    page.Line(L3, " CRS " + CourseText(90), Reverse(CourseText(5)) + " " + Magenta(CourseText(270)));
    page.Line(R3, "CRZ WIND", Small(WindText(270, 35)));
    page.Line(L4, " STEP" + DownArrow(), Green("<SEL>") + DownArrow() + Cyan("INOP"));
    page.Line(R4, "T/C OAT", TemperatureText(-54));
    page.Line(L5, "ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKLMNOPQRSTUVWX");
    page.Separator();
    page.Data(L6, "<ERASE");
    page.Data(R6, "N1 LIMIT>");
    page.Left(kCduScratchpadRow, "YZ0123456789+-./");
}

Canvas Drawn(Side cdu) {
    Canvas canvas({332, 244}, TypefaceOf(HasColourScreen(cdu) ? FontFamily::CduColor : FontFamily::CduMonochrome));
    DrawCduScreen(canvas, cdu);
    return canvas;
}

TEST_F(CduPages, CellsAreDrawnInColourOrAllGreen) {
    // Only the second CDU gets the CRT, so the same specimen gives a colour picture on the left
    // and an all-green one on the right.
    options.cdu2Screen = CduScreenType::Crt;
    StartWithEnginesRunning();
    for (Side cdu : kSides) WriteSpecimen({cdu});
    const CduPalette& colours = CduPaletteOf(kLeft);
    // Cells are 13.75 wide and 17.429 high, and texts are looked for at cell centres: the third
    // column gives 2.5 x 13.75 = 34.375, the top row 17.429 / 2 = 8.714.
    constexpr Point kModsM{34.375, 8.714};
    constexpr Point kBehindMod{28, 1};

    const Canvas colour = Drawn(kLeft);
    EXPECT_TRUE(ShowsText(colour, "M", kModsM, Rgb(0xFFFFFF)));
    EXPECT_EQ(ColorAt(colour, kBehindMod), colours.grey);
    EXPECT_TRUE(ShowsText(colour, "G", {20.625, 27.643}, colours.white));
    // FL350 is set against the right edge of 24 columns, so its F is in the twentieth: 19.5 x
    // 13.75 = 268.125.
    EXPECT_TRUE(ShowsText(colour, "F", {268.125, 43.571}, colours.magenta));
    EXPECT_TRUE(ShowsStroke(colour, Rect{0, 33.357, 13.75, 17.429}, colours.white));
    EXPECT_TRUE(ShowsStroke(colour, Ellipse({46.125, 70.214, 4, 4}), colours.white));
    SavePicture(colour, "cdu_colour");

    const Canvas monochrome = Drawn(kRight);
    // The patch behind the title is bright green here, not grey, so its letters turn from white to
    // black.
    EXPECT_TRUE(ShowsText(monochrome, "M", kModsM, kBlack));
    EXPECT_EQ(ColorAt(monochrome, kBehindMod), colours.green);
    EXPECT_TRUE(ShowsText(monochrome, "F", {268.125, 43.571}, colours.green));
    SavePicture(monochrome, "cdu_monochrome");

    g_CduUnpowered[kLeft] = true;
    EXPECT_TRUE(DrawnTexts(Drawn(kLeft)).empty());
}

TEST_F(CduPages, ATestPatternReplacesThePage) {
    StartWithEnginesRunning();
    WriteSpecimen({kLeft});
    g_CduTestPattern[kLeft] = CduTestPattern::Checkerboard;
    const Canvas board = Drawn(kLeft);
    EXPECT_TRUE(DrawnTexts(board).empty());
    EXPECT_EQ(ColorAt(board, {20, 20}), kBlack);
    EXPECT_EQ(ColorAt(board, {70, 20}), Rgb(0xFFFFFF));
    // No tick has run since the pattern was set, so the drawing itself has to record what it
    // showed.
    EXPECT_EQ(g_CduTestPatternShown[kLeft], CduTestPattern::Checkerboard);
}

TEST_F(CduPages, EveryGaugeHasItsKeysUnderTheMouse) {
    StartWithEnginesRunning();
    Click("CDU1", 140, 400);
    Click("CDU1_IFR", 145, 290);
    Click("CDU1_THR", 210, 270);
    Click("CDU1", 50, 400);
    EXPECT_EQ(g_Scratchpad[kLeft], "KRE1");
    // The first press takes the 1. The repeat takes nothing yet, and only after the release does
    // the second press take the E.
    for (MouseFlags event : {kMousePress, kMouseRepeat, kMouseRelease, kMousePress}) Click("CDU1", 275, 490, event);
    EXPECT_EQ(g_Scratchpad[kLeft], "KR");

    Click("CDU2_THR", 31, 245);
    EXPECT_EQ(ShownPage(kRight), MenuPage::Menu);
    Click("CDU2_IFR", 229, 159);
    EXPECT_EQ(ShownPage(kRight), MenuPage::SimuMenu);
    Click("CDU2", 260, 260);
    EXPECT_DOUBLE_EQ(g_DisplayBrightness[DisplayIndex::Cdu2], 0.95);
    EXPECT_LT(CduPaletteOf(kRight).white.r, 255);
}

TEST_F(CduPages, OnlyTheForemostWindowShowsTheScreen) {
    StartWithEnginesRunning();
    g_CduTestPattern[kLeft] = CduTestPattern::White;
    Open(InitRefPage::CduColourTest);
    OpenWindow(PanelWindow::ThrottleQuadrant);
    const auto screenLit = [this](std::string_view gauge, std::string_view parameter) {
        const Image shot = Shot(gauge, parameter);
        // The division comes first, to give a whole row: a quarter of the way down, then half-way
        // across. Multiplying first could land in another column.
        return shot.pixels[shot.height / 4 * shot.width + shot.width / 2] != ToPixel(kBlack);
    };
    EXPECT_TRUE(screenLit("CDU1_THR", "THR"));
    OpenWindow(PanelWindow::Cdu1Popup);
    EXPECT_TRUE(screenLit("CDU1", "Standard"));
    EXPECT_FALSE(screenLit("CDU1_THR", "THR"));
    // Blanking darkens even the foremost window, although the white pattern is still set.
    g_CduBlankCountdown[kLeft].Start(Seconds(10));
    EXPECT_FALSE(screenLit("CDU1", "Standard"));
}

TEST_F(CduPages, ClosingThePopUpEndsTyping) {
    StartWithEnginesRunning();
    Click("CDU1", 150, 150);
    Click("CDU1", 250, 15);
    // Typing mode is checked after a tick, so the click itself need not have changed it.
    RunTicks(1);
    EXPECT_TRUE(g_CduTypingMode[kLeft]);
    Click("CDU1", 150, 150);
    RunTicks(1);
    EXPECT_FALSE(g_CduTypingMode[kLeft]);
}

} // namespace
