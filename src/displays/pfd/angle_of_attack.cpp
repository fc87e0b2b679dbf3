/*
 * Draws the optional angle of attack dial, with its needle, approach band, red stick shaker mark
 * and a figure.
 */
#include "common/numeric.h"
#include "common/text.h"
#include "displays/pfd/areas.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"

namespace {

constexpr Point kCenter{270, 58};
constexpr double kRadius = 20;
constexpr double kVaneAliveKt = 80;
constexpr double kReadoutStepDeg = 0.2;

double OnScale(double angleOfAttackDeg) { return Clamp(angleOfAttackDeg, -6.0, 21.0); }

// Zero lies at 135 and each degree takes 9 off, so 20 degrees lies at -45.
double DialAngleDeg(double angleOfAttackDeg) { return 135 - 9 * angleOfAttackDeg; }

} // namespace

void DrawPfdAngleOfAttack(const FlightDisplay& pfd) {
    if (!g_Options.withAoa) return;
    Canvas& canvas = pfd.canvas;
    const DisplayPalette& colors = pfd.colors;
    // On the ground below 80 kt the needle is held at zero.
    const double angleDeg = OnGround() && GroundSpeedKt() < kVaneAliveKt ? 0 : OnScale(Degrees(AngleOfAttackRad()));
    // The mark is placed from the present angle plus the remaining margin: 5 degrees with a margin
    // of 10 puts it at 13.2.
    const double shakerDeg = OnScale(StallMarginDeg() * 0.92 + angleDeg - 1);

    canvas.Stroke(Arc(kCenter, kRadius, -135, 225), colors.white);
    for (int markDeg = -5; markDeg <= 20; markDeg += 5) {
        canvas.Stroke(Spoke(kCenter, 15, kRadius, DialAngleDeg(markDeg)), colors.white);
    }
    canvas.Stroke(Spoke(kCenter, 0, kRadius, DialAngleDeg(angleDeg)), colors.white);
    canvas.Stroke(Arc(kCenter, 23, -30, 42), colors.green); // the band for the approach
    canvas.Stroke(Spoke(kCenter, kRadius, 28, DialAngleDeg(shakerDeg)), colors.red);
    // Rounded to even tenths, so 5.13 reads 5.2.
    canvas.Text(Format("%.1f", RoundToInt(angleDeg / kReadoutStepDeg) * kReadoutStepDeg), {250, 60}, {10, colors.white},
                Anchor::TopLeft);
}
