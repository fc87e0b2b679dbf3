/*
 * Builds the picture of a display unit or of the standby display as a list of drawing commands on
 * a fresh canvas. For a display unit, control runs from the lit check to the test page or the
 * chosen format, and from there to the drawing code of that format. The one thing kept between
 * pictures is the number of commands drawn last time, which sizes the next canvas.
 */
#include "displays/composers.h"

#include <cstddef>

#include "canvas/fonts.h"
#include "common/enum_array.h"
#include "displays/dials/dials.h"
#include "displays/eicas/pages.h"
#include "displays/formats.h"
#include "displays/nd/navigation_display.h"
#include "displays/pfd/pfd.h"
#include "displays/standby/standby_display.h"
#include "displays/test_pages.h"
#include "state/core/pfd_alerts.h"
#include "state/panels/brightness.h"
#include "state/panels/transfer.h"
#include "state/persistence/options.h"
#include "state/sim/link.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/instruments.h"

namespace {

// A display draws about as much as it drew the picture before, and so has room for that at once.
EnumArray<DisplayIndex, std::size_t> g_CommandsDrawnBefore{};

// In AUTO either display electronics unit drives all six displays.
bool HasWorkingDeu() {
    // The displays lose their picture when both sources are out. If the selector points both sides
    // at the same unit, that unit alone decides.
    return !g_DeuInoperative[SourceFor(Side::Left, g_DisplaysSourceSelector)] ||
           !g_DeuInoperative[SourceFor(Side::Right, g_DisplaysSourceSelector)];
}

bool IsLit(DisplayIndex display) {
    // Every condition must hold. The power-up countdown is kept per side, so the displays of one
    // side come up together.
    return g_DisplayBrightness[display] != 0 && g_SimConnectOpen && !g_DisplayInoperative[display] && HasWorkingDeu() &&
           g_DuPowerUpCountdown[SideOf(display)].Idle();
}

void DrawAllDials(Canvas& canvas, DisplayIndex display, Side efisSide) {
    constexpr DialLayout layout = DialLayout::Complete;
    DrawFma(canvas, display);
    DrawAirspeedDial(canvas, display, efisSide, layout);
    DrawAttitudeDial(canvas, display, efisSide, layout);
    DrawAltimeterDial(canvas, display, efisSide, layout);
    DrawNavaidCornerReadouts(canvas, display, efisSide, layout);
    DrawHeadingDial(canvas, display, layout);
    DrawVerticalSpeedDial(canvas, display, layout);
}

// Both pilots have airspeed on the left and altitude on the right, so their outboard units hold different dials.
void DrawOutboardDials(Canvas& canvas, DisplayIndex display, Side efisSide) {
    // Both sides share the attitude, heading and mode dials; the rest is split. The left side adds
    // airspeed and the navaid readouts, the right side adds altitude and vertical speed.
    constexpr DialLayout layout = DialLayout::Split;
    DrawAttitudeDial(canvas, display, efisSide, layout);
    DrawHeadingDial(canvas, display, layout);
    DrawFma(canvas, display);
    if (SideOf(display) == Side::Left) {
        DrawAirspeedDial(canvas, display, efisSide, layout);
        DrawNavaidCornerReadouts(canvas, display, efisSide, layout);
    } else {
        DrawAltimeterDial(canvas, display, efisSide, layout);
        DrawVerticalSpeedDial(canvas, display, layout);
    }
}

void DrawMapWithDials(Canvas& canvas, DisplayIndex display, Side efisSide) {
    // The map is moved away from the edge where the side strip goes, so the layout depends on the
    // side of the display and not on the control panel in use.
    const NdLayout layout = SideOf(display) == Side::Left ? NdLayout::MapRight : NdLayout::MapLeft;
    DrawNavigationDisplay(canvas, display, efisSide, layout);
    DrawEfisMapSideStrip(canvas, display, efisSide);
}

void DrawFormat(Canvas& canvas, DisplayIndex display) {
    // Two sides are in play: the display's own side fixes where things stand, while efisSide says
    // whose control panel settings are shown. The two differ when the control panel source is
    // switched.
    const Side efisSide = SourceFor(SideOf(display), g_DisplayControlPanelSource);
    // A format without a case here would leave the display empty.
    switch (FormatOf(display)) {
        case DuFormat::Blank: return;
        case DuFormat::Pfd: return DrawPfd(canvas, display, efisSide);
        case DuFormat::Nd: return DrawNavigationDisplay(canvas, display, efisSide, NdLayout::Full);
        case DuFormat::EnginePrimary: return DrawEnginePrimaryFuelUsed(canvas, display);
        case DuFormat::EngineCompact: return DrawEngineCompact(canvas, display);
        case DuFormat::EngineSecondary: return DrawEngineSecondaryPage(canvas, display);
        case DuFormat::Systems: return DrawSystemsPage(canvas, display);
        case DuFormat::AllDials: return DrawAllDials(canvas, display, efisSide);
        case DuFormat::OutboardDials: return DrawOutboardDials(canvas, display, efisSide);
        case DuFormat::MapWithDials: return DrawMapWithDials(canvas, display, efisSide);
        case DuFormat::EngineFull: return DrawEngineFullFormat(canvas, display);
    }
}

bool StandbyDisplayIsLit() {
    // The standby display does not depend on the display electronics units, the brightness setting
    // or the power-up countdown. It needs aircraft power instead, and a variant or option that
    // does not use standby dials.
    return g_StandbyStyle != StandbyStyle::Dials && g_SimConnectOpen && AircraftPowered() &&
           !g_DisplayInoperative[DisplayIndex::Standby];
}

} // namespace

Canvas ComposeDisplayUnit(DisplayIndex display) {
    Canvas canvas(kDisplayUnitSize, TypefaceOf(FontFamily::DisplayUnit));
    // A dark display still returns a canvas of full size, just with no commands on it.
    if (!IsLit(display)) return canvas;
    canvas.Reserve(g_CommandsDrawnBefore[display]);
    if (DisplayTestRunning()) {
        DrawDisplayTest(canvas, display);
    } else {
        DrawFormat(canvas, display);
    }
    // Stored for lit displays alone, so after a dark spell the room reserved is that of the last
    // real picture and not zero.
    g_CommandsDrawnBefore[display] = canvas.Commands().size();
    return canvas;
}

Canvas ComposeStandbyDisplay() {
    Canvas canvas(kStandbyDisplaySize, TypefaceOf(FontFamily::DisplayUnit));
    if (StandbyDisplayIsLit()) DrawStandbyDisplay(canvas);
    return canvas;
}
