/*
 * Follows a display picture from the state it is drawn from to the pixels of a gauge instance. The
 * tests stand in for the simulator: a tick updates the state, RunRenderPass draws into a display
 * surface, and the gauge's PreDraw callback takes the finished picture or paints the instance
 * black. Tests that run passes by hand stop the threads first, so that a pass happens only where
 * it is asked for. The last test keeps the real threads and checks how they share the module lock.
 */
#include "core/render_thread.h"

#include <thread>

#include "displays/popups.h"
#include "outputs/panel_windows.h"
#include "platform/module_lock.h"
#include "platform/threads.h"
#include "state/autoflight/lnav.h"
#include "state/autoflight/mcp.h"
#include "state/core/tick.h"
#include "state/displays/surfaces.h"
#include "state/pages/bite_tests.h"
#include "state/route/route.h"
#include "tests/support/cockpit.h"

namespace {

// Neither the black fill nor the corner of the stripe pattern has this colour, so a pixel that
// still holds it has not been written.
constexpr Pixel kUntouched = ToPixel(Rgb(0x123456));
constexpr Pixel kDark = ToPixel(kBlack);
constexpr Pixel kStripe = ToPixel(Rgb(0xFFFFFF));

// An instance of a display gauge, whose pixels the test owns as the simulator would.
class ScreenInstance {
public:
    // With a serial, its pixels are numbered anew at each resize, as the host does.
    ScreenInstance(const host::GaugeInstance& placed, int sizePx, std::uint64_t serial = 0)
        : m_header(placed.header), m_element(placed.elements[0]), m_serial(serial) {
        // The header and the element are copies, and their pointers are turned to this object's
        // own members. A copied or moved ScreenInstance would still point into the old one, so
        // instances are built in place and passed on straight from Instance.
        m_header.elements = &m_element;
        m_element.image = &m_image;
        Resize(sizePx);
    }

    void Resize(int sizePx) {
        // Fresh pixels lose the old picture, as when the simulator makes a new image.
        m_pixels.assign(sizePx * sizePx, kUntouched);
        // A serial of 1 numbers the first image 1 and the next one 2. Zero means not numbered and
        // stays zero.
        m_image = {sizePx, sizePx, m_pixels.data(), m_serial ? m_serial++ : 0};
    }

    const std::vector<Pixel>& Pixels() const { return m_pixels; }

    // The corner pixel afterwards, which the stripe pattern makes white.
    Pixel Draw() {
        m_header.callback(m_header, GaugeService::PreDraw, 0);
        return m_pixels[0];
    }

private:
    GaugeHeader m_header;
    Element m_element;
    ElementImage m_image;
    std::vector<Pixel> m_pixels;
    std::uint64_t m_serial;
};

class RenderThread : public Cockpit {
protected:
    ScreenInstance Instance(const char* gauge, const char* parameter, int sizePx = 90, std::uint64_t serial = 0) {
        return {Host().panel.Instance(gauge, parameter), sizePx, serial};
    }

    // Stripes are asked for anew each time, since the FMC ends a test that no CDU shows.
    void NextPass() {
        // The tick comes first because it would end the test pattern, and the pass comes last
        // because it draws from it.
        RunTicks(1);
        g_DuOpticalTestPattern[Side::Left] = DuOpticalTestPattern::Stripe;
        RunRenderPass();
    }

    // Whether it is given the picture rather than painted black.
    static bool Shows(ScreenInstance screen) { return screen.Draw() == kUntouched; }
};

TEST_F(RenderThread, APictureArrivesOneDrawLateAndAgainAfterAResize) {
    StartWithEnginesRunning();
    OpenWindow(PanelWindow::CaptainIfr);
    ScreenInstance ifr = Instance("PFD_CAPT", "CAPT_IFR");
    ScreenInstance vfr = Instance("PFD_CAPT", "CAPT_VFR");
    StopThreads();

    // Both sizes go through the same four draws, so a resize starts the exchange from the
    // beginning and no picture of the old size is used.
    for (int sizePx : {90, 200}) {
        ifr.Resize(sizePx);
        // The gauge reports its size, takes the empty surface, takes the first picture, and then shows it.
        for (Pixel expected : {kUntouched, kDark, kDark, kStripe}) {
            NextPass();
            EXPECT_EQ(ifr.Draw(), expected) << sizePx;
            EXPECT_EQ(vfr.Draw(), kDark);
        }
    }

    NextPass();
    // No draw takes this picture, so the next pass has to leave it in place instead of replacing
    // it.
    const SharedImage waiting = g_DisplaySurface[DisplayIndex::PfdCaptain].rendered;
    NextPass();
    EXPECT_EQ(g_DisplaySurface[DisplayIndex::PfdCaptain].rendered, waiting) << "drawn over before it was taken";
    EXPECT_FALSE(g_DisplaySurface[DisplayIndex::PfdFirstOfficer].ready) << "drawn without a window";
}

// Such an element is given only what changed since the picture that it holds, which must come to the same.
TEST_F(RenderThread, ANumberedElementShowsEveryPictureAsItWasDrawn) {
    StartInFlight(9000, 250);
    OpenWindow(PanelWindow::CaptainIfr);
    ScreenInstance screen = Instance("PFD_CAPT", "CAPT_IFR", 120, 1);
    StopThreads();
    const DisplaySurface& surface = g_DisplaySurface[DisplayIndex::PfdCaptain];
    std::vector<Pixel> expected = screen.Pixels();
    for (int pass = 0; pass < 40; ++pass) {
        // Whole division changes the speed on every third pass, from 200 up to 213, so passes with
        // and without a change are both covered.
        g_McpSpeed = 200 + pass / 3;
        if (pass == 25) {
            // The size stays the same, but the pixels are new and the serial goes up. Sending only
            // the changes would now leave the rest of the picture missing.
            screen.Resize(120);
            expected = screen.Pixels();
        }
        // The 3D cockpit's view, with no panel window open, paints the panel's instance black.
        const bool dark = pass % 9 == 4;
        Host().panelServer.SetWindowOpen(Index(PanelWindow::CaptainIfr), !dark);
        RunTicks(1);
        g_TickView = dark ? ViewKind::VirtualCockpit : ViewKind::Cockpit2d;
        RunRenderPass();
        if (dark) expected.assign(expected.size(), kDark);
        // Worked out before the draw, which may take the picture. If none is ready or the size
        // differs, the instance must keep what it held before.
        if (!dark && surface.ready && surface.created && surface.width == 120) expected = surface.picture->pixels;
        screen.Draw();
        ASSERT_EQ(screen.Pixels(), expected) << "pass " << pass;
    }
}

TEST_F(RenderThread, TheInstanceInTheForemostWindowShows) {
    Start();
    EXPECT_TRUE(Shows(Instance("LOWER_DU", "FO_IFR")));
    g_TickView = ViewKind::VirtualCockpit;
    EXPECT_FALSE(Shows(Instance("LOWER_DU", "FO_IFR")));
    EXPECT_TRUE(Shows(Instance("LOWER_DU", "VC")));

    OpenWindow(PanelWindow::FirstOfficerIfr);
    // Opened last, so this window is the foremost and the first officer's window no longer counts.
    OpenWindow(PanelWindow::ThrottleQuadrant);
    EXPECT_TRUE(Shows(Instance("LOWER_DU", "THR")));
    EXPECT_TRUE(Shows(Instance("LOWER_DU", "")));
    EXPECT_FALSE(Shows(Instance("LOWER_DU", "FO_IFR")));
    EXPECT_FALSE(Shows(Instance("LOWER_DU", "VC")));

    EXPECT_FALSE(Shows(Instance("ND_CAPT", "FO_IFR")));
    // The captain's ND appears in the first officer's window in the wide layout only.
    g_PanelLayout = PanelLayout::Wide;
    EXPECT_TRUE(Shows(Instance("ND_CAPT", "FO_IFR")));
}

TEST_F(RenderThread, The3dCockpitSeenFromOutsideKeepsADisplayDrawnFor35Passes) {
    Start();
    StopThreads();
    // This single draw marks the display as shown in the 3D cockpit. No draw follows, so the
    // passes below use up the time for which it is still kept alive.
    Instance("UPPER_DU", "VC").Draw();
    DisplaySurface& surface = g_DisplaySurface[DisplayIndex::UpperDu];
    EXPECT_TRUE(surface.shownInVc);
    int pictures = 0;
    for (int pass = 0; pass < 40; ++pass) {
        NextPass();
        // Takes the picture in place of a draw. If the flag stayed set, the next pass would not
        // draw and the count would stop at one.
        pictures += std::exchange(surface.ready, false);
    }
    EXPECT_EQ(pictures, 35);
}

TEST_F(RenderThread, OnlyOnePilotHasADisplaysPopUp) {
    Start();
    PfdPopupClick(Side::Left);
    PfdPopupClick(Side::Right);
    EXPECT_FALSE(WindowVisible(PanelWindow::CaptainPfdPopup));
    EXPECT_TRUE(WindowVisible(PanelWindow::FirstOfficerPfdPopup));

    UpperDuPopupClick();
    EXPECT_TRUE(WindowVisible(PanelWindow::CaptainUpperDuPopup));
    OpenWindow(PanelWindow::FirstOfficerVfr);
    UpperDuPopupClick();
    EXPECT_FALSE(WindowVisible(PanelWindow::CaptainUpperDuPopup));

    // Opening the window directly goes round the click handler, so both pilots have the pop-up
    // until the next tick closes the captain's.
    OpenWindow(PanelWindow::CaptainUpperDuPopup);
    RunTicks(1);
    EXPECT_FALSE(WindowVisible(PanelWindow::CaptainUpperDuPopup));
    EXPECT_TRUE(WindowVisible(PanelWindow::FirstOfficerUpperDuPopup));
}

TEST_F(RenderThread, KeepsTheCoursesAndTheCrossTrackUpToDateWithNoDisplayInSight) {
    Start();
    StopThreads();
    // The value is set after the ticks and just before the pass, so the pass meets exactly this
    // number.
    const auto crossTrackAfter = [this](int ticks, double fromActiveLegNm) {
        RunTicks(ticks);
        g_LnavCrossTrack = fromActiveLegNm;
        RunRenderPass();
        return g_CrossTrackDeviation;
    };
    EXPECT_EQ(crossTrackAfter(7, 2), 2);
    // The deviation is renewed after seven ticks. Six leave the old value of 2, and the one that
    // follows completes the seven and brings 3.
    EXPECT_EQ(crossTrackAfter(6, 3), 2);
    EXPECT_EQ(crossTrackAfter(1, 3), 3);
    // A distance of 100 nm is too far to be shown and becomes kNoCrossTrack. While paused, even
    // seven ticks do not bring a new value.
    EXPECT_EQ(crossTrackAfter(7, 100), kNoCrossTrack);
    SetPaused(true);
    EXPECT_EQ(crossTrackAfter(7, 4), kNoCrossTrack);

    // The simulator is still paused, yet a pass fills in the shown courses, both for a leg and for
    // the separately stored previous start.
    g_ModRoute.Append({}).course = 87;
    g_ModRoute.prevFrom.emplace().course = 12;
    RunRenderPass();
    EXPECT_EQ(g_ModRoute.First()->shownCourse, 87);
    EXPECT_EQ(g_ModRoute.prevFrom->shownCourse, 12);
}

// Also the test to run under the address and thread sanitizers.
TEST_F(RenderThread, LeavesTheLockFreeWhileItRasterisesAndSurvivesResizingAndADisconnect) {
    UseRealTime();
    g_DuLoopTestMode[Side::Left] = DuLoopTestMode::Coax1ToLeft;
    Load();
    OpenWindow(PanelWindow::CaptainIfr);
    ScreenInstance screen = Instance("PFD_CAPT", "CAPT_IFR");
    for (int tick = 0; tick < 20; ++tick) {
        if (tick % 5 == 0) screen.Resize(300 + tick);
        RunTicks(1);
        screen.Draw();
    }

    // Seen under the lock, a picture that has been recorded but not handed over is being rasterised without it.
    const DisplaySurface& surface = g_DisplaySurface[DisplayIndex::PfdCaptain];
    const auto caughtRasterising = [&] {
        int lastTick = 0;
        {
            // Drawing and reading the tick under one lock gives a firm starting point: the waiting
            // picture is taken, and no pass can record another in between.
            const ModuleLock lock;
            screen.Draw();
            lastTick = surface.lastTick;
        }
        RunTicks(1);
        // The lock is released at the end of each round, before the yield, or the render thread
        // could never get on. The ready flag is checked first: if it is set, the picture was
        // handed over before it could be caught, and the attempt counts as missed.
        for (;; std::this_thread::yield()) {
            const ModuleLock lock;
            if (surface.ready) return false;
            if (surface.lastTick != lastTick) return true;
        }
    };
    // Nine million pixels take long enough to rasterise for the loop to have a fair chance of
    // seeing it happen.
    screen.Resize(3000);
    int attempts = 0;
    while (!caughtRasterising()) ASSERT_LT(++attempts, 200);

    // Follows straight on a caught rasterisation, so the shutdown has to cope with a picture that
    // may still be in progress.
    ShutDown();
    EXPECT_FALSE(surface.created);
}

} // namespace
