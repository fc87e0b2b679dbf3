/*
 * Draws the speed tape on the left and the altitude tape on the right of the standby display, each
 * with a readout of rolling digits at its middle. The scale moves past a fixed height, and the
 * readout is laid over it afterwards. When there are no values to show, flags appear instead,
 * either alone or on empty tapes with empty readouts.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "common/numeric.h"
#include "displays/common/digit_drums.h"
#include "displays/standby/sections.h"

namespace {

constexpr Rect kSpeedTape{2, 2, 29, 230};
constexpr Rect kSpeedReadout{2, 104, 36, 37};
constexpr FlagPlace kSpeedFlag{{7, 26, 19, 62}, {17, 40}, 20, 19};
constexpr SpeedDrums kSpeedDrums{.hundredsX = 0, .tensX = 11, .unitsX = 22, .top = 112, .textSize = 20};
constexpr double kSpeedMiddleY = 125;
constexpr double kUnitsPerKt = 2.5;
constexpr int kLowestSpeedKt = 30;

constexpr Rect kAltitudeTape{182, 2, 48, 230};
constexpr Rect kAltitudeReadout{171, 104, 59, 37};
constexpr FlagPlace kAltitudeFlag{{198, 26, 19, 62}, {208, 40}, 20, 19};
constexpr AltitudeDrums kAltitudeDrums{
    .tenThousandsX = 188,
    .thousandsX = 200,
    .hundredsX = 210,
    .twentiesX = 232,
    .y = 124,
    .textSize = 18,
    .carry = kCloseRoll,
    .minusAt = {187, 124},
    .hatch = kTapeReadoutHatch,
    .hatchAt = {175, 113},
};
constexpr double kAltitudeMiddleY = 123;
constexpr double kUnitsPerFt = 0.2;

// The readouts are open towards the edge of the screen.
void DrawSpeedWindow(const FlightDisplay& isfd) {
    isfd.canvas.Fill(kSpeedReadout, kBlack);
    isfd.canvas.Stroke(Polyline({{2, 104}, {38, 104}, {38, 141}, {2, 141}}), isfd.colors.white);
}

void DrawAltitudeWindow(const FlightDisplay& isfd) {
    isfd.canvas.Fill(kAltitudeReadout, kBlack);
    isfd.canvas.Stroke(Polyline({{229, 104}, {171, 104}, {171, 141}, {229, 141}}), isfd.colors.white);
}

void DrawSpeed(const FlightDisplay& isfd) {
    Canvas& canvas = isfd.canvas;
    const Color white = isfd.colors.white;
    // Slower speeds read 30, in the digits and on the scale alike, and the loop below draws no
    // mark under 30 either.
    const double speedKt = std::max<double>(kLowestSpeedKt, isfd.air.airspeedKt);
    const int tensKt = ToInt(speedKt / 10) * 10;

    const auto clip = canvas.ClipTo(kSpeedTape);
    canvas.Fill(kSpeedTape, isfd.colors.grey);
    // At 143 kt the marks run from 210 down to 80. Mark 140 stands at 125 + 3 * 2.5 = 132.5, a
    // little below the middle, while 210 and 80 fall outside the tape, so marks slide in at its
    // edges rather than pop up.
    for (int markKt = tensKt + 70; markKt >= std::max(kLowestSpeedKt, tensKt - 60); markKt -= 10) {
        const double y = kSpeedMiddleY + (speedKt - markKt) * kUnitsPerKt;
        const bool labelled = markKt % 20 == 0;
        if (labelled) canvas.Text(std::to_string(markKt), {30, y}, {14, white}, Anchor::Right);
        canvas.Line({labelled ? 27 : 22, y}, {31, y}, white);
    }

    // The readout reaches to x 38 but the tape only to 31, so the clip of the tape has to be
    // replaced first.
    canvas.SetClip(kSpeedReadout);
    DrawSpeedWindow(isfd);
    DrawSpeedDrums(canvas, kSpeedDrums, speedKt, white);
}

void DrawAltitude(const FlightDisplay& isfd) {
    Canvas& canvas = isfd.canvas;
    const Color white = isfd.colors.white;
    const double altitudeFt = isfd.air.altitudeFt;

    const auto clip = canvas.ClipTo(kAltitudeTape);
    canvas.Fill(kAltitudeTape, isfd.colors.grey);
    for (int hundreds = 5; hundreds >= -4; --hundreds) {
        // At 5350 ft the marks run from 5800 down to 4900, and 5400 stands at y 113, ten units
        // above the middle. The even hundreds get a figure and the odd ones a line. Truncation
        // goes towards zero, so at -50 ft the marks are still centred on 0.
        const int markFt = ToInt((std::trunc(altitudeFt / 100) + hundreds) * 100);
        const double y = kAltitudeMiddleY + (altitudeFt - markFt) * kUnitsPerFt;
        if (markFt % 200 == 0) {
            canvas.Text(markFt == 0 ? "000" : std::to_string(markFt), {232, y}, {16, white}, Anchor::Right);
        } else {
            canvas.Line({182, y}, {190, y}, white);
        }
    }

    // This readout begins at x 171, left of the tape at 182, and would lose that part under the
    // old clip.
    canvas.SetClip(kAltitudeReadout);
    DrawAltitudeWindow(isfd);
    DrawAltitudeDrums(canvas, isfd.colors, kAltitudeDrums, altitudeFt);
}

} // namespace

void DrawStandbyTapes(const FlightDisplay& isfd) {
    DrawSpeed(isfd);
    DrawAltitude(isfd);
}

void DrawStandbyTapeFlags(const FlightDisplay& isfd) {
    DrawBoxedFlag(isfd.canvas, "SPD", kSpeedFlag, isfd.colors.amber);
    DrawBoxedFlag(isfd.canvas, "ALT", kAltitudeFlag, isfd.colors.amber);
}

void DrawEmptyStandbyTapes(const FlightDisplay& isfd) {
    for (Rect tape : {kSpeedTape, kAltitudeTape}) isfd.canvas.Fill(tape, isfd.colors.grey);
    // The tapes are grey here, so the flags need black boxes painted under them before their text.
    for (Rect flag : {kSpeedFlag.box, kAltitudeFlag.box}) isfd.canvas.Fill(flag, kBlack);
    DrawStandbyTapeFlags(isfd);
    // The windows come without digits, and below the flags, which end at y 88 while the windows
    // begin at 104.
    DrawSpeedWindow(isfd);
    DrawAltitudeWindow(isfd);
}
