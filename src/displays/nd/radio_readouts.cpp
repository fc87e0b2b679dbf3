/*
 * Writes the station, course, distance and failure flags of the VOR, ILS, DME and ADF receivers
 * around the compass. A full-size display has a header for the selected navigation source and two
 * lower corners that follow the bearing pointers; the smaller layouts use an inset readout and
 * flags beside the compass. Each function tests layout and mode itself and returns early where it
 * does not apply. Text helpers turn receiver state into an ident, a frequency or dashes, so a
 * readout keeps its place when there is no signal.
 */
#include <algorithm>
#include <string>

#include "common/text.h"
#include "displays/common/receivers.h"
#include "displays/nd/layers.h"
#include "displays/nd/symbols.h"
#include "state/panels/transfer.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/radios.h"

namespace {

constexpr char kNoStation[] = "------";
constexpr char kNoDistance[] = "DME ---";

// A lower corner of the full-size display, which tells of one bearing pointer.
struct Corner {
    // Shared left edge of the VOR or ADF flag and the DME flag below it.
    double flagX;
    double flagTextX;
    double dmeFlagTextX;
    double textX;
    // Usual right edge of the distance; a wide one is pushed farther right.
    double distanceRightX;
    double adfStationY;
};

// Left pointer first, then right.
constexpr PerSide<Corner> kCorners{{{10, 32, 32, 2, 60, 378}, {373, 395, 396, 360, 418, 377}}};
constexpr double kCornerLabelY = 362;
constexpr double kCornerStationY = 377;
constexpr double kCornerDmeY = 392;

// The flags on either side of a small map; x counts from the compass centre.
struct InsetFlags {
    Rect vor;
    Rect adf;
    double textX;
};

constexpr PerSide<InsetFlags> kInsetFlags{{
    {{-122, 250, 42, 18}, {-121, 100, 40, 18}, -100},
    {{80, 250, 42, 18}, {81, 100, 41, 18}, 102},
}};

// "VOR 1" on a readout, and "VOR1" on a flag.
std::string Label(const char* kind, Side radio) { return Format("%s %d", kind, Number(radio)); }
std::string FlagText(const char* kind, Side radio) { return Format("%s%d", kind, Number(radio)); }

// The full-size flag names NAV 1 only while it receives no localizer; every other case reads as NAV 2.
std::string VorFlagText(Side radio) {
    return FlagText("VOR", radio == Side::Left && !NavIsLocalizer(Side::Left) ? Side::Left : Side::Right);
}

std::string IdentOrFrequency(Side radio) {
    // The ident counts only while the station is received; otherwise, or if it is empty, the tuned
    // frequency is shown.
    return NavReceived(radio) && !g_NavIdent[radio].empty() ? g_NavIdent[radio] : NavFrequencyText(radio);
}

std::string AdfIdentOrFrequency(const AdfReception& adf) {
    if (adf.signal != 0 && !adf.ident.empty()) return adf.ident;
    // Each hex digit of the frequency is a decimal digit, so printing in hex needs no conversion:
    // 0x3505 becomes "0350.5". The last digit is the tenth.
    return Format("%04x.%x", adf.frequencyBcd >> 4 & 0xFFFF, adf.frequencyBcd & 0xF);
}

// The limit is 99.95 and not 100 because one decimal would round 99.96 up to "100.0"; it shows as
// "100".
std::string DistanceText(Side radio) { return Format("%.*f", NavDmeNm(radio) < 99.95 ? 1 : 0, NavDmeNm(radio)); }

std::string HeaderStation(EfisMode mode, Side radio) {
    // In VOR mode an ILS frequency or a localizer gives dashes, as does a VOR that is out of
    // service.
    if (mode == EfisMode::Vor) {
        return TunedToIls(radio) || !VorInService(radio) || NavIsLocalizer(radio) ? kNoStation
                                                                                  : IdentOrFrequency(radio);
    }
    // Must precede the localizer test below: a tuned ILS shows its frequency even when the
    // localizer is flagged or no ident has come in.
    if (TunedToIls(radio) && (g_NavIdent[radio].empty() || LocalizerFlagged(radio))) return NavFrequencyText(radio);
    return NavIsLocalizer(radio) ? IdentOrFrequency(radio) : kNoStation;
}

bool HeaderHasDistance(EfisMode mode, Side radio) {
    if (!NavHasDme(radio)) return false;
    if (mode == EfisMode::Vor) return !TunedToIls(radio) && !NavIsLocalizer(radio);
    // A tuned ILS without an ident has its frequency in the header but no distance yet.
    return NavIsLocalizer(radio) && !(TunedToIls(radio) && g_NavIdent[radio].empty());
}

void DrawCornerFlag(Canvas& canvas, const NdFrameContext& nd, const Corner& corner, const std::string& text) {
    DrawOpaqueFlag(canvas, nd, text, {corner.flagX, 366, 43, 18}, {corner.flagTextX, 376});
}

// The pointer picks the corner and the radio supplies the data; the two differ when the transfer
// switch feeds both pointers from one receiver.
void DrawCornerDme(Canvas& canvas, const NdFrameContext& nd, Side pointer, Side radio) {
    const Corner& corner = kCorners[pointer];
    const Font font{14, nd.colors.green};
    if (g_NavInvalid[radio]) {
        DrawOpaqueFlag(canvas, nd, FlagText("DME", pointer), {corner.flagX, 391, 43, 18}, {corner.dmeFlagTextX, 401});
    } else if (NavHasDme(radio) && !TunedToIls(radio)) {
        // The label is padded with blanks over the room for the distance, which is drawn
        // separately so that it can be aligned on its right edge.
        DrawTextOnBlack(canvas, "DME    ", {corner.textX, kCornerDmeY}, font);
        // Where the font's decimal point is as wide as a digit, a long distance moves over to clear the label.
        const std::string distance = DistanceText(radio);
        // In the left corner, with text from 2 and a measured width of 62, this gives 66, which
        // replaces the usual right edge of 60.
        const double clearX = corner.textX + canvas.Measure("DME" + distance, font.size).width + 2;
        canvas.Text(distance, {std::max(corner.distanceRightX, clearX), kCornerDmeY}, font, Anchor::TopRight);
    } else {
        DrawTextOnBlack(canvas, kNoDistance, {corner.textX, kCornerDmeY}, font);
    }
}

void DrawVorCorner(Canvas& canvas, const NdFrameContext& nd, Side pointer) {
    const Corner& corner = kCorners[pointer];
    const Side radio = SourceFor(pointer, g_VhfNavTransferSwitch);
    if (VorFlagged(radio)) {
        DrawCornerFlag(canvas, nd, corner, FlagText("VOR", radio));
    } else if (VorInService(radio)) {
        // With neither a flag nor a VOR in service, the upper two lines stay empty, but the DME
        // line is still drawn.
        const Font font{14, nd.colors.green};
        DrawTextOnBlack(canvas, Label("VOR", radio), {corner.textX, kCornerLabelY}, font);
        DrawTextOnBlack(canvas, TunedToIls(radio) ? kNoStation : IdentOrFrequency(radio),
                        {corner.textX, kCornerStationY}, font);
    }
    DrawCornerDme(canvas, nd, pointer, radio);
}

// The ADF is not affected by the transfer switch: each pointer shows the receiver of its own side.
// It has no distance line.
void DrawAdfCorner(Canvas& canvas, const NdFrameContext& nd, Side radio) {
    const Corner& corner = kCorners[radio];
    if (g_AdfInvalid[radio]) return DrawCornerFlag(canvas, nd, corner, FlagText("ADF", radio));
    const Font font{14, nd.colors.cyan};
    DrawTextOnBlack(canvas, Label("ADF", radio), {corner.textX, kCornerLabelY}, font);
    DrawTextOnBlack(canvas, AdfIdentOrFrequency(g_AdfReception[radio]), {corner.textX, corner.adfStationY}, font);
}

void DrawCornerReadouts(Canvas& canvas, const NdFrameContext& nd) {
    for (Side pointer : kSides) {
        // Either corner may show a VOR or an ADF independently of the other; any other setting
        // leaves it blank.
        const BearingSource source = g_EfisBearingPointer[nd.side][pointer];
        if (source == BearingSource::Vor) DrawVorCorner(canvas, nd, pointer);
        if (source == BearingSource::Adf) DrawAdfCorner(canvas, nd, pointer);
    }
}

void DrawInsetDme(Canvas& canvas, const NdFrameContext& nd) {
    const Side radio = nd.navSource;
    const bool onRight = nd.layout == NdLayout::MapRight;
    if (g_NavInvalid[radio]) {
        const Point corner = onRight ? Point{169, 1} : Point{2, 2};
        return DrawOutlineFlag(canvas, nd, "DME", {corner, {38, 18}}, corner + Point{20, 10});
    }
    const double x = onRight ? 167 : 2;
    // Dashes replace the distance both when nothing is received and when the station has no DME.
    const std::string distance = NavReceived(radio) && NavHasDme(radio) ? DistanceText(radio) : "---";
    canvas.Text("DME", {x, 5}, {12, nd.colors.white}, Anchor::TopLeft);
    canvas.Text(distance, {x + 30, 2}, {16, nd.colors.white}, Anchor::TopLeft);
}

void DrawInsetFlags(Canvas& canvas, const NdFrameContext& nd) {
    // Moves only the horizontal origin to the compass centre, so heights in the flag table remain
    // display coordinates.
    const auto middle = canvas.Place({nd.centre.x, 0});
    // VOR flags need map mode and the EFIS position switch; the ADF flags below depend on neither.
    const bool showsVors = nd.IsMap() && g_EfisPosition[nd.side];
    for (Side radio : kSides) {
        const InsetFlags& flags = kInsetFlags[radio];
        if (showsVors && VorFlagged(radio)) {
            DrawOutlineFlag(canvas, nd, FlagText("VOR", radio), flags.vor, {flags.textX, 260});
        }
    }
    for (Side radio : kSides) {
        const InsetFlags& flags = kInsetFlags[radio];
        if (g_AdfInvalid[radio]) DrawOutlineFlag(canvas, nd, FlagText("ADF", radio), flags.adf, {flags.textX, 110});
    }
}

} // namespace

void DrawNavSourceHeader(Canvas& canvas, const NdFrameContext& nd) {
    if (!nd.IsFullSize()) return;
    const Side radio = nd.navSource;
    const auto write = [&](const std::string& text, Point at, Color color) {
        canvas.Text(text, at, {14, color}, Anchor::TopLeft);
    };
    // The label follows the display mode, not the tuned station, and any mode but approach reads
    // VOR.
    write(Label(nd.mode == EfisMode::App ? "ILS" : "VOR", radio), {300, 1}, nd.colors.green);
    write(HeaderStation(nd.mode, radio), {355, 1}, nd.colors.white);
    write(Format("CRS %03.0f", NavCourseDeg(radio)), {355, 16}, nd.colors.white);
    if (g_NavInvalid[radio]) {
        canvas.Stroke(Rect{354, 32, 29, 15}, nd.colors.amber);
        write("DME", {355, 31}, nd.colors.amber);
    } else {
        write(HeaderHasDistance(nd.mode, radio) ? "DME " + DistanceText(radio) : kNoDistance, {355, 31},
              nd.colors.white);
    }
}

void DrawInsetNavReadout(Canvas& canvas, const NdFrameContext& nd) {
    const Side radio = nd.navSource;
    if (nd.IsFullSize() || !NavReceived(radio)) return;
    const Font font{14, nd.colors.green};
    const double left = nd.layout == NdLayout::MapRight ? 167 : 1;
    canvas.Text(NavFrequencyText(radio), {left + 260, 394}, font, Anchor::TopRight);
    // Here the label follows the received signal, so a localizer reads ILS in any mode.
    canvas.Text(Label(NavIsLocalizer(radio) ? "ILS" : "VOR", radio), {left, 394}, font, Anchor::TopLeft);
}

void DrawRadioReadouts(Canvas& canvas, const NdFrameContext& nd) {
    if (nd.IsPlan()) return;
    if (nd.IsFullSize()) return DrawCornerReadouts(canvas, nd);
    // The map mode leaves out the DME but keeps the receiver flags.
    if (!nd.IsMap()) DrawInsetDme(canvas, nd);
    DrawInsetFlags(canvas, nd);
}

void DrawNavReceiverFlags(Canvas& canvas, const NdFrameContext& nd) {
    if (nd.IsFullSize() && nd.IsCentred()) return;
    const auto flag = [&](const std::string& text) {
        const Point at = nd.centre + Point{0, nd.IsFullSize() ? 40 : 47};
        // The box is laid out around the text point, 22 to its left and 10 above, so both move
        // together.
        DrawOpaqueFlag(canvas, nd, text, {at - Point{22, 10}, {42, 18}}, at);
    };
    const Side radio = nd.navSource;
    if (nd.mode == EfisMode::App && LocalizerFlagged(radio)) flag("LOC");
    // The receiver's number is given on the full-size display only; the smaller layouts read just
    // "VOR".
    if (nd.mode == EfisMode::Vor && VorFlagged(radio)) flag(nd.IsFullSize() ? VorFlagText(radio) : "VOR");
}

void DrawGlideslopeFlag(Canvas& canvas, const NdFrameContext& nd) {
    if (nd.mode == EfisMode::App && !nd.IsCentred() && GlideslopeFlagged(nd.navSource))
        DrawUprightFlag(canvas, nd, "G/S");
}
