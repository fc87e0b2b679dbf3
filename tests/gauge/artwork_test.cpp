/*
 * Paints gauges to an artwork file, loads them as a host would, and checks the picture and the
 * clicks that come out. PaintedPanel::Place takes widgets through the whole chain, from gauge set
 * to artwork file to bitmap store to gauge instance, and the tests then change a reading, the size
 * or the mouse event. A last test compares the installed artwork with the gauge table of each
 * variant.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "artwork/painter/paint.h"
#include "core/gauge_table.h"
#include "host/installation.h"
#include "host/panel/gauge_instance.h"
#include "panels/panel.h"
#include "tests/support/picture.h"
#include "variants/profiles.h"

namespace {

constexpr Color kRed = Rgb(0xFF0000);
constexpr Color kGreen = Rgb(0x00FF00);
constexpr Rect kBox{20, 10, 40, 40};

// A panel of 100 by 60 pixels, painted into the test's installation and placed as the host would place it.
class PaintedPanel : public testing::Test {
protected:
    // Calling this again replaces the gauge, so a reference from an earlier call must not be used
    // any more. The artwork is written before the bitmap store is made, so that the new store
    // finds the new pictures.
    host::GaugeInstance& Place(std::vector<Widget> widgets) {
        m_gauges.emplace(std::vector{Panel("Test", {100, 60}, std::move(widgets))});
        EXPECT_TRUE(PaintArtwork(*m_gauges, nullptr, m_installation.Root() + "/" + kArtworkPath));
        m_bitmaps.emplace(m_installation.Root());
        GaugeHeader header = *m_gauges->Headers().front();
        header.routines = {};
        m_instance.emplace(header, host::GaugePlacement{}, std::nullopt, *m_bitmaps).Initialize();
        return *m_instance;
    }

private:
    // Members are destroyed from the last to the first: the instance goes before the bitmaps and
    // gauges it was made from, and the folder goes last.
    host::TemporaryInstallation m_installation;
    std::optional<GaugeSet> m_gauges;
    std::optional<host::BitmapStore> m_bitmaps;
    std::optional<host::GaugeInstance> m_instance;
};

// The picture has two pixels to each panel unit here, so the box's middle at (40, 30) is found at
// (80, 60).
Color MiddleOfBox(host::GaugeInstance& gauge) { return Rgb(gauge.Picture().At(80, 60)); }

TEST_F(PaintedPanel, ShowsThePictureOfTheReadingAlsoAfterRepainting) {
    bool on = false;
    const auto lamp = [&on](Color lit) {
        return Icon(
            kBox, 2, [lit](const Easel& easel) { easel.canvas.Fill(easel.box, easel.frame ? lit : kBlack); }, &on);
    };
    host::GaugeInstance& gauge = Place({lamp(kRed)});
    EXPECT_EQ(MiddleOfBox(gauge), kBlack);
    on = true;
    EXPECT_EQ(MiddleOfBox(gauge), kRed);

    // The lamp is still on, so green shows that the repainted file is used and not the red picture
    // from before.
    host::GaugeInstance& repainted = Place({lamp(kGreen)});
    EXPECT_EQ(MiddleOfBox(repainted), kGreen);
    // Panel point (80, 30) is right of the box, where the background must show.
    EXPECT_EQ(Rgb(repainted.Picture().At(160, 60)), ColorsOf(Lighting::Day).panel);
}

TEST_F(PaintedPanel, ScreenHasThePixelsOfItsPlaceOnTheMonitor) {
    ElementImage seen;
    host::GaugeInstance& gauge = Place({Screen(kBox, [&seen](Element& screen, const GaugeHeader&) {
        seen = *screen.image;
        std::fill_n(seen.pixels, seen.width * seen.height, ToPixel(kGreen));
    })});
    EXPECT_EQ(MiddleOfBox(gauge), kGreen);

    // The panel measures 100 by 60, so this is three times its width and twice its height. The box
    // of 40 by 40 becomes 120 by 80.
    gauge.Resize(300, 120);
    gauge.Draw();
    EXPECT_EQ(seen.width, 120);
    EXPECT_EQ(seen.height, 80);
}

TEST_F(PaintedPanel, SmallestSpotThatWantsTheEventGetsIt) {
    std::string heard;
    const auto note = [&heard](char what) { heard += what; };
    host::GaugeInstance& gauge =
        Place({Knob(kBox, "").LeftRight({note, '-'}, {note, '+'}, kHeldOrWheeled).Push({note, 'P'})});

    // The box reaches from 20 to 60 across. A press at 22 turns left, and one at 42 hits the
    // smaller push spot in the middle. The push does not take the wheel, so at the same point that
    // goes to the right half below it.
    gauge.Click({22, 30});
    gauge.Click({42, 30});
    gauge.Click({42, 30}, kMouseWheelUp);
    // The right edge at 60 no longer belongs to the box.
    EXPECT_FALSE(gauge.Click({60, 30}));
    EXPECT_FALSE(gauge.Click({22, 30}, kMouseRightPress));
    EXPECT_EQ(heard, "-P+");
}

// The artwork is painted once, so a table must not let the variant decide what its pictures are.
TEST(GaugeTable, EveryVariantHasThePicturesThatWerePainted) {
    const ArtworkFile artwork(host::SampleFolder() + "/" + kArtworkPath);
    for (const VariantProfile* variant : kVariants) {
        // The gauges are described for the current variant, so it must be set first. The number of
        // pictures is compared, not what they show.
        g_Variant = variant;
        const GaugeSet gauges(DescribeGauges());
        EXPECT_EQ(std::ssize(gauges.Resources()), artwork.Count()) << variant->shortName;
    }
}

} // namespace
