#pragma once

// The layers of the navigation display, by the file that draws them. Each decides for itself whether it has anything
// to show; navigation_display.cpp has their order and their clips.

#include "displays/nd/frame.h"

// pictures.cpp
void CopyNdTerrainAndRadarPictures(Canvas& canvas, const NdFrameContext& nd);
// Lets the radar worker start on its next picture.
void RefreshNdPictures(const NdFrameContext& nd);

// windshear.cpp
void DrawNdPredictiveWindshear(Canvas& canvas, const NdFrameContext& nd);

// compass.cpp
void DrawNdCompass(Canvas& canvas, const NdFrameContext& nd);

// readouts.cpp
void DrawHeadingReadout(Canvas& canvas, const NdFrameContext& nd);
void DrawSpeedReadouts(Canvas& canvas, const NdFrameContext& nd);
void DrawWindReadout(Canvas& canvas, const NdFrameContext& nd);
void DrawActiveWaypointHeader(Canvas& canvas, const NdFrameContext& nd);

// nearby_symbols.cpp
// True when there were more than the map may show.
bool DrawNearbySymbols(Canvas& canvas, const NdFrameContext& nd);

// tuned_stations.cpp
void DrawTunedVors(Canvas& canvas, const NdFrameContext& nd);

// fix_layer.cpp
void DrawFixInfoLayer(Canvas& canvas, const NdFrameContext& nd);

// traffic.cpp
void DrawTcasRangeRing(Canvas& canvas, const NdFrameContext& nd);
void DrawTrafficAnnunciation(Canvas& canvas, const NdFrameContext& nd);
void DrawTrafficAdvisoryLines(Canvas& canvas, const NdFrameContext& nd);
void DrawTrafficSymbols(Canvas& canvas, const NdFrameContext& nd);
void DrawTcasAnnunciations(Canvas& canvas, const NdFrameContext& nd);

// own_aircraft.cpp
void DrawTrendVector(Canvas& canvas, const NdFrameContext& nd);
void DrawPositionSymbols(Canvas& canvas, const NdFrameContext& nd);
void DrawAltitudeRangeArc(Canvas& canvas, const NdFrameContext& nd);
void DrawOwnAircraftSymbol(Canvas& canvas, const NdFrameContext& nd);

// flight_plan.cpp
// The routes, the points of the vertical profile and the runways.
void DrawFlightPlan(Canvas& canvas, const NdFrameContext& nd);
void DrawVerticalSituation(Canvas& canvas, const NdFrameContext& nd);

// bearing_pointers.cpp
void DrawBearingPointers(Canvas& canvas, const NdFrameContext& nd);

// course_deviation.cpp and glideslope.cpp: for APP and VOR with a heading only.
void DrawCourseDeviationIndicator(Canvas& canvas, const NdFrameContext& nd);
void DrawGlideslopeIndicator(Canvas& canvas, const NdFrameContext& nd);

// radio_readouts.cpp
void DrawNavSourceHeader(Canvas& canvas, const NdFrameContext& nd); // for APP and VOR with a heading only
void DrawInsetNavReadout(Canvas& canvas, const NdFrameContext& nd); // likewise
void DrawRadioReadouts(Canvas& canvas, const NdFrameContext& nd);
void DrawNavReceiverFlags(Canvas& canvas, const NdFrameContext& nd);
void DrawGlideslopeFlag(Canvas& canvas, const NdFrameContext& nd);

// performance_scales.cpp
void DrawVerticalPathDeviation(Canvas& canvas, const NdFrameContext& nd);
void DrawLateralPerformance(Canvas& canvas, const NdFrameContext& nd);

// messages.cpp
void DrawMapFlag(Canvas& canvas, const NdFrameContext& nd);
void DrawVtkFlag(Canvas& canvas, const NdFrameContext& nd);
void DrawExcessDataAnnunciation(Canvas& canvas, const NdFrameContext& nd);
void DrawDisplayMessages(Canvas& canvas, const NdFrameContext& nd);

// annunciations.cpp
void DrawMapOptionAnnunciations(Canvas& canvas, const NdFrameContext& nd);
void DrawWeatherRadarAnnunciations(Canvas& canvas, const NdFrameContext& nd);
void DrawFmcSourceAnnunciation(Canvas& canvas, const NdFrameContext& nd);
void DrawTerrainAnnunciations(Canvas& canvas, const NdFrameContext& nd);
void DrawRadarFaultAnnunciations(Canvas& canvas, const NdFrameContext& nd);
