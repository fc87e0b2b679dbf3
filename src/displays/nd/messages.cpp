/*
 * Draws the display's flags, terrain alerts and text messages. Most depend on the context and on
 * alert globals alone, but the mode and frequency disagreement also keeps a delay and a flag per
 * EFIS side, which PrepareNavigationDisplays advances between pictures.
 */
#include "displays/common/receivers.h"
#include "displays/nd/layers.h"
#include "displays/nd/symbols.h"
#include "state/core/nd_data.h"
#include "state/perf/ground_tests.h"
#include "state/perf/rnp.h"
#include "state/systems/gpws.h"

namespace {

constexpr int kDisagreeDelayTicks = Seconds(5);

// A line of the messages, by its height above the compass centre.
struct MessageLine {
    double expanded;
    double centred;
};

// The disagreement has the upper line to itself, so it can appear together with either message of
// the lower line.
constexpr MessageLine kUpperLine{170, 66};
constexpr MessageLine kLowerLine{102, 37};

void DrawMessage(Canvas& canvas, const NdFrameContext& nd, const char* text, MessageLine line, Color color) {
    canvas.Text(text, nd.centre - Point{0, nd.IsCentred() ? line.centred : line.expanded}, {16, color});
}

// With an approach tuned or offered VOR is the wrong mode, otherwise APP is. MAP and PLAN match
// neither, so they do not disagree.
bool ModeAndFrequencyDisagree(const NdFrameContext& nd) {
    const bool approachTuned = TunedToIls(nd.navSource) || IanApproachOffered();
    return nd.mode == (approachTuned ? EfisMode::Vor : EfisMode::App);
}

// The tick runs the delay down, and then sets the message.
void DrawDisagreement(Canvas& canvas, const NdFrameContext& nd) {
    if (!ModeAndFrequencyDisagree(nd)) {
        // Clearing the flag and the delay together makes the next disagreement wait the full five
        // seconds again.
        g_ModeFreqDisagreeShown[nd.side] = false;
        g_ModeFreqDisagreeDelay[nd.side].Stop();
    } else if (g_ModeFreqDisagreeShown[nd.side]) {
        DrawMessage(canvas, nd, "EFIS MODE/NAV FREQ DISAGREE", kUpperLine, nd.colors.amber);
    } else {
        // Reached for every picture while the delay runs, so it must not restart a running timer,
        // or the message would never come.
        g_ModeFreqDisagreeDelay[nd.side].StartIfIdle(kDisagreeDelayTicks);
    }
}

} // namespace

void DrawMapFlag(Canvas& canvas, const NdFrameContext& nd) {
    // Also covers the ground test that shows flags, since IrsDataShown is false then even with the
    // IRS in Nav.
    if (!nd.IsMapOrPlan() || nd.IrsDataShown()) return;
    constexpr EnumArray<NdFormat, double> kAboveCentre{0, 102, 22};
    const Point at = nd.centre - Point{0, kAboveCentre[nd.format]};
    DrawOutlineFlag(canvas, nd, "MAP", {at - Point{20, 10}, {38, 18}}, at);
}

void DrawVtkFlag(Canvas& canvas, const NdFrameContext& nd) {
    if (!nd.IsMap() || !nd.fmcUnavailable) return;
    DrawUprightFlag(canvas, nd, "VTK");
}

void DrawExcessDataAnnunciation(Canvas& canvas, const NdFrameContext& nd) {
    // The second layout has its map to the right of the side strip, so the text starts beyond x =
    // 166.
    constexpr PerNdLayout<double> kLeft{32, 178, 22};
    canvas.Text("EXCESS DATA", {kLeft[nd.layout], 150}, {18, nd.colors.amber}, Anchor::TopLeft);
}

void DrawDisplayMessages(Canvas& canvas, const NdFrameContext& nd) {
    if (g_EgpwsAlert == GpwsAlert::TerrainAheadPullUp) DrawTerrainAlert(canvas, nd, nd.colors.red);
    if (g_EgpwsAlert == GpwsAlert::CautionTerrain) DrawTerrainAlert(canvas, nd, nd.colors.amber);
    DrawDisagreement(canvas, nd);
    // Both messages use the lower line, so the self-test hides the RNP message, though only in
    // MAP. The RNP message stands for as long as the countdown is at zero or below.
    if (g_CduSelfTestPhase != SelfTestPhase::Idle && nd.IsMap()) {
        DrawMessage(canvas, nd, "FMC INTERFACE OK", kLowerLine, nd.colors.green);
    } else if (g_RnpAlertCountdown <= 0) {
        DrawMessage(canvas, nd, "UNABLE REQD NAV PREF-RNP", kLowerLine, nd.colors.amber);
    }
}
