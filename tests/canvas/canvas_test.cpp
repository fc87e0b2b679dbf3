/*
 * Draws small pictures and checks them in two ways: by the lines, texts and commands that the
 * canvas has recorded, and by the colours that come out on the pixels. In the coordinates y grows
 * downwards, so positive angles turn clockwise. The pixel cache and the loaded fonts outlive a
 * single Canvas, so the tests that depend on them clear or load them before they draw. The last
 * two tests are about the fonts: how text is measured and who keeps a typeface alive.
 */
#include "canvas/canvas.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "canvas/cairo/pixel_cache.h"
#include "canvas/fonts.h"
#include "canvas/rasterizer.h"
#include "tests/support/picture.h"

namespace {

constexpr Color kWhite = Rgb(0xFFFFFF);
constexpr Color kRed = Rgb(0xFF0000);
constexpr Color kGreen = Rgb(0x00FF00);
constexpr Size kSize{100, 100};

// For the tests that place text; Canvas(kSize) alone is given no typeface.
Canvas CanvasWithText() { return Canvas(kSize, TypefaceOf(FontFamily::DisplayUnit)); }

TEST(Canvas, TransformsNestAndEndWithTheirScope) {
    Canvas canvas = CanvasWithText();
    {
        // The later Scale acts first on a point: (0, -10) becomes (0, -20), the quarter turn makes
        // it (20, 0), and the move puts it at (70, 40). The text goes from (0, -15) to (80, 40) in
        // the same way.
        const auto dial = canvas.Place({50, 40}, 90);
        canvas.Scale(1, 2);
        canvas.Line({0, 0}, {0, -10}, kWhite);
        canvas.Text("N", {0, -15}, {12, kGreen});
    }
    // The scope has closed, so neither the turn nor the Scale made inside it applies here.
    canvas.Line({0, 0}, {0, 10}, kRed);

    EXPECT_TRUE(ShowsLine(canvas, {70, 40}, {50, 40}, kWhite));
    EXPECT_TRUE(ShowsLine(canvas, {0, 0}, {0, 10}, kRed));
    EXPECT_TRUE(ShowsText(canvas, "N", {80, 40}, kGreen));
    EXPECT_FALSE(ShowsText(canvas, "N", kWhite));
    EXPECT_NEAR(FindText(canvas, "N")->angleDeg, 90, 1e-9);
}

TEST(Canvas, ScaledCopyKeepsTheWidthOfItsPens) {
    constexpr Color kPen{255, 255, 255};
    Canvas canvas({100, 100});
    // The inner offset is halved too: 10 + 0.5 * 40 puts the line at y = 30, and its 100 units run
    // from x = 10 to 60.
    const auto half = canvas.PlaceScaled({10, 10}, 0.5);
    const auto inner = canvas.Place({0, 40});
    canvas.Line({0, 0}, {100, 0}, {kPen, 10});
    // A pen still 10 wide covers y from 25 to 35. Halved along with the geometry it would end at
    // 32.5, and y = 34 would be black.
    EXPECT_EQ(ColorAt(canvas, {58, 34}), kPen);
    EXPECT_EQ(ColorAt(canvas, {58, 36}), kBlack);
    EXPECT_EQ(ColorAt(canvas, {62, 30}), kBlack);
}

TEST(Canvas, ClipStaysWhereItWasSetUntilItIsReplaced) {
    Canvas canvas = CanvasWithText();
    canvas.Translate({50, 0});
    // The rectangle is fixed under the translation, as x from 50 to 100, and resetting the
    // transform afterwards does not move it.
    canvas.SetClip(Rect{0, 0, 50, 50});
    canvas.ResetTransform();
    canvas.Fill(canvas.Bounds(), kRed);
    canvas.Text("HIDDEN", {25, 75}, {10, kWhite});
    // This circle lies outside the first clip, so green at its centre shows that the new clip
    // replaces the old one and is not cut by it.
    canvas.SetClip(Circle({75, 75}, 20));
    canvas.Fill(canvas.Bounds(), kGreen);

    EXPECT_EQ(ColorAt(canvas, {75, 25}), kRed);
    EXPECT_EQ(ColorAt(canvas, {25, 25}), kBlack);
    EXPECT_EQ(ColorAt(canvas, {75, 75}), kGreen);
    EXPECT_THAT(TextsIn(canvas, canvas.Bounds()), testing::IsEmpty());
}

TEST(Canvas, GeometryThatIsNotFiniteSpoilsNothingElse) {
    Canvas canvas = CanvasWithText();
    canvas.Line({0, 0}, {NAN, 5}, kRed);
    canvas.Fill(Pie({50, 50}, 40, 0, NAN), kRed);
    canvas.Text("X", {INFINITY, 0}, {12, kRed});
    {
        // Save brings the transform back at the end of the block; the flattening Scale would
        // otherwise spoil the fills that follow.
        const auto flattened = canvas.Save();
        canvas.Scale(0, 1);
        canvas.Line({0, 0}, {5, 5}, kRed);
    }
    EXPECT_TRUE(canvas.Commands().empty());

    canvas.Fill(canvas.Bounds(), kGreen);
    // A clip that is not finite lets nothing through, rather than being ignored: the red fill
    // after it leaves the green as it was.
    canvas.SetClip(Circle({NAN, 0}, 500));
    canvas.Fill(canvas.Bounds(), kRed);
    EXPECT_EQ(ColorAt(canvas, {50, 50}), kGreen);
}

TEST(Canvas, ArcsSweepClockwiseFromTheRightByTrueAngles) {
    Canvas canvas(kSize);
    // With y downwards, 0 to 90 degrees is the lower right quarter, and a negative sweep runs the
    // other way into the upper right one.
    canvas.Fill(Pie({50, 50}, 40, 0, 90), kRed);
    canvas.Fill(Pie({50, 50}, 40, 0, -90), kGreen);
    EXPECT_EQ(ColorAt(canvas, {70, 70}), kRed);
    EXPECT_EQ(ColorAt(canvas, {70, 30}), kGreen);
    EXPECT_EQ(ColorAt(canvas, {30, 30}), kBlack);

    // On an ellipse with half axes 40 and 10, a true 45 degrees ends where x equals y, at about
    // 9.7. Taken as the ellipse's parameter, 45 would end near (28.3, 7.1).
    const Point end = Arc(Rect{-40, -10, 80, 20}, 0, 45).Steps().back().to;
    EXPECT_NEAR(end.x, end.y, 1e-9);
}

TEST(Canvas, FillRulesAndMasks) {
    // The squares overlap from 40 to 60, so (50, 50) lies inside both: wound twice, but crossed an
    // even number of times.
    const auto overlapColor = [](FillRule rule) {
        Canvas canvas(kSize);
        canvas.Fill(Path(rule).Add(Rect{0, 0, 60, 60}).Add(Rect{40, 40, 60, 60}), kRed);
        return ColorAt(canvas, {50, 50});
    };
    EXPECT_EQ(overlapColor(FillRule::Winding), kRed);
    EXPECT_EQ(overlapColor(FillRule::EvenOdd), kBlack);

    Canvas canvas(kSize);
    canvas.Translate({50, 50});
    // The point (5, 5) is at (-45, -45) here, so the outside has to reach the canvas corners and
    // not merely the positive side of the origin.
    canvas.FillOutside(Circle({}, 20), kGreen);
    EXPECT_EQ(ColorAt(canvas, {50, 50}), kBlack);
    EXPECT_EQ(ColorAt(canvas, {5, 5}), kGreen);
}

TEST(Canvas, HugeDashedFiguresKeepTheirPlaceAndPattern) {
    Canvas canvas(kSize);
    // Dashes of five widths of 2 repeat every 20 units. The start at -1e9 is a whole number of
    // repeats from 0, so x from 40 to 50 is drawn and 50 to 60 is left open.
    canvas.Line({-1e9, 20}, {1e9, 20}, Pen(kWhite, 2).DashedInWidths({5, 5}));
    // The top of this circle is at y = 60; the rest of it lies far below the picture.
    canvas.Stroke(Circle({50, 1e5 + 60}, 1e5), {kGreen, 2});

    EXPECT_EQ(ColorAt(canvas, {45, 20}), kWhite);
    EXPECT_EQ(ColorAt(canvas, {55, 20}), kBlack);
    EXPECT_EQ(ColorAt(canvas, {50, 60}), kGreen);
}

TEST(Canvas, GradientsAndTexturesRepeat) {
    Image tile(10, 10, kRed);
    std::fill_n(tile.pixels.begin(), 50, ToPixel(kGreen));
    Canvas canvas(kSize);
    // The gradient is 25 long, so y = 60 is 10 into its third run, at 0.4, where the middle stop
    // has a red of 128.
    canvas.Fill(Rect{0, 0, 50, 100}, LinearGradient{{0, 0}, {0, 25}, {{0, kBlack}, {0.4, Rgb(0x800000)}, {1, kRed}}});
    // The first 50 pixels are the tile's top five rows: y = 42 falls in row 2, green, and y = 47
    // in row 7, red.
    canvas.Fill(Rect{50, 0, 50, 100}, Texture{Share(tile)});

    EXPECT_NEAR(ColorAt(canvas, {10, 60}).r, 128, 4);
    EXPECT_EQ(ColorAt(canvas, {75, 42}), kGreen);
    EXPECT_EQ(ColorAt(canvas, {75, 47}), kRed);
}

TEST(Canvas, HatchCoversItsPercentage) {
    for (int percent : {20, 40, 60}) {
        Canvas canvas(kSize);
        canvas.Fill(canvas.Bounds(), Hatch{percent, kRed, kGreen});
        // The picture has 6400 pixels, so a count divided by 64 is a percentage.
        const Image image = Rasterize(canvas, 80, 80);
        EXPECT_NEAR(std::ranges::count(image.pixels, ToPixel(kRed)) / 64.0, percent, 1.5);
    }
}

TEST(Canvas, StretchedImageLetsTheDisplayShowThroughItsBlack) {
    Image terrain(10, 10, kBlack);
    std::fill_n(terrain.pixels.begin(), 50, ToPixel(kGreen));
    Canvas canvas(kSize);
    canvas.Fill(canvas.Bounds(), kRed);
    canvas.DrawImage(Share(WithBlackTransparent(terrain)), canvas.Bounds());

    // The outermost corner must be pure green, so stretching may not blend the image's edge with
    // what lies beyond it.
    EXPECT_EQ(ColorAt(canvas, {0, 0}), kGreen);
    EXPECT_EQ(ColorAt(canvas, {50, 80}), kRed);
}

// What is clear in an image is left out of the fill, but every pixel must come out as a fill of the whole box makes it;
// a clip over the whole canvas has the whole box filled.
TEST(Canvas, AnImageLeavesOutItsClearPixelsWithoutChangingAPixel) {
    constexpr Size kImageSize{40, 30};
    Image sparse(40, 30, kTransparent);
    // Lone pixels, neighbours, and two on the outer edges, where a box drawn too tightly around
    // them would cut something off.
    for (const auto& [x, y] : {std::pair{17, 12}, {18, 12}, {18, 13}, {25, 20}, {39, 2}, {0, 29}})
        sparse.At(x, y) = ToPixel(Color{90, 200, 40, 255});
    sparse.At(20, 14) = ToPixel(Color{200, 30, 30, 128});
    const Image clear(40, 30, kTransparent);
    for (const Image& image : {sparse, clear}) {
        const auto draw = [&](bool wholeBox) {
            Canvas canvas(kImageSize);
            canvas.Fill(canvas.Bounds(), Color{20, 40, 60, 255});
            if (!wholeBox) {
                canvas.DrawImage(Share(image), canvas.Bounds());
                return canvas;
            }
            const auto clip = canvas.ClipTo(canvas.Bounds());
            canvas.DrawImage(Share(image), canvas.Bounds());
            return canvas;
        };
        // Enlarged by a whole and by a broken factor, shrunk, and at the image's own size. At 25
        // the height is cut to 18, so the two directions shrink unequally.
        for (const int widthPx : {80, 60, 25, 40}) {
            SCOPED_TRACE(widthPx);
            const int heightPx = widthPx * 3 / 4;
            EXPECT_EQ(Rasterize(draw(false), widthPx, heightPx).pixels,
                      Rasterize(draw(true), widthPx, heightPx).pixels);
        }
    }
}

// The back end keeps what a drawing left on the pixels, but a drawing done again must still come out exactly as it did
// the first time, whatever changed around it.
TEST(Canvas, DrawingsDoneAgainGiveTheVeryPixelsOfTheirFirstTime) {
    const SharedTypeface typeface = TypefaceOf(FontFamily::DisplayUnit);
    enum class Shape { Text, Stroke, Fill, Arc };
    constexpr Shape kShapes[] = {Shape::Text, Shape::Stroke, Shape::Fill, Shape::Arc};
    struct Scene {
        Shape shape;
        Color under = kBlack;
        Point at{50, 40};
        Color color = kWhite;
        double size = 14;
        std::optional<Path> clip;
        int picturePx = 100;
        bool striped = false; // a picture under it, as the terrain lies under the map
        bool twice = false;   // drawn again over itself, as a waypoint that two legs name
    };
    std::vector<Scene> scenes;
    for (Shape shape : kShapes) {
        const auto changed = [&](auto change) {
            Scene scene{shape};
            change(scene);
            scenes.push_back(scene);
        };
        changed([](Scene&) {});
        changed([](Scene& s) { s.under = kRed; });
        changed([](Scene& s) { s.at.x += 0.25; });
        changed([](Scene& s) { s.at.y += 7; });
        changed([](Scene& s) { s.at.x += 120; }); // off the picture
        changed([](Scene& s) { s.color = kGreen; });
        changed([](Scene& s) { s.color = {255, 255, 255, 128}; });
        changed([](Scene& s) { s.size = 15; });
        // One clip edge falls in the middle of a pixel and the next on a pixel boundary.
        changed([](Scene& s) { s.clip = Rect{0, 0, 52.5, 100}; });
        changed([](Scene& s) { s.clip = Rect{0, 0, 53, 100}; });
        changed([](Scene& s) { s.clip = Circle({50, 40}, 6); });
        changed([](Scene& s) { s.picturePx = 87; });
        changed([](Scene& s) { s.striped = true; });
        changed([](Scene& s) { s.twice = true; });
    }
    // Must stay a whole number: each shape adds the same 14 scenes, its unchanged one first.
    const size_t scenesOfAShape = scenes.size() / std::size(kShapes);
    const auto draw = [&](const Scene& scene) {
        Canvas canvas(kSize, typeface);
        canvas.Fill(Rect{20, 20, 60, 60}, scene.under);
        for (double x = 20; scene.striped && x < 80; x += 3) canvas.Fill(Rect{x, 20, 1.5, 60}, kRed);
        // Set before Place, so that the clip stays upright in canvas coordinates and is not turned
        // with the drawing.
        if (scene.clip) canvas.SetClip(*scene.clip);
        const auto placed = canvas.Place(scene.at, 30);
        for (int time = 0; time < (scene.twice ? 2 : 1); ++time) {
            switch (scene.shape) {
                case Shape::Text: canvas.Text("A 29.92", {}, {scene.size, scene.color}); break;
                case Shape::Stroke:
                    canvas.Stroke(Polyline({{-3.7, 0}, {0, scene.size}, {3.7, 0}}), {scene.color, 4});
                    break;
                case Shape::Fill: canvas.Fill(Circle({}, scene.size), scene.color); break;
                // A thin line across much of the picture, as the map's range arcs.
                case Shape::Arc: canvas.Stroke(Arc({}, 2.5 * scene.size, 150, 240), scene.color); break;
            }
        }
        return Rasterize(canvas, scene.picturePx, scene.picturePx).pixels;
    };

    std::vector<std::vector<Pixel>> firstTimes;
    for (const Scene& scene : scenes) {
        // With the cache emptied before each scene, these references owe nothing to an earlier
        // drawing.
        pixel_cache::Clear();
        firstTimes.push_back(draw(scene));
    }
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < scenes.size(); ++i) {
            // The scene, its shape's unchanged one, and the scene again: for i = 17 that is 17,
            // 14, 17. Pixels kept for one and wrongly given to the other would show.
            for (size_t shown : {i, i - i % scenesOfAShape, i}) {
                EXPECT_EQ(draw(scenes[shown]), firstTimes[shown]) << "scene " << shown;
            }
        }
    }
}

// When the cache is full, what no display has used for a while goes first, copied or not: a display drawn again and
// again keeps what it has just drawn, rather than losing it to the pictures of displays no longer drawn.
TEST(Canvas, ADisplayDrawnAgainKeepsItsDrawingsInACacheFullOfStaleOnes) {
    pixel_cache::Clear();
    constexpr int kSidePx = 128;
    Image under(kSidePx, kSidePx, kBlack);
    for (size_t i = 0; i < under.pixels.size(); ++i) under.pixels[i] = static_cast<Pixel>(i);
    Image drawn = under;
    // Each pixel differs from the one under it, so a picture equal to drawn can only have been
    // filled from the cache.
    for (Pixel& pixel : drawn.pixels) pixel = ~pixel;
    const PixelRect box{0, 0, kSidePx, kSidePx};
    const std::shared_ptr<const Path> noClip;
    std::vector<StrokeCommand> lines;
    // The keys point into this vector, so it is filled before the first key is made; growing later
    // could move the commands.
    for (int i = 0; i < 60; ++i) lines.push_back({Polyline({{0, 1.0 * i}, {1, 1.0 * i}}), kWhite});
    const auto key = [&](int i) { return DrawingKey{&lines[i], {}, noClip, {}, kSidePx, kSidePx}; };
    const auto keep = [&](int i) { pixel_cache::Keep(key(i), box, Patch(under, box), Patch(drawn, box)); };
    const auto copied = [&](int i) {
        Image picture = under;
        PixelRect at;
        return pixel_cache::Look(key(i), picture, at) == pixel_cache::Known::Copied && picture.pixels == drawn.pixels;
    };
    // A drawing kept so holds two boxes of 64 kB: forty of them fill most of the cache, and each is copied once.
    for (int i = 0; i < 40; ++i) keep(i);
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(copied(i));
    // Another display is drawn for a long while, and then one whose drawings no longer fit beside the first forty.
    keep(59);
    // The first forty are not looked at in these rounds, which makes them the stale ones.
    for (int round = 0; round < 5000; ++round) ASSERT_TRUE(copied(59));
    for (int i = 40; i < 55; ++i) keep(i);
    // Looked at only after all fifteen are kept, so drawings not yet copied must survive the ones
    // kept after them.
    for (int i = 40; i < 55; ++i) EXPECT_TRUE(copied(i)) << i;
    // The keys point at commands that end with this test, so their entries must not stay behind.
    pixel_cache::Clear();
}

TEST(Fonts, SystemFontStandsInAtTheLayoutsMeasure) {
    LoadFonts();
    ASSERT_FALSE(HasPrivateFont(FontFamily::DisplayUnit));
    const Canvas canvas = CanvasWithText();

    // Three characters of 10.8, which is 0.6 of the size, and two gaps of 3 between them: 38.4.
    EXPECT_NEAR(canvas.Measure("250", 18).width, 3 * 10.8 + 2 * 3, 1e-6);
    // A degree sign counts as one character, whether it comes as UTF-8 or as the single byte B0.
    EXPECT_EQ(canvas.Measure("5\u00B0", 18).width, canvas.Measure("5\xB0", 18).width);

    const Rect box = canvas.TextBox("250", {60, 40}, 18, Anchor::BottomRight);
    EXPECT_NEAR(box.Right(), 60, 1e-6);
    EXPECT_NEAR(box.Bottom(), 40, 1e-6);
    const Point ink = TypefaceOf(FontFamily::DisplayUnit)->Outline("808", 18, Anchor::Center).Bounds().Center();
    EXPECT_LT(Distance(ink, {0, -1}), 0.5);
}

// What the back end keeps of earlier pictures must not hold on to the fonts of a session that has ended.
TEST(Fonts, UnloadedFontsAreLetGoOfByWhatTheirTextsLeft) {
    LoadFonts();
    // A weak pointer, as a shared one would itself keep the typeface alive.
    const std::weak_ptr<const Typeface> typeface = TypefaceOf(FontFamily::DisplayUnit);
    ASSERT_FALSE(typeface.expired());
    {
        // The canvas holds the typeface too, so it has to be gone before the check.
        Canvas canvas = CanvasWithText();
        canvas.Text("FL350", {50, 50}, {14, kWhite});
        Rasterize(canvas, 100, 100);
    }
    UnloadFonts();
    EXPECT_TRUE(typeface.expired());
}

} // namespace
