/*
 * Composes a navigation display by building one context and passing it to each layer, back to
 * front, so later layers cover earlier ones. Clips are held by local objects and last until their
 * scope ends, which makes the place of a call inside a function significant. The side strip is a
 * separate step that paints over part of the finished map, so it has to be drawn after it.
 */
#include "displays/nd/navigation_display.h"

#include "displays/dials/dials.h"
#include "displays/nd/layers.h"

namespace {

void DrawNearbyPlaces(Canvas& canvas, const NdFrameContext& nd) {
    // Declared outside the block so that the result outlives the clip: the annunciation must not
    // be cut off at the compass edge.
    bool excessData = false;
    {
        const auto clip = canvas.ClipTo(nd.CompassArea());
        excessData = DrawNearbySymbols(canvas, nd);
        DrawMapFlag(canvas, nd);
        DrawVtkFlag(canvas, nd);
        DrawTcasRangeRing(canvas, nd);
    }
    if (excessData) DrawExcessDataAnnunciation(canvas, nd);
}

void DrawChosenPlaces(Canvas& canvas, const NdFrameContext& nd) {
    // Wider than the compass clip on a centred map, so tuned stations and fixes may show beyond
    // the rose where nearby symbols may not.
    const auto clip = canvas.ClipTo(nd.MapArea());
    DrawTunedVors(canvas, nd);
    DrawFixInfoLayer(canvas, nd);
}

void DrawTrafficAndFlightPath(Canvas& canvas, const NdFrameContext& nd) {
    // This and the advisory lines come before the clip is set, so they are not confined to the map
    // area. Moving them below it would cut them.
    DrawTrafficAnnunciation(canvas, nd);
    DrawTrafficAdvisoryLines(canvas, nd);

    const auto clip = canvas.ClipTo(nd.MapArea());
    DrawTrafficSymbols(canvas, nd);
    DrawTrendVector(canvas, nd);
    DrawPositionSymbols(canvas, nd);
    DrawAltitudeRangeArc(canvas, nd);
    DrawFlightPlan(canvas, nd);
}

void DrawRadioCourse(Canvas& canvas, const NdFrameContext& nd) {
    // The only heading check for the glideslope indicator, which itself tests just for APP.
    if (nd.IsMapOrPlan() || !nd.HeadingShown()) return;
    DrawNavSourceHeader(canvas, nd);
    DrawCourseDeviationIndicator(canvas, nd);
    DrawInsetNavReadout(canvas, nd);
    DrawGlideslopeIndicator(canvas, nd);
}

void DrawAnnunciations(Canvas& canvas, const NdFrameContext& nd) {
    DrawMapOptionAnnunciations(canvas, nd);
    DrawWeatherRadarAnnunciations(canvas, nd);
    DrawTcasAnnunciations(canvas, nd);
    DrawFmcSourceAnnunciation(canvas, nd);
    DrawTerrainAnnunciations(canvas, nd);
    DrawRadarFaultAnnunciations(canvas, nd);
}

// Covers whatever of the map has reached into the strip.
void ClearSideStrip(Canvas& canvas, DisplayIndex display, double left, double separatorX) {
    canvas.Fill(Rect{left, 0, 166, 410}, kBlack);
    canvas.Line({separatorX, 17}, {separatorX, 407}, {g_DisplayPalette[display].white, 2});
}

} // namespace

void DrawNavigationDisplay(Canvas& canvas, DisplayIndex display, Side efisSide, NdLayout layout) {
    const NdFrameContext nd = BuildNdFrameContext(display, efisSide, layout);

    // The terrain and radar pictures lie under everything else; copied later, they would cover the
    // layers already drawn.
    CopyNdTerrainAndRadarPictures(canvas, nd);
    DrawNdPredictiveWindshear(canvas, nd);
    DrawNdCompass(canvas, nd);
    DrawHeadingReadout(canvas, nd);
    DrawSpeedReadouts(canvas, nd);
    DrawWindReadout(canvas, nd);
    DrawNearbyPlaces(canvas, nd);
    DrawChosenPlaces(canvas, nd);
    DrawTrafficAndFlightPath(canvas, nd);
    DrawBearingPointers(canvas, nd);
    DrawRadioCourse(canvas, nd);
    DrawVerticalPathDeviation(canvas, nd);
    DrawActiveWaypointHeader(canvas, nd);
    DrawLateralPerformance(canvas, nd);
    DrawVerticalSituation(canvas, nd);
    DrawDisplayMessages(canvas, nd);
    DrawRadioReadouts(canvas, nd);
    DrawAnnunciations(canvas, nd);
    // Comes after the map, the routes and the traffic, so they cannot hide the aircraft symbol.
    DrawOwnAircraftSymbol(canvas, nd);
    DrawNavReceiverFlags(canvas, nd);
    DrawGlideslopeFlag(canvas, nd);
    // Must stay behind the copy at the top: it lets the worker start on the next picture, and this
    // one is done with the current one.
    RefreshNdPictures(nd);
}

void DrawEfisMapSideStrip(Canvas& canvas, DisplayIndex display, Side efisSide) {
    if (display == DisplayIndex::NdCaptain) {
        // The separator stands on the side facing the map: this strip spans 0 to 166 with the line
        // at its right end, the other 261 to 427 with the line at its left.
        ClearSideStrip(canvas, display, 0, 166);
        DrawAltimeterDial(canvas, display, efisSide, DialLayout::Split);
        DrawVerticalSpeedDial(canvas, display, DialLayout::Split);
    } else {
        ClearSideStrip(canvas, display, 261, 261);
        DrawAirspeedDial(canvas, display, efisSide, DialLayout::Split);
        DrawNavaidCornerReadouts(canvas, display, efisSide, DialLayout::Split);
    }
}
