/*
 * Builds the list of gauge descriptions by letting each cockpit system append its own to one
 * vector, which is then returned by value. The module's start-up code turns the result into a
 * gauge set once and takes the headers from there. The order of the calls carries no meaning,
 * because the headers are sorted by name afterwards.
 */
#include "core/gauge_table.h"

#include "cdu/gauges.h"
#include "displays/display_gauges.h"
#include "hud/gauges/gauges.h"
#include "panels/gauges/gauges.h"
#include "vc/gauges/gauges.h"

std::vector<Gauge> DescribeGauges() {
    std::vector<Gauge> gauges;
    for (DisplayIndex display : kDisplayUnits) gauges.push_back(DisplayUnitGauge(display));
    // Both sides get one gauge for every kind, so the number of CDU gauges is twice the number of
    // kinds.
    for (Side cdu : kSides) {
        for (CduGaugeKind kind : kValuesOf<CduGaugeKind>) gauges.push_back(CduGauge(cdu, kind));
    }
    AddElectricalGauge(gauges);
    AddAirSystemGauges(gauges);
    AddFuelGauge(gauges);
    AddAntiIceGauges(gauges);
    AddFlightControlGauges(gauges);
    AddEngineGauges(gauges);
    AddCabinGauges(gauges);
    AddLightGauges(gauges);
    AddRecorderGauges(gauges);
    AddEfisGauges(gauges);
    AddMcpGauges(gauges);
    AddHudGauges(gauges);
    AddDisplayControlGauges(gauges);
    AddBrightnessGauges(gauges);
    AddIndicatorGauges(gauges);
    AddIrsGauge(gauges);
    AddRadioGauges(gauges);
    AddTransponderGauges(gauges);
    AddAudioGauges(gauges);
    AddClockGauges(gauges);
    AddStandbyHorizonGauges(gauges);
    AddStandbyAltimeterGauges(gauges);
    AddRmiGauges(gauges);
    AddGearGauges(gauges);
    AddFireGauges(gauges);
    AddControlStandGauges(gauges);
    AddWarningGauges(gauges);
    AddAuxFuelGauges(gauges);
    AddWeatherRadarGauge(gauges);
    AddYokeGauge(gauges);
    AddWindowGauges(gauges);
    // These two come as single descriptions rather than through a function that appends.
    gauges.insert(gauges.end(), {VcLinkGauge(), ClickGridGauge()});
    AddTextureGauges(gauges);
    AddBacklightGauges(gauges);
    return gauges;
}
