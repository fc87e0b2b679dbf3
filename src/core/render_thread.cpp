/*
 * Draws the cockpit displays on a thread of its own, in passes separated by a pause. For each
 * display a pass records a canvas from the module's state under the lock, rasterises it without
 * the lock, and takes the lock again to hand the picture to the surface. The surface's ready flag
 * is the handshake with the gauge: while it is set, no new picture is recorded. Flags cleared at
 * the start of a pass tell its end which route and CDU work is still to be done.
 */
#include "core/render_thread.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "autoflight/path/cross_track.h"
#include "canvas/fonts.h"
#include "canvas/rasterizer.h"
#include "cdu/draw_screen.h"
#include "cdu/screen.h"
#include "displays/composers.h"
#include "displays/overlays/route_layer.h"
#include "displays/surfaces.h"
#include "external/cdu_screens.h"
#include "platform/module_lock.h"
#include "platform/threads.h"
#include "state/autoflight/lnav.h"
#include "state/core/tick.h"
#include "state/displays/surfaces.h"
#include "state/persistence/options.h"
#include "state/route/route.h"
#include "state/sim/clock.h"
#include "state/systems/position.h"

namespace {

constexpr int kPauseBetweenPassesMs = 100;
constexpr double kCrossTrackPeriodTicks = 6;
constexpr double kMaxCrossTrackNm = 100;
constexpr Size kCduScreenSize{332, 244};

constexpr DisplayIndex kDrawingOrder[] = {
    DisplayIndex::PfdCaptain,      DisplayIndex::NdCaptain,      DisplayIndex::UpperDu, DisplayIndex::LowerDu,
    DisplayIndex::PfdFirstOfficer, DisplayIndex::NdFirstOfficer, DisplayIndex::Cdu1,    DisplayIndex::Cdu2,
    DisplayIndex::Standby,
};

int g_LastCrossTrackTick = 0;
bool g_CduPageBuiltThisPass = false;

// A recorded picture on its way to the rasteriser, which works without the lock.
struct Frame {
    // The frame owns all it needs, because the surface may change while the picture is being
    // drawn.
    Canvas canvas;
    int width;
    int height;
    // Holding a share keeps the old picture alive until the comparison is done, even if the
    // surface lets go of it meanwhile.
    SharedImage before; // the surface's newest picture when it was recorded
    int lineOffset;     // of the element that shows it
};

bool CanComputeCrossTrack() {
    const RouteLeg* const leg = g_GuidanceRoute.First();
    return g_GuidanceRoute.from && leg && IsValidPosition(g_GuidanceRoute.from->fix) && IsValidPosition(leg->fix) &&
           IsValidPosition(g_PresentPosition);
}

void UpdateCrossTrackDeviation() {
    // Scaled by the simulation rate: at rate 2, four ticks count as 8 and are enough, while at
    // rate 1 it takes seven. The absolute value below also makes it due when the tick count has
    // jumped back.
    const double elapsedTicks = (static_cast<double>(SimTickCount()) - g_LastCrossTrackTick) * SimulationRate();
    const bool due = std::abs(elapsedTicks) > kCrossTrackPeriodTicks;
    // The last tick is left alone during a pause, so the value is due at once when the flight goes
    // on.
    if (!due || SimPausedOrSlewing()) return;
    g_LastCrossTrackTick = SimTickCount();

    g_CrossTrackDeviation = CanComputeCrossTrack() ? ComputeCrossTrack() : kNoCrossTrack;
    if (std::abs(g_CrossTrackDeviation) <= kMaxCrossTrackNm) return;
    // A result beyond 100 NM gives way to the LNAV value if that one is within range: 150 with 2.5
    // becomes 2.5, but 150 with 120 stays 150.
    if (std::abs(g_LnavCrossTrack) < kMaxCrossTrackNm) g_CrossTrackDeviation = g_LnavCrossTrack;
}

bool IsCdu(DisplayIndex display) { return display == kCduDisplay[SideOf(display)]; }

bool CanBeSeen(const DisplaySurface& surface) {
    return surface.windowOpen || g_TickView == ViewKind::VirtualCockpit || surface.holdPasses.Running();
}

Canvas ComposeCduScreen(Side cdu) {
    Canvas canvas(kCduScreenSize, TypefaceOf(HasColourScreen(cdu) ? FontFamily::CduColor : FontFamily::CduMonochrome));
    DrawCduScreen(canvas, cdu);
    return canvas;
}

// Records the display's next picture, when it needs one.
std::optional<Frame> AdvanceDisplay(DisplayIndex display) {
    DisplaySurface& surface = g_DisplaySurface[display];
    // Counted before any early return, so the hold runs out in passes even while the tick stands
    // still.
    surface.holdPasses.Tick();
    // At most one picture for each tick, however often the thread comes round.
    if (surface.lastTick == SimTickCount()) return {};
    if (display == DisplayIndex::Standby && g_StandbyStyle == StandbyStyle::Dials) return {};

    if (IsCdu(display)) {
        // CDU pages are built even when no screen shows them, since they are also exported at the
        // end of the pass.
        BuildCduPage(SideOf(display));
        g_CduPageBuiltThisPass = true;
        // An unseen CDU is finished for this tick. One that is seen but still has a picture
        // waiting is not marked, and its page is built again on the next pass.
        if (!CanBeSeen(surface)) surface.lastTick = SimTickCount();
    }
    if (!CanBeSeen(surface) || surface.ready) return {};

    surface.lastTick = SimTickCount();
    if (surface.created) {
        return Frame{RecordDisplay(display), surface.width, surface.height, surface.rendered, surface.lineOffset};
    }
    // The gauge reports its size only when it finds a picture waiting.
    surface.ready = true;
    return {};
}

void HandOver(DisplayIndex display, SharedImage image, SharedChanges changes) {
    const ModuleLock lock;
    DisplaySurface& surface = g_DisplaySurface[display];
    // The gauge may have closed or resized the surface while the lock was free. A picture of the
    // wrong size is dropped, but the surface still becomes ready, so the gauge comes to look and a
    // new picture follows.
    const bool fits = surface.created && surface.width == image->width && surface.height == image->height;
    if (fits) {
        surface.rendered = std::move(image);
        surface.renderedChanges = std::move(changes);
    }
    surface.ready = true;
}

// Only moved out under the lock: they are freed once it is released.
std::vector<std::shared_ptr<const void>> TakeRetiredPictures() {
    // Pointers to const void hold pictures and change lists alike, and still free each by its real
    // type.
    std::vector<std::shared_ptr<const void>> retired;
    for (DisplaySurface& surface : g_DisplaySurface) {
        if (surface.retired) retired.push_back(std::exchange(surface.retired, nullptr));
        if (surface.retiredChanges) retired.push_back(std::exchange(surface.retiredChanges, nullptr));
    }
    return retired;
}

void BeginPass() {
    g_RouteDrawnThisPass = false;
    g_CduPageBuiltThisPass = false;
    UpdateCrossTrackDeviation();
}

void EndPass() {
    // When no map has drawn the route in this pass, the shown courses have to be refreshed here
    // instead.
    if (!g_RouteDrawnThisPass) {
        for (RouteList* route : {&g_ActiveRoute, &g_ModRoute, &g_GuidanceRoute}) RefreshShownCourses(*route);
    }
    if (g_CduPageBuiltThisPass) ExportCduScreens();
}

} // namespace

void StartDisplayRenderThread() { StartPeriodicThread(kPauseBetweenPassesMs, RunRenderPass); }

void RunRenderPass() {
    // The returned list is a temporary that dies at the end of this statement, after the guarded
    // call, so the memory is freed outside the lock.
    RunGuarded(TakeRetiredPictures);
    RunGuarded(BeginPass);
    for (DisplayIndex display : kDrawingOrder) {
        // Guarded for each display separately, which lets the simulator's thread in between two
        // recordings.
        const std::optional<Frame> frame = RunGuarded([display] { return AdvanceDisplay(display); });
        if (!frame) continue;
        SharedImage image = Share(Rasterize(frame->canvas, frame->width, frame->height));
        SharedChanges changes = ChangesBetween(frame->before, *image, frame->lineOffset);
        HandOver(display, std::move(image), std::move(changes));
    }
    RunGuarded(EndPass);
}

Canvas RecordDisplay(DisplayIndex display) {
    if (IsCdu(display)) return ComposeCduScreen(SideOf(display));
    return display == DisplayIndex::Standby ? ComposeStandbyDisplay() : ComposeDisplayUnit(display);
}
