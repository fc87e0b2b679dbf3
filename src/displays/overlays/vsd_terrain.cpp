/*
 * Draws the ground ahead on the vertical situation display as a skyline with columns beneath it.
 * Both read the same stored profile for the plot's side, and share two heights, set from the
 * aircraft's altitude, that part green from amber and amber from red.
 */
#include <algorithm>

#include "displays/overlays/vsd_plot.h"
#include "state/overlays/terrain.h"
#include "state/panels/warnings.h"
#include "state/sim/airframe.h"
#include "state/systems/equipment/warning_computers.h"

namespace {

constexpr double kRedAboveAircraftFt = 2000;
constexpr double kGearDownTravel = 1000;
constexpr double kSampleUnits = 373.0 / 49;
constexpr int kColumns = 12;
constexpr int kSamplesPerColumn = 5;

// The heights at which the ground changes its colour.
struct Bands {
    double amberFt;
    double redFt;
};

void DrawSkyline(const VsdPlot& plot, Bands bands) {
    const auto& samples = g_VsdTerrainProfile[plot.view.side];
    const auto colorOf = [&](double groundFt) {
        if (groundFt < bands.amberFt) return plot.colors.green;
        return groundFt > bands.redFt ? plot.colors.red : plot.colors.amber;
    };
    const auto pointOf = [&](std::size_t i) { return Point{174 + (i + 1) * kSampleUnits, plot.YOf(samples[i])}; };

    plot.Line({VsdPlot::kLeftX, pointOf(0).y}, {178, pointOf(0).y}, colorOf(samples[0]));
    // Each stretch takes the colour of the sample at its far end.
    for (std::size_t i = 1; i + 1 < samples.size(); ++i) plot.Line(pointOf(i - 1), pointOf(i), colorOf(samples[i]));
}

void DrawColumn(const VsdPlot& plot, double x, double groundFt, Bands bands) {
    double y = VsdPlot::kAxisY;
    // Each call goes on from where the last one stopped, so the bands must come in rising order.
    // Ground at 4000 ft with bands at 2500 and 5000 gives green to 2500 and amber to 4000; the red
    // step then has no height left and draws nothing.
    const auto riseTo = [&](double heightFt, Color color) {
        const double topY = plot.YOf(std::min(heightFt, groundFt));
        if (topY >= y) return;
        plot.Line({x, y}, {x, topY}, color);
        y = topY;
    };
    riseTo(bands.amberFt, plot.colors.green);
    riseTo(bands.redFt, plot.colors.amber);
    riseTo(groundFt, plot.colors.red);
}

} // namespace

void DrawVsdTerrain(const VsdPlot& plot) {
    if (g_TerrainInop || GpwsInhibited(GpwsInhibit::Terrain)) return;
    const auto clip = plot.ClipTo(VsdPlot::kProfileArea);
    const double marginFt = NoseGearTravel() > kGearDownTravel ? 250 : 500;
    const Bands bands{plot.altitudeFt - marginFt, plot.altitudeFt + kRedAboveAircraftFt};
    DrawSkyline(plot, bands);

    // The first two stand behind and under the aircraft.
    for (int column = 0; column < kColumns; ++column) {
        // Columns 0 and 1 both read sample 0, column 2 reads sample 4 and column 11 sample 49, so
        // the profile must hold at least 50.
        const int sample = std::max(0, kSamplesPerColumn * (column - 1) - 1);
        DrawColumn(plot, 137.8 + 37.2 * column, g_VsdTerrainProfile[plot.view.side][sample], bands);
    }
}
