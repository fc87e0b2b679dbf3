/*
 * Turns radio height, the selected minimums and the altitude and ground proximity alerts into the
 * text, angles and answers that the flight displays draw. The ring and its minimums pointer share
 * one conversion from height to angle, so they can be read against each other. The pointer takes
 * its height from `MinimumsOf`, which reads the settings of one EFIS control panel.
 */
#include "displays/common/heights.h"

#include <algorithm>
#include <cmath>

#include "common/numeric.h"
#include "common/text.h"
#include "state/overlays/weather_radar.h"
#include "state/panels/efis.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/gpws.h"

namespace {

constexpr double kRadioHeightTopFt = 2500;
constexpr double kRunwayRisesBelowFt = 200;
constexpr double kRingRadius = 20;

// The top of the ring is a full turn, so 250 ft is 90 degrees.
double RingAngleDeg(double heightFt) { return heightFt / kRadioRingTopFt * 360; }

// The self-test shows each alert while its sound speaks the words.
bool TestSoundBetween(int fromByte, int toByte) {
    return g_GpwsTerrainTestCountdown.Running() && g_GpwsTestSoundPosition > fromByte &&
           g_GpwsTestSoundPosition < toByte;
}

} // namespace

bool RadioHeightShown(Side efisSide) {
    return !g_RadioAltimeterInvalid[efisSide] && RadioHeightFt() < kRadioHeightTopFt;
}

std::string RadioHeightText(int finestStepFt) {
    const double heightFt = RadioHeightFt();
    const int stepFt = heightFt > 500 ? 20 : heightFt > 100 ? 10 : finestStepFt;
    // Only heights of 100 ft or less can get here with a step of 0, which would otherwise divide
    // by zero.
    if (stepFt == 0) return Format("%.0f", heightFt);
    // Adding a half before truncating rounds to the nearest step: 513 ft in steps of 20 is 25.65,
    // which becomes 26 and shows 520.
    return std::to_string(ToInt(std::trunc(heightFt / stepFt + 0.5) * stepFt));
}

double RunwayRisenFt() { return std::max(0.0, kRunwayRisesBelowFt - RadioHeightFt()); }

void DrawRadioHeightRing(Canvas& canvas, Point center, Color color) {
    // The loop stops short of the top, whose spoke would fall on that of 0.
    for (int heightFt = 0; heightFt < kRadioRingTopFt; heightFt += 100) {
        canvas.Stroke(Spoke(center, 16, kRingRadius, RingAngleDeg(heightFt)), color);
    }
    canvas.Stroke(Arc(center, kRingRadius, -90, RingAngleDeg(RadioHeightFt())), color);
}

void DrawRadioMinimumsPointer(const FlightDisplay& display, Point center, Color color) {
    const SelectedMinimums minimums = MinimumsOf(display.efisSide);
    if (minimums.reference != MinsReference::Radio || !minimums.isSet) return;
    if (!g_EfisMinsShown[display.efisSide] || !display.EfisPanelWorks()) return;
    const auto turned = display.canvas.Place(center, RingAngleDeg(minimums.heightFt));
    // The points are relative to the ring's centre, and the tip at 19 lies just inside the ring's
    // radius of 20. Minimums of 200 ft turn it by 72 degrees.
    display.canvas.Stroke(Polygon({{-3, -14}, {0, -19}, {3, -14}}), color);
}

SelectedMinimums MinimumsOf(Side efisSide) {
    const MinsReference reference = g_EfisMinsReference[efisSide];
    // The result holds this alert by reference, so it must not outlive the alert.
    const MinimumsAlert& alert = g_MinimumsAlert[efisSide][reference];
    if (reference == MinsReference::Baro) {
        const int heightFt = g_EfisBaroMinimums[efisSide];
        return {reference, "BARO", heightFt, heightFt > kNoBaroMinimums, alert};
    }
    const int heightFt = g_EfisRadioMinimums[efisSide];
    return {reference, "RADIO", heightFt, heightFt > kNoRadioMinimums, alert};
}

bool NearingSelectedAltitude() {
    using enum AltitudeAlertState;
    return IsOneOf(g_AltitudeAlertState, ApproachingFromAbove, ApproachingFromBelow);
}

bool LeavingSelectedAltitude() {
    using enum AltitudeAlertState;
    return IsOneOf(g_AltitudeAlertState, DeviatingAbove, DeviatingBelow);
}

std::string_view GroundProximityText() {
    using enum GpwsAlert;
    const bool pullUp = IsOneOf(g_EgpwsAlert, SinkRatePullUp, TerrainPullUp, TerrainAheadPullUp, Terrain, TooLowTerrain,
                                TooLowGear, TooLowFlaps, SinkRate, DontSink);
    // This comes first, so a pull-up hides any windshear alert present at the same time.
    if (pullUp || TestSoundBetween(9000, 20000) || TestSoundBetween(49000, 71000)) return "PULL UP";
    const bool windshear = g_EgpwsAlert == Windshear || g_WindshearAlert != WindshearAlert::None;
    return windshear || TestSoundBetween(20000, 49000) ? "WINDSHEAR" : "";
}
