/*
 * Draws the boxed text notices of the navigation display, and the terrain elevation figures that
 * go with them. The public functions each decide from the frame context and the global system
 * state whether they have anything to show, and keep no state of their own. Places come from
 * tables with one entry per layout, except for the radar faults, whose places are fixed. Terrain
 * faults and map options share the left column: the faults use its first line and the one above,
 * the options the three lines below. A change to either set must leave the other's lines free.
 */
#include <cstdlib>
#include <string>

#include "common/numeric.h"
#include "common/text.h"
#include "displays/nd/layers.h"
#include "displays/nd/symbols.h"
#include "state/overlays/terrain.h"
#include "state/overlays/weather_radar.h"
#include "state/panels/warnings.h"
#include "state/panels/weather_radar.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/warning_computers.h"
#include "state/systems/gpws.h"
#include "state/systems/position.h"

namespace {

// The first lines of the columns. The left one holds the terrain faults and below them the map options.
constexpr PerNdLayout<Point> kLeftColumn{{{2, 194}, {168, 284}, {2, 284}}};
constexpr PerNdLayout<Point> kRadarColumn{{{2, 292}, {427, 30}, {262, 30}}};
constexpr PerNdLayout<Point> kTerrainColumn{{{2, 292}, {374, 38}, {209, 38}}};
constexpr PerNdLayout<Point> kElevationColumn{{{2, 306}, {384, 52}, {219, 52}}};
constexpr PerNdLayout<Point> kFmcSourcePlace{{{75, 394}, {167, 394}, {1, 394}}};

// The terrain self-test follows its sound, by the bytes played.
constexpr int kTestFailureFromByte = 17000;
// Both bounds of a phase are exclusive. Position 60000 shows the red alert and 80000 the amber
// one, while a position before the failure phase or after the caution phase shows TERR TEST.
constexpr int kTestWarningFromByte = 50000;
constexpr int kTestCautionFromByte = 77000;
constexpr int kTestCautionToByte = 81000;

// A figure that reaches this size in either direction is not drawn at all.
constexpr int kHighestElevationFt = 50000;
constexpr double kGearDownTravel = 100;
constexpr double kClearanceGearDownFt = 250;
constexpr double kClearanceGearUpFt = 500;
// Terrain this far above the aircraft, or farther, turns red; anything lower that still lacks
// clearance is amber.
constexpr double kRedAboveAircraftFt = 2000;

constexpr int kPwsFailTestBelowTicks = 54;

void Annunciate(Canvas& canvas, std::string_view text, Point at, Color color) {
    DrawBoxedAnnunciation(canvas, text, at, {12, color});
}

// The offset is taken off y, so the whole column moves up with it. Faults and options both get
// their places here and so move together.
Point LeftLine(const NdFrameContext& nd, int line) {
    return LinesBelow(kLeftColumn[nd.layout] - Point{0, nd.vsdOffset}, line);
}

void DrawTerrainFailure(Canvas& canvas, const NdFrameContext& nd) {
    if (nd.IsMap() || !nd.IsFullSize()) return Annunciate(canvas, "TERR FAIL", LeftLine(nd, 0), nd.colors.amber);
    Annunciate(canvas, "TERR", LeftLine(nd, -1), nd.colors.amber);
    Annunciate(canvas, "FAIL", LeftLine(nd, 0), nd.colors.amber);
}

// The sound position alone picks the phase. The failure phase uses the same drawing as a real
// failure, so a change there shows in the test too.
void DrawTerrainTest(Canvas& canvas, const NdFrameContext& nd) {
    const auto playing = [](int from, int to) {
        return g_GpwsTestSoundPosition > from && g_GpwsTestSoundPosition < to;
    };
    if (playing(kTestFailureFromByte, kTestWarningFromByte)) return DrawTerrainFailure(canvas, nd);
    if (playing(kTestWarningFromByte, kTestCautionFromByte)) return DrawTerrainAlert(canvas, nd, nd.colors.red);
    if (playing(kTestCautionFromByte, kTestCautionToByte)) return DrawTerrainAlert(canvas, nd, nd.colors.amber);
    Annunciate(canvas, "TERR", kTerrainColumn[nd.layout], nd.colors.cyan);
    Annunciate(canvas, "TEST", LinesBelow(kTerrainColumn[nd.layout], 1), nd.colors.cyan);
}

// In hundreds of feet. Only what lies beyond a half is rounded up, and nothing below sea level.
std::string ElevationText(double elevationFt) {
    int hundreds = ToInt(elevationFt / 100);
    // For example, 1250 ft gives 12.5 and stays 012, while 1260 ft gives 12.6 and becomes 013.
    if (elevationFt / 100 - hundreds > 0.5) ++hundreds;
    // The sign is written apart from the digits so that three of them remain: -2 gives -002, where
    // %03d by itself would give -02.
    return Format("%s%03d", hundreds < 0 ? "-" : "", std::abs(hundreds));
}

// At 3000 ft with the gear up, terrain at 2400 ft is green (600 ft clear), at 2600 ft amber (400
// ft clear) and at 5000 ft red, since -2000 is not above the limit. With the gear down, 2700 ft is
// still green.
Color ElevationColor(const DisplayPalette& colors, int elevationFt) {
    const double clearanceFt = BaroAltitudeFt() - elevationFt;
    if (clearanceFt > (NoseGearTravel() >= kGearDownTravel ? kClearanceGearDownFt : kClearanceGearUpFt)) {
        return colors.green;
    }
    return clearanceFt > -kRedAboveAircraftFt ? colors.amber : colors.red;
}

void DrawElevationFigure(Canvas& canvas, const NdFrameContext& nd, double elevationFt, int line) {
    const int wholeFt = ToInt(elevationFt);
    if (wholeFt <= -kHighestElevationFt || wholeFt >= kHighestElevationFt) return;
    const std::string text = ElevationText(elevationFt);
    const Font font{12, ElevationColor(nd.colors, wholeFt)};
    // The box is measured with the same text, place, size and anchor as the text drawn below;
    // change them together, or the black no longer fits the digits.
    Rect box = canvas.TextBox(text, LinesBelow(kElevationColumn[nd.layout], line), font.size, Anchor::TopLeft);
    box.height = nd.IsFullSize() ? 0.8 * box.height : box.height - 1;
    // The black goes down before the text, so that the picture beneath does not show through the
    // digits.
    canvas.Fill(box, kBlack);
    canvas.Text(text, LinesBelow(kElevationColumn[nd.layout], line), font, Anchor::TopLeft);
}

void DrawTerrainSelected(Canvas& canvas, const NdFrameContext& nd) {
    Annunciate(canvas, "TERR", kTerrainColumn[nd.layout], nd.colors.cyan);
    // The caller has already ruled out a running countdown; the figures need more than that,
    // namely an idle one.
    if (!g_Options.peakMode || !g_GpwsTerrainTestCountdown.Idle()) return;
    DrawElevationFigure(canvas, nd, g_TerrainPeakHigh[nd.side], 0);
    DrawElevationFigure(canvas, nd, g_TerrainPeakLow[nd.side], 1);
}

// Shown while the radar is not operating, and also near the end of the test's caution step: with
// 53 ticks left it appears, with 54 it does not yet.
void DrawWindshearFault(Canvas& canvas, const NdFrameContext& nd) {
    const bool tested = g_RadarTestState == kRadarTestCaution && g_RadarTestTimer.TicksLeft() < kPwsFailTestBelowTicks;
    if (WeatherRadarOperating() && !tested) return;
    if (nd.IsMap()) return Annunciate(canvas, "PWS FAIL", {2, 180}, nd.colors.amber);
    Annunciate(canvas, "PWS", {2, 152}, nd.colors.amber);
    Annunciate(canvas, "FAIL", {2, 166}, nd.colors.amber);
}

void DrawRadarFault(Canvas& canvas, const NdFrameContext& nd) {
    const bool testEnded = g_RadarTestState == kRadarTestLastStep;
    if (WeatherRadarOperating() && !testEnded) return;
    Annunciate(canvas, "WXR", {2, 250}, nd.colors.amber);
    // TEST needs both the last step and a good result. A radar that is not operating outside that
    // step reads FAIL, whatever the stored result.
    Annunciate(canvas, testEnded && g_RadarTestOk ? "TEST" : "FAIL", {2, 264}, nd.colors.amber);
    // RT needs power as well as the failure, so an unpowered radar shows the two lines above
    // without it.
    if (g_WxrPowered && g_WxrFailed) Annunciate(canvas, "RT", {2, 278}, nd.colors.amber);
}

} // namespace

// Each option has a line of its own, so switching one off leaves a gap and does not move the
// others.
void DrawMapOptionAnnunciations(Canvas& canvas, const NdFrameContext& nd) {
    if (!nd.IsMapOrPlan()) return;
    if (g_EfisAirports[nd.side]) Annunciate(canvas, "ARPT", LeftLine(nd, 1), nd.colors.cyan);
    if (g_EfisWaypoints[nd.side]) Annunciate(canvas, "WPT", LeftLine(nd, 2), nd.colors.cyan);
    if (g_EfisStations[nd.side]) Annunciate(canvas, "STA", LeftLine(nd, 3), nd.colors.cyan);
}

void DrawWeatherRadarAnnunciations(Canvas& canvas, const NdFrameContext& nd) {
    if (!WeatherRadarOperating() || !g_EfisWeather[nd.side] || !nd.MapViewShown()) return;
    const auto show = [&](int line, std::string_view text) {
        DrawBoxedAnnunciation(canvas, text, LinesBelow(kRadarColumn[nd.layout], line), {12, nd.colors.cyan},
                              nd.IsFullSize() ? Anchor::TopLeft : Anchor::TopRight);
    };
    // Indexed by the radar mode, so the names must stand in the order of the enumeration.
    constexpr EnumArray<RadarMode, const char*> kModeNames{"TEST", "WXR", "WX+T", "MAP"};
    show(0, kModeNames[g_WeatherRadarMode]);
    // Zero is written separately because %+d would give it a plus sign.
    show(1, RadarTiltDeg() == 0 ? "0" : Format("%+d", RadarTiltDeg()));
    if (g_WeatherRadarGain != kRadarGainAuto) show(2, "VAR");
}

void DrawFmcSourceAnnunciation(Canvas& canvas, const NdFrameContext& nd) {
    if (!nd.IsMapOrPlan() || nd.VsdSelected()) return;
    // The letter names the FMC that feeds this map. That follows the display unit, not the EFIS controls shown:
    // with the control panel on one side, the first officer's map still comes from the right FMC.
    const char* const text = nd.fmc == Side::Left ? "FMC L" : "FMC R";
    DrawBoxedAnnunciation(canvas, text, kFmcSourcePlace[nd.layout], {nd.IsFullSize() ? 12 : 14, nd.colors.green});
}

// The branches are a ranking and one at most draws: failure, then test, then inhibit, then the
// selected terrain.
void DrawTerrainAnnunciations(Canvas& canvas, const NdFrameContext& nd) {
    const bool working = nd.IrsInNav() && !g_TerrainInop && IsValidPosition(g_PresentPosition);
    // Without a map view a failure is not announced, and control falls through to the test and
    // inhibit branches. The last branch asks for the map view itself, so it is reached only with a
    // working system.
    if (!working && nd.MapViewShown()) {
        DrawTerrainFailure(canvas, nd);
    } else if (g_GpwsTerrainTestCountdown.Running()) {
        DrawTerrainTest(canvas, nd);
    } else if (GpwsInhibited(GpwsInhibit::Terrain)) {
        Annunciate(canvas, "TERR INHIBIT", LeftLine(nd, 0), nd.colors.amber);
    } else if (g_EfisTerrain[nd.side] && nd.MapViewShown() && !nd.irsTestFlags) {
        DrawTerrainSelected(canvas, nd);
    }
}

void DrawRadarFaultAnnunciations(Canvas& canvas, const NdFrameContext& nd) {
    // The fault texts below have fixed places and no table per layout, so this check must come
    // before them.
    if (!nd.IsFullSize() || !nd.MapViewShown()) return;
    DrawWindshearFault(canvas, nd);
    DrawRadarFault(canvas, nd);
}
