/*
 * Draws the two bearing pointers, each turned to a VOR or an ADF bearing as the EFIS selector of
 * its side says. A bearing is first obtained relative to the nose, or found missing, in which case
 * no pointer is drawn. It is then added to the heading's angle on the display, and the pointer is
 * stroked as a figure around the compass centre.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "displays/common/receivers.h"
#include "displays/nd/layers.h"
#include "state/core/nd_data.h"
#include "state/core/nearby.h"
#include "state/panels/transfer.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/radios.h"

namespace {

// The simulator gives a bearing even to a station that sends none.
bool ReceivesDmeOnly(Side radio) {
    const std::string frequency = NavFrequencyText(radio);
    // Type, frequency and ident must all agree, since one frequency can belong to several
    // stations.
    const auto isThatDme = [&](const NavaidRecord& navaid) {
        return navaid.type.starts_with('D') && navaid.frequency == frequency && navaid.ident == g_NavIdent[radio];
    };
    return std::ranges::any_of(g_NdHighNavaids, isThatDme) || std::ranges::any_of(g_NdLowNavaids, isThatDme);
}

// Both are relative to the nose.
std::optional<double> VorBearingDeg(Side radio) {
    // The DME check stands last because it may search both navaid lists; the cheaper tests spare
    // it that work.
    if (!NavReceived(radio) || !VorInService(radio) || TunedToIls(radio) || ReceivesDmeOnly(radio)) return std::nullopt;
    return NavRelativeBearingDeg(radio) + g_VorBearingWander[radio];
}

// A failed ADF, or one whose mode selector is away from ADF, comes from the refresh without signal and with the
// no-bearing marker. The marker is looked for as it comes: the wander would move it off its value.
std::optional<double> AdfBearingDeg(Side radio) {
    const AdfReception& adf = g_AdfReception[radio];
    if (g_AdfInvalid[radio] || adf.signal == 0 || adf.relativeBearing == kNoAdfBearing) return std::nullopt;
    return adf.relativeBearing + g_AdfBearingWander[radio];
}

// Corners are a distance from the centre and an angle off the pointer's direction, so those near
// 180 form the tail. Distances are multiplied by the pointer scale; angles are not.
void DrawNarrowPointer(Canvas& canvas, const NdFrameContext& nd, double angleDeg, Color color) {
    const double unit = nd.PointerScale();
    canvas.Stroke(nd.Figure(angleDeg, unit, {{139, 1.6}, {145, 0}, {139, -1.6}}), color);
    canvas.Stroke(nd.Figure(angleDeg, unit, {{142, 182}, {139, 180}, {142, 178}}), color);
    canvas.Stroke(Spoke(nd.centre, 145 * unit, 118 * unit, angleDeg), color);
    canvas.Line(nd.Polar(121 * unit, angleDeg + 1.6), nd.Polar(121 * unit, angleDeg - 1.6), color);
    canvas.Stroke(Spoke(nd.centre, 140 * unit, 116 * unit, angleDeg + 180), color);
}

void DrawWidePointer(Canvas& canvas, const NdFrameContext& nd, double angleDeg, Color color) {
    const auto outline = [&](std::initializer_list<CompassCorner> corners) {
        canvas.Stroke(nd.Figure(angleDeg, nd.PointerScale(), corners), color);
    };
    // The head is one open outline whose shaft widens into a short crossbar at its foot; the two
    // outlines after it make the tail.
    outline(
        {{137, 1.3}, {142, 0}, {137, -1.3}, {121, -1.5}, {121, -2.7}, {118, -2.7}, {118, 2.7}, {121, 2.7}, {121, 1.5}});
    outline({{138, 178.7}, {122, 178.5}, {117, 180}, {122, 181.5}, {138, 181.3}});
    outline({{144, 182.5}, {141, 180}, {144, 177.5}, {140, 177.3}, {137, 180}, {140, 182.7}});
}

void DrawPointer(Canvas& canvas, const NdFrameContext& nd, Side pointer) {
    const BearingSource source = g_EfisBearingPointer[nd.side][pointer];
    if (source == BearingSource::Off) return;
    const bool vor = source == BearingSource::Vor;
    // A VOR bearing passes through the transfer switch and may come from the other side's radio.
    // An ADF bearing is always taken from the pointer's own side.
    const std::optional<double> bearingDeg =
        vor ? VorBearingDeg(SourceFor(pointer, g_VhfNavTransferSwitch)) : AdfBearingDeg(pointer);
    if (!bearingDeg) return;
    const auto draw = pointer == Side::Left ? DrawNarrowPointer : DrawWidePointer;
    // The bearing counts from the nose, so the heading's angle on the display is added: 10 and 30
    // put the pointer 40 degrees right of the top.
    draw(canvas, nd, nd.headingAngle + *bearingDeg, vor ? nd.colors.green : nd.colors.cyan);
}

} // namespace

void DrawBearingPointers(Canvas& canvas, const NdFrameContext& nd) {
    if (nd.IsPlan() || !nd.HeadingShown()) return;
    // Right before left, so that the narrow pointer lies over the wide one where they cross.
    DrawPointer(canvas, nd, Side::Right);
    DrawPointer(canvas, nd, Side::Left);
}
