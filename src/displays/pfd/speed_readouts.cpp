/*
 * Adds the figures and flags around the speed tape: selected speed, V speeds, Mach or ground
 * speed, and the rolling digits of the current speed. DrawPfdSpeed falls back to flags alone when
 * the airspeed is invalid. Otherwise it draws the tape first and the current speed last, because
 * the black box of the digits must cover the tape.
 */
#include <algorithm>

#include "autoflight/mcp_values.h"
#include "common/text.h"
#include "displays/common/digit_drums.h"
#include "displays/common/speed_bugs.h"
#include "displays/pfd/areas.h"
#include "displays/pfd/speed_tape.h"
#include "state/autoflight/mcp.h"
#include "state/core/pfd_alerts.h"
#include "state/perf/takeoff.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/flight_controls.h"
#include "state/systems/speed_limits.h"

namespace {

constexpr SpeedDrums kDrums{.hundredsX = 14, .tensX = 25, .unitsX = 36, .top = 194, .textSize = 18};
constexpr FlagPlace kSpeedFlag{{41.5, 181, 17, 45}, {50.5, 191}, 14, 13};
constexpr double kMachShownAbove = 0.4;

void DrawTwoLines(const FlightDisplay& pfd, std::string_view first, std::string_view second, Point at, Color color) {
    DrawTextColumn(pfd.canvas, {first, second}, at, 10, {10, color}, Anchor::TopLeft);
}

void DrawSpeedLimitFlag(const FlightDisplay& pfd) {
    // The flag shows when the DEU has failed, and also while the shaker test runs on a working
    // one.
    if (pfd.DeuWorks() && !g_ShakerTestTimer[pfd.Deu()].Running()) return;
    DrawTextColumn(pfd.canvas, {"SPD", "LIM"}, {80, 90}, 10, {10, pfd.colors.amber});
}

void DrawSelectedSpeedFlag(const FlightDisplay& pfd) {
    // Tests the FCCs itself because DrawFailedSpeed calls it directly, without the check made in
    // DrawSelectedSpeed.
    if (All(g_FccUnavailable)) pfd.canvas.Text("SEL SPD", {42.5, 30}, {10, pfd.colors.amber});
}

void FlagVSpeedsWithoutFmc(const FlightDisplay& pfd) {
    if (!pfd.FmcWorks() && pfd.inertial.state == IrsState::Nav) DrawNoVSpeedsFlag(pfd, {80, 129}, 10);
}

void DrawSelectedSpeed(const FlightDisplay& pfd) {
    if (All(g_FccUnavailable)) return DrawSelectedSpeedFlag(pfd);
    // Mach comes as hundredths: 78 is written as .78.
    pfd.canvas.Text(g_McpSpeedIsIas ? std::to_string(g_McpSpeed) : Format(".%d", McpMachHundredths()), {25, 18},
                    {18, pfd.colors.magenta}, Anchor::TopLeft);
}

void DrawReferenceSpeedTexts(const FlightDisplay& pfd) {
    const Color green = pfd.colors.green;
    // Takes over from the V1 bug, which DrawTakeoffBugs drops under the same V1IsAboveTape
    // condition.
    if (V1IsAboveTape(pfd) && pfd.FmcWorks()) {
        DrawTwoLines(pfd, "V1", Format("%.0f", g_TakeoffSpeed[VSpeed::V1]), {77, 60}, green);
    }
    // One missing speed of the two is enough to call for the flag, which still needs a failed FMC
    // and an inertial unit in Nav.
    const bool entered = g_TakeoffSpeedEntered[VSpeed::V1] && g_TakeoffSpeedEntered[VSpeed::Vr];
    if (g_OnGroundState && !entered) FlagVSpeedsWithoutFmc(pfd);

    const auto entry = PendingSpeedReference();
    if (!entry) return;
    if (entry->valid) {
        DrawTwoLines(pfd, entry->label, entry->value, {100, 330}, green);
    } else {
        DrawTwoLines(pfd, "INVALID", "ENTRY", {100, 330}, green);
    }
}

void DrawMachOrGroundSpeed(const FlightDisplay& pfd) {
    Canvas& canvas = pfd.canvas;
    const Color white = pfd.colors.white;
    const bool withGroundSpeed = g_Options.groundSpeed == 1;
    if (withGroundSpeed && g_MachGsBoxCountdown.Running()) canvas.Stroke(Rect{13, 375, 59, 21}, {white, 2});
    if (Mach() > kMachShownAbove) {
        // Thousandths without the leading zero: Mach 0.785 becomes .785. Values here exceed 0.4,
        // so they have three digits without padding, and the cap of 999 prevents a fourth.
        canvas.Text(Format(".%.0f", std::min(999.0, 1000 * Mach())), {20, ByFont(399, 397)}, {18, white},
                    Anchor::BottomLeft);
    } else if (withGroundSpeed) {
        canvas.Text("GS", {40, ByFont(397, 396)}, {14, white}, Anchor::BottomRight);
        canvas.Text(Format("%.0f", GroundSpeedKt()), {40, ByFont(398, 397)}, {16, white}, Anchor::BottomLeft);
    }
}

void DrawCurrentSpeed(const FlightDisplay& pfd) {
    const Path box = Polygon({{13, 183}, {50, 183}, {50, 197}, {58, 204}, {50, 211}, {50, 225}, {13, 225}});
    pfd.canvas.Fill(box, kBlack);
    // The outline is stroked before the clip, which would cut away the outer half of its line.
    if (const auto outline = SpeedReadoutOutline(pfd, 2)) pfd.canvas.Stroke(box, *outline);
    const auto clip = pfd.canvas.ClipTo(box);
    // The digits are clipped to the box, so figures rolling in or out do not show above or below
    // it. Speeds under the lowest shown one read as that one.
    DrawSpeedDrums(pfd.canvas, kDrums, std::max(kLowestShownSpeedKt, pfd.air.airspeedKt), pfd.colors.white);
}

void DrawFailedSpeed(const FlightDisplay& pfd) {
    DrawSpeedLimitFlag(pfd);
    DrawSelectedSpeedFlag(pfd);
    FlagVSpeedsWithoutFmc(pfd);
    DrawBoxedFlag(pfd.canvas, "SPD", kSpeedFlag, pfd.colors.amber);
}

} // namespace

void DrawPfdSpeed(const FlightDisplay& pfd) {
    if (!pfd.air.airspeedValid) return DrawFailedSpeed(pfd);

    DrawPfdSpeedTape(pfd);
    DrawSelectedSpeed(pfd);
    if (pfd.DeuWorks()) DrawReferenceSpeedTexts(pfd);
    DrawSpeedLimitFlag(pfd);
    pfd.canvas.Text(DisplaySourceAnnunciation(), {2, 398}, {12, pfd.colors.amber}, Anchor::TopLeft);
    // Mach waits for the alignment as well, not only the ground speed.
    if (pfd.inertial.HasAligned()) DrawMachOrGroundSpeed(pfd);
    if (AirDataTestDisagrees()) DrawTwoLines(pfd, "IAS", "DISAGREE", {18, 340}, pfd.colors.amber);
    DrawCurrentSpeed(pfd);
}
