/*
 * Draws no route, terrain or radar picture and stores no radar returns;
 * DrawVerticalSituationDisplay answers false.
 */
#include "displays/overlays/predicted_track.h"
#include "displays/overlays/route_layer.h"
#include "displays/overlays/terrain.h"
#include "displays/overlays/vertical_situation.h"
#include "displays/overlays/weather_radar.h"

void PredictVsdPath() {}

void DrawNdRoute(Canvas&, Side, DisplayIndex, NdRouteListKind, NdLayout) {}

bool DrawVerticalSituationDisplay(Canvas&, const VsdView&) { return false; }

void UpdateTerrainPictures() {}
void UpdateTerrainSampling() {}
void RestartTerrainSampling(Side) {}

// Neither argument is read, so a null pointer does no harm here.
void RadarReturnCallback(int32_t, const uint8_t*) {}
void ClearRadarReturns() {}
void UpdateWeatherRadar() {}
void SetRadarGainThresholds() {}
