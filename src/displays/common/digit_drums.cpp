#include "displays/common/digit_drums.h"

#include <cmath>
#include <string>

#include "common/numeric.h"
#include "common/text.h"

namespace {

// A drum is counted in its own steps: 12 990 ft is 129 hundreds. It shows the last of them.
using DrumLabel = std::string (*)(int steps);

std::string Digit(int steps) { return std::to_string((steps + 10) % 10); }
std::string Twenties(int steps) { return Format("%02d", (steps + 5) % 5 * 20); }
std::string LeadingDigit(int steps) { return steps % 10 > 0 && steps % 10 < 9 ? Digit(steps) : ""; }

struct Drum {
    Point at;
    Font font;
    Anchor anchor;
    DrumRoll roll;
    DrumLabel label = Digit;
};

// A counter whose last drum turns steadily, and takes the others along on its way from its last step to its first.
class Counter {
public:
    // Below zero the drums turn the other way, so that under the minus sign they read how far below it is.
    Counter(Canvas& canvas, double steps)
        : m_canvas(canvas),
          m_steps(ToInt(std::fmod(std::abs(steps), kWrapSteps))),
          m_turned(std::fmod(std::abs(steps), 1)),
          m_sense(steps < 0 ? -1 : 1) {}

    // `ratio` is how many steps of the last drum make one of this drum's.
    bool IsRolling(int ratio) const { return m_steps % ratio == ratio - 1; }
    int StepsOf(int ratio) const { return m_steps / ratio; }

    void Draw(const Drum& drum, int ratio) const {
        if (!IsRolling(ratio)) return m_canvas.Text(Digit(StepsOf(ratio)), drum.at, drum.font, drum.anchor);
        for (int ahead = drum.roll.rowsAbove; ahead >= -drum.roll.rowsBelow; --ahead) {
            const Point offset{0, m_sense * (m_turned - ahead) * drum.roll.spacing};
            m_canvas.Text(drum.label(StepsOf(ratio) + ahead), drum.at + offset, drum.font, drum.anchor);
        }
    }

private:
    static constexpr double kWrapSteps = 1e6;

    Canvas& m_canvas;
    int m_steps;
    double m_turned; // towards the next step, 0 to 1
    int m_sense;
};

} // namespace

void DrawSpeedDrums(Canvas& canvas, const SpeedDrums& drums, double speedKt, Color color) {
    constexpr DrumRoll kUnitsRoll{.spacing = 20, .rowsAbove = 2, .rowsBelow = 1};
    constexpr DrumRoll kCarryRoll{.spacing = 20, .rowsAbove = 1, .rowsBelow = 0};
    const Font font{drums.textSize, color};
    const Counter counter(canvas, speedKt);
    counter.Draw({{drums.unitsX, drums.top}, font, Anchor::TopLeft, kUnitsRoll}, 1);
    counter.Draw({{drums.tensX, drums.top}, font, Anchor::TopLeft, kCarryRoll}, 10);
    counter.Draw({{drums.hundredsX, drums.top}, font, Anchor::TopLeft, kCarryRoll}, 100);
}

void DrawAltitudeDrums(Canvas& canvas, const DisplayPalette& colors, const AltitudeDrums& drums, double altitudeFt) {
    constexpr int kStepFt = 20;
    constexpr int kLeadingRatio = 10000 / kStepFt;
    const Font small{drums.textSize, colors.white};
    const Font large{drums.textSize + 2, colors.white};
    const Counter counter(canvas, altitudeFt / kStepFt);
    counter.Draw({{drums.twentiesX, drums.y}, small, Anchor::Right, kCloseRoll, Twenties}, 1);
    counter.Draw({{drums.hundredsX, drums.y}, small, Anchor::Right, drums.carry}, 100 / kStepFt);
    counter.Draw({{drums.thousandsX, drums.y}, large, Anchor::Right, drums.carry}, 1000 / kStepFt);

    if (counter.StepsOf(kLeadingRatio) != 0 || counter.IsRolling(kLeadingRatio)) {
        counter.Draw({{drums.tenThousandsX, drums.y}, large, Anchor::Right, drums.carry, LeadingDigit}, kLeadingRatio);
    } else if (altitudeFt >= 0) {
        canvas.Stroke(StraightLines(drums.hatch).Moved(drums.hatchAt), colors.green);
    } else {
        canvas.Text("-", drums.minusAt, {20, colors.white}, Anchor::Right);
    }
}
