/*
 * Draws the moving parts of an attitude indicator and the fixed marks around it, with all
 * dimensions taken from the caller's AttitudeSphere. The sky, ladder and bank pointer are each
 * drawn in a frame centred on the sphere and turned by the bank angle, in which y grows downwards
 * and pitch shifts things along the tilted vertical. The bank marks and aircraft symbol skip that
 * frame and so stay still while the rest moves. The fills cover a large area, so the sky and
 * ground have to be drawn before the other parts.
 */
#include "displays/common/attitude_sphere.h"

#include <algorithm>
#include <cmath>

#include "common/numeric.h"
#include "common/text.h"
#include "displays/common/figures.h"
#include "state/persistence/options.h"

namespace {

constexpr double kHorizonLostDeg = 40;
constexpr double kHorizonHalfLength = 150;
// Tall enough that, nose high or low in a bank, the sky and the ground still reach the corners of the PFD's box.
constexpr double kSkyHeight = 400;

constexpr int kLadderRows = 6; // of ten degrees each
constexpr int kHighestLadderRow = -8;
constexpr double kLadderLabelX = 50;

constexpr double kSteepBankDeg = 35;
constexpr double kFullSlip = 127;
constexpr double kExcessiveSlip = 120;

} // namespace

void DrawSkyAndGround(const FlightDisplay& display, const AttitudeSphere& sphere) {
    Canvas& canvas = display.canvas;
    const double pitchDownDeg = display.inertial.pitchDownDeg;
    const auto banked = canvas.Place(sphere.center, display.inertial.bankLeftDeg);
    const double steepnessDeg = std::abs(pitchDownDeg);
    // Beyond 40 degrees one colour fills the sphere. At exactly 40 the caller's flag decides, and
    // without it neither this fill nor the two below are drawn.
    if (steepnessDeg > kHorizonLostDeg || (steepnessDeg == kHorizonLostDeg && sphere.filledAtHorizonLimit)) {
        canvas.Fill(Rect::Around({}, 2 * kHorizonHalfLength, kSkyHeight),
                    pitchDownDeg < 0 ? display.colors.skyBlue : display.colors.groundBrown);
    }
    if (steepnessDeg >= kHorizonLostDeg) return;
    // The top edge of the ground is the horizon. Ten degrees nose down at 2 units per degree puts
    // it at y = -20, above the centre. The sky is the same rectangle moved up by its own height,
    // so the two meet there without a gap.
    const Rect ground{-kHorizonHalfLength, -pitchDownDeg * sphere.unitsPerDeg, 2 * kHorizonHalfLength, kSkyHeight};
    canvas.Fill(ground.Moved({0, -kSkyHeight}), display.colors.skyBlue);
    canvas.Fill(ground, display.colors.groundBrown);
}

void DrawPitchLadder(const FlightDisplay& display, const AttitudeSphere& sphere) {
    Canvas& canvas = display.canvas;
    const double pitchDownDeg = display.inertial.pitchDownDeg;
    const auto banked = canvas.Place(sphere.center, display.inertial.bankLeftDeg);
    const auto yOf = [&](double downDeg) { return (downDeg - pitchDownDeg) * sphere.unitsPerDeg; };

    Path rungs;
    const auto addRung = [&](double downDeg, double halfLength) {
        rungs.MoveTo({-halfLength, yOf(downDeg)}).LineTo({halfLength, yOf(downDeg)});
    };
    // Starts two rows above the current pitch: level flight gives rows -2 to 3, and 20 degrees
    // nose down gives 0 to 5. Nose high, the start stops at row -8, so no rung is drawn above 80
    // degrees. The clamp bounds the value before it becomes an integer.
    const int firstRow = std::max(kHighestLadderRow, ToInt(ClampMagnitude(pitchDownDeg, 180.0) / 10) - 2);
    for (int row = firstRow; row < firstRow + kLadderRows; ++row) {
        const double downDeg = 10 * row;
        // Row 0 is the horizon itself, drawn across the full width and left without a label.
        addRung(downDeg, row == 0 ? kHorizonHalfLength : 40);
        addRung(downDeg + 2.5, 10);
        addRung(downDeg + 5, 20);
        addRung(downDeg + 7.5, 10);
        if (row == 0) continue;

        // The row number with a zero after it, without its sign: rows -3 and 3 both read 30.
        const std::string label = Format("%d0", std::abs(row));
        const Font font{sphere.labelSize, display.colors.white};
        canvas.Text(label, {-kLadderLabelX, yOf(downDeg + 0.25)}, font);
        if (sphere.labelsOnBothSides) canvas.Text(label, {kLadderLabelX, yOf(downDeg + 0.25)}, font);
    }
    canvas.Stroke(std::move(rungs), display.colors.white);
}

Path BankPointer::Triangle() const {
    return Polygon({{-halfWidth, -baseRadius}, {halfWidth, -baseRadius}, {0, -tipRadius}});
}

Rect BankPointer::Brick(double slipBall) const {
    // Slip moves the brick in proportion: a ball at 63.5 shifts it by half of brickTravel. Its top
    // lies on the base of the triangle, so the two stay joined when centred.
    return {slipBall / kFullSlip * brickTravel - halfWidth, -baseRadius, 2 * halfWidth, brickHeight};
}

void DrawBankPointer(const FlightDisplay& display, const AttitudeSphere& sphere, const BankPointer& pointer) {
    const InertialReadings& inertial = display.inertial;
    const auto banked = display.canvas.Place(sphere.center, inertial.bankLeftDeg);
    // Exactly 35 degrees already counts as steep. The colour is shared with the brick, but the
    // brick's fill depends on slip alone and needs more than 120 of 127.
    const bool steep = std::abs(inertial.bankLeftDeg) >= kSteepBankDeg;
    const Color color = steep ? display.colors.amber : display.colors.white;
    DrawFilledIf(display.canvas, steep, pointer.Triangle(), color);
    DrawFilledIf(display.canvas, std::abs(inertial.slipBall) > kExcessiveSlip, pointer.Brick(inertial.slipBall), color);
}

void DrawBankMarks(const FlightDisplay& display, const AttitudeSphere& sphere, std::span<const BankMark> marks) {
    Path rightHalf;
    for (const auto& [bankDeg, fromRadius, toRadius] : marks) {
        // Spokes are in display coordinates, so the mirror line has to be the sphere's centre and
        // not zero.
        rightHalf.Add(Spoke(sphere.center, fromRadius, toRadius, bankDeg));
    }
    display.canvas.Stroke(WithMirrorImage(rightHalf, sphere.center.x), display.colors.white);
}

void DrawAircraftSymbol(const FlightDisplay& display, const AttitudeSphere& sphere, const Path& wings) {
    if (g_Options.flightDirector == CommandBarStyle::SplitAxis) {
        // The wings are drawn as given and not moved to the sphere's centre, so the caller
        // supplies them in display coordinates; the chevron below is defined about zero and moved.
        return display.canvas.FillAndStroke(wings, kBlack, display.colors.white);
    }
    const Path chevron = Polygon({{-52, 17}, {-21, 17}, {0, 0}, {21, 17}, {52, 17}, {0, 0}});
    display.canvas.FillAndStroke(chevron.Moved(sphere.center), kBlack, display.colors.white);
}
