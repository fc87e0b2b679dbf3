// The hand-over of pictures into the simulator's elements, with pictures that the test makes: whatever copies it
// leaves out, every element must end up as a whole copy would leave it.

#include "displays/surfaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>

#include "platform/gauge_interface.h"
#include "state/sim/link.h"

namespace {

constexpr DisplayIndex kDisplay = DisplayIndex::UpperDu;
constexpr Pixel kJunk = 0x12345678;
constexpr Pixel kDark = ToPixel(kBlack);
constexpr std::size_t kLineBytes = 64;
constexpr int kLinePixels = kLineBytes / sizeof(Pixel);

// A writable element whose pixels the test owns, as the simulator would.
class Screen {
public:
    Screen() { element.image = &m_image; }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // New pixels, full of junk, beginning that far into a cache line. They may lie where the old ones were.
    void GivePixels(int width, int height, std::uint64_t serial, int pixelsIntoLine = 0) {
        const std::size_t count = static_cast<std::size_t>(width) * height;
        m_buffer.assign(count + 2 * kLinePixels, kJunk);
        const std::size_t toLine =
            (kLineBytes - reinterpret_cast<std::uintptr_t>(m_buffer.data()) % kLineBytes) % kLineBytes / sizeof(Pixel);
        m_pixels = std::span(m_buffer).subspan(toLine + pixelsIntoLine, count);
        m_image = {width, height, m_pixels.data(), serial};
        expected = Pixels();
    }

    Pixel& At(std::size_t i) { return m_pixels[i]; }
    std::vector<Pixel> Pixels() const { return {m_pixels.begin(), m_pixels.end()}; }

    Element element{.imageFlags = kImageWritable};
    std::vector<Pixel> expected; // what a whole copy would have left

private:
    ElementImage m_image;
    std::vector<Pixel> m_buffer;
    std::span<Pixel> m_pixels;
};

class Surfaces : public testing::Test {
protected:
    void SetUp() override {
        g_DisplaysStarted = true;
        g_SimConnectOpen = true;
    }
    void TearDown() override { ReleaseDisplaySurfaces(); }

    DisplaySurface& Surface() { return g_DisplaySurface[kDisplay]; }

    // Whether the render thread would draw now.
    bool Draws() { return !Surface().ready && Surface().created; }

    // What the render thread does with a new picture.
    void HandOver(Image picture) {
        if (Draws()) {
            Surface().renderedChanges = ChangesBetween(Surface().rendered, picture, Surface().lineOffset);
            Surface().rendered = Share(std::move(picture));
        }
        Surface().ready = true;
    }

    // The gauge's draw, and what a whole copy would have given.
    static void Show(Screen& screen) {
        const DisplaySurface& surface = g_DisplaySurface[kDisplay];
        const ElementImage& image = *screen.element.image;
        const bool takes =
            surface.ready && surface.created && image.width == surface.width && image.height == surface.height;
        if (takes) screen.expected = surface.picture->pixels;
        ShowPicture(screen.element, kDisplay);
    }

    static void Black(Screen& screen) {
        ShowBlack(screen.element);
        screen.expected.assign(screen.expected.size(), kDark);
    }

    // The size reported, a surface made, and the picture drawn until it is shown.
    void ShowFirst(Screen& screen, const Image& picture) {
        HandOver(picture);
        Show(screen);
        CreateDisplaySurfaces();
        for (int draw = 0; draw < 3; ++draw) {
            HandOver(picture);
            Show(screen);
        }
    }
};

// The next picture: the same, a few boxes painted over, a new picture throughout, or a dark display.
Image NextPicture(const Image& last, int width, int height, std::mt19937& random) {
    const auto below = [&](int n) { return std::uniform_int_distribution(0, n - 1)(random); };
    const auto colour = [&] { return below(4) == 0 ? kDark : static_cast<Pixel>(random()); };
    Image next = last.width == width && last.height == height ? last : Image(width, height, kBlack);
    switch (below(8)) {
        case 0: break;
        case 1: std::ranges::fill(next.pixels, kDark); break;
        case 2: std::generate(next.pixels.begin(), next.pixels.end(), colour); break;
        default:
            for (int box = below(5); box >= 0; --box) {
                const int x = below(width), y = below(height), w = 1 + below(width - x), h = 1 + below(height - y);
                const Pixel fill = colour();
                for (int row = y; row < y + h; ++row) std::fill_n(&next.At(x, row), w, fill);
            }
    }
    return next;
}

TEST_F(Surfaces, EveryElementEndsAsAWholeCopyWouldLeaveItAfterAnySequence) {
    constexpr std::pair<int, int> kSizes[] = {{37, 23}, {37, 23}, {64, 48}, {1, 1}, {20, 70}};
    std::mt19937 random(32);
    const auto below = [&](int n) { return std::uniform_int_distribution(0, n - 1)(random); };
    std::uint64_t serial = 1;
    Screen screens[2];
    for (Screen& screen : screens) screen.GivePixels(37, 23, serial++);
    Image last;

    for (int step = 0; step < 4000; ++step) {
        Screen& screen = screens[below(2)];
        switch (below(10)) {
            case 0: Black(screen); break;
            case 1: {
                const auto [width, height] = kSizes[below(std::size(kSizes))];
                screen.GivePixels(width, height, below(4) == 0 ? 0 : serial++, below(kLinePixels));
                break;
            }
            case 2:
            case 3:
            case 4:
                if (Draws()) last = NextPicture(last, Surface().width, Surface().height, random);
                HandOver(last);
                break;
            default: Show(screen);
        }
        CreateDisplaySurfaces();
        for (const Screen& each : screens) ASSERT_EQ(each.Pixels(), each.expected) << "step " << step;
    }
}

// Pixels that the simulator does not number are rewritten whole at every copy and every black draw.
TEST_F(Surfaces, OnlyNumberedPixelsAreLeftAloneWhereNothingChanged) {
    constexpr std::size_t kChanged = 5;
    constexpr std::size_t kUnchanged = 400;
    for (const std::uint64_t serial : {0, 9}) {
        Screen screen;
        screen.GivePixels(40, 30, serial);
        Image picture(40, 30, Rgb(0x203040));
        ShowFirst(screen, picture);
        EXPECT_EQ(screen.Pixels(), screen.expected);

        picture.pixels[kChanged] = kJunk;
        HandOver(picture);
        Show(screen);
        HandOver(picture);
        screen.At(kUnchanged) = kDark;
        Show(screen);
        EXPECT_EQ(screen.At(kChanged), kJunk);
        EXPECT_EQ(screen.At(kUnchanged), serial ? kDark : picture.pixels[kUnchanged]) << serial;

        Black(screen);
        screen.At(kUnchanged) = kJunk;
        Black(screen);
        EXPECT_EQ(screen.At(kUnchanged), serial ? kJunk : kDark) << serial;
        ReleaseDisplaySurfaces();
        Surface() = {};
    }
}

// A change is copied into the cache line of the element that holds it, wherever the element's pixels begin in a line,
// and nothing outside that line is written.
TEST_F(Surfaces, AChangeIsCopiedIntoTheOneLineOfTheElementThatHoldsIt) {
    constexpr int kChanged = 100;
    constexpr Pixel kUntouched = 0x0badf00d;
    for (const int intoLine : {0, 1, 9, 15}) {
        Screen screen;
        screen.GivePixels(40, 30, 9, intoLine);
        Image picture(40, 30, Rgb(0x203040));
        ShowFirst(screen, picture);
        picture.pixels[kChanged] = kJunk;
        HandOver(picture);
        Show(screen);
        HandOver(picture);
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) screen.At(i) = kUntouched;
        Show(screen);

        const int lineFirst = (kChanged + intoLine) / kLinePixels * kLinePixels - intoLine;
        for (int i = 0; i < std::ssize(picture.pixels); ++i) {
            const bool inLine = i >= lineFirst && i < lineFirst + kLinePixels;
            if (!inLine) {
                EXPECT_EQ(screen.At(i), kUntouched) << "pixel " << i << ", " << intoLine << " into a line";
            }
        }
        EXPECT_EQ(screen.At(kChanged), kJunk) << intoLine;
        ReleaseDisplaySurfaces();
        Surface() = {};
    }
}

// Displays of one size begin on one black picture; an element that goes from one to the other is still left as a whole
// copy would leave it.
TEST_F(Surfaces, AnElementMovedBetweenDisplaysThatBeganOnOneBlackPictureEndsAsAWholeCopy) {
    constexpr DisplayIndex kOther = DisplayIndex::LowerDu;
    for (const DisplayIndex display : {kDisplay, kOther}) {
        g_DisplaySurface[display].width = 40;
        g_DisplaySurface[display].height = 30;
    }
    CreateDisplaySurfaces();
    DisplaySurface& other = g_DisplaySurface[kOther];
    ASSERT_EQ(Surface().picture, other.picture);

    Screen screen;
    screen.GivePixels(40, 30, 7);
    Surface().ready = other.ready = true;
    ShowPicture(screen.element, kDisplay);
    EXPECT_EQ(screen.Pixels(), std::vector<Pixel>(40 * 30, kDark));

    Image picture(40, 30, kBlack);
    std::fill_n(&picture.At(3, 4), 20, ToPixel(Rgb(0x203040)));
    other.renderedChanges = ChangesBetween(other.rendered, picture, other.lineOffset);
    other.rendered = Share(picture);
    ShowPicture(screen.element, kOther);
    other.ready = true;
    screen.At(0) = kJunk; // where nothing changes, so that a whole copy would mend it and a partial one not
    ShowPicture(screen.element, kOther);
    std::vector<Pixel> expected = picture.pixels;
    expected[0] = kJunk;
    EXPECT_EQ(screen.Pixels(), expected);
    EXPECT_EQ(g_DisplaySurface[kDisplay].picture->pixels, std::vector<Pixel>(40 * 30, kDark));
}

} // namespace
