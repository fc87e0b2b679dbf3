/*
 * Gives the optimum and the maximum altitude for a weight from lines made of straight stretches.
 * LinesOf picks the set for the body and the winglets. The maximum is read from one line, while
 * the optimum is read from the two lines whose cost indices lie around the one asked for and is
 * interpolated between them.
 */
#include "airframe/altitude_lines.h"

#include <span>

#include "common/interpolation.h"

namespace {

// From a weight on, the altitude changes by so much over a span of weight.
struct Stretch {
    double fromLb = 0; // 0: the line has no such stretch
    double startFt = 0;
    double changeFt = 0;
    double spanLb = 0;
    // Differs from fromLb where a line does not begin at startFt. The long body's winglet line for
    // cost index 200 applies from 119500 lb but is measured from 106500 lb: it begins at about
    // 39873 ft and reaches 38400 ft at 136500 lb, where the next stretch takes over.
    double startLb = fromLb; // where it would be at startFt
};

struct AltitudeLine {
    // The last stretch whose fromLb is reached decides, so they must stand in rising order, with
    // the unset ones at the end. The last one runs on without a limit. On the long body's maximum
    // line, 152500 lb gives 41000 - 6300 * 23500 / 47000 = 37850 ft.
    double At(double weightLb) const {
        double altitudeFt = lightFt;
        for (const Stretch& stretch : stretches) {
            // Leaving at an unset stretch also avoids a division by its zero span.
            if (stretch.fromLb == 0 || weightLb < stretch.fromLb) break;
            altitudeFt = stretch.startFt + stretch.changeFt * (weightLb - stretch.startLb) / stretch.spanLb;
        }
        return altitudeFt;
    }

    Stretch stretches[3];
    double lightFt = kCeilingFt; // before the first stretch
};

struct OptimumLine {
    double costIndex;
    AltitudeLine line;
};

// The lines of each table must be in rising order of cost index, as OptimumAltitudeFt searches
// them from the front.
constexpr OptimumLine kLongBodyOptimum[] = {
    {0, {{{113250, 41000, -9300, 63250}}}},
    {20, {{{116000, 41000, -9000, 60500}}}},
    {40, {{{117000, 41000, -8700, 59500}}}},
    {60, {{{117000, 41000, -8600, 59500}}}},
    {150, {{{117000, 41000, -8600, 59500}}}},
    {200, {{{112000, 41000, -4800, 30000}, {142000, 36200, 100, 5000}, {147000, 36300, -3900, 29500}}}},
    {300, {{{106500, 41000, -5300, 33500}, {140000, 35700, -4100, 36500}}}},
    {500, {{{98500, 41000, -10700, 78500}}}},
};

constexpr OptimumLine kLongBodyWingletOptimum[] = {
    {0, {{{122500, 41000, -7600, 53000}}}},
    {20, {{{123500, 41000, -7400, 52000}}}},
    {40, {{{124000, 41000, -7300, 51500}}}},
    {100, {{{124000, 41000, -7300, 51500}}}},
    {150, {{{122000, 41000, -7300, 53500}}}},
    {200, {{{119500, 41000, -2600, 30000, 106500}, {136500, 38400, -5100, 39000}}}},
    {300, {{{109000, 41000, -2900, 22500}, {131500, 38100, 200, 5000}, {136500, 38300, -5400, 39000}}}},
    {500, {{{90000, 37500, -6800, 86000}}, 37500}},
};

constexpr OptimumLine kShortBodyOptimum[] = {
    {0, {{{110500, 41000, -9900, 66000}}}},    {20, {{{113500, 41000, -9500, 63000}}}},
    {40, {{{114000, 41000, -9200, 62500}}}},   {60, {{{113750, 41000, -9100, 62750}}}},
    {80, {{{112500, 41000, -9100, 64000}}}},   {100, {{{112000, 41000, -9300, 64500}}}},
    {150, {{{110000, 41000, -9600, 66500}}}},  {200, {{{106500, 41000, -9800, 70000}}}},
    {300, {{{103500, 41000, -10600, 73000}}}}, {500, {{{98000, 41000, -11500, 78500}}}},
};

constexpr OptimumLine kShortBodyWingletOptimum[] = {
    {0, {{{116250, 41000, -8800, 60250}}}},
    {20, {{{118500, 41000, -8500, 58000, 113500}}}},
    {40, {{{120000, 41000, -8200, 56500}}}},
    {60, {{{120500, 41000, -8000, 56000}}}},
    {80, {{{121000, 41000, -8000, 55500}}}},
    {100, {{{121000, 38000, -4900, 55500}}}},
    {150, {{{118500, 41000, -3000, 18500}, {137000, 38000, -4900, 39500}}}},
    {200, {{{113500, 41000, -1900, 13500}, {127000, 39100, -6500, 49500}}}},
    {300, {{{100500, 41000, -9200, 76000}}}},
    {500, {{{99500, 41000, -10000, 77000}}}},
};

struct LineSet {
    std::span<const OptimumLine> optimum;
    AltitudeLine maximum;
};

constexpr LineSet kLongBody{kLongBodyOptimum, {{{129000, 41000, -6300, 47000}}}};
constexpr LineSet kLongBodyWinglets{kLongBodyWingletOptimum, {{{135500, 41000, -5100, 40000}}}};
constexpr LineSet kShortBody{kShortBodyOptimum, {{{128500, 41000, -6400, 47500}}}};
constexpr LineSet kShortBodyWinglets{kShortBodyWingletOptimum, {{{133500, 41000, -5200, 42500}}}};

const LineSet& LinesOf(BodyLength body, bool winglets) {
    if (body == BodyLength::Long) return winglets ? kLongBodyWinglets : kLongBody;
    return winglets ? kShortBodyWinglets : kShortBody;
}

} // namespace

// For a long body without winglets at 130000 lb and cost index 175, the lines for 150 and 200 give
// about 39121 ft and 38120 ft, and the result is halfway, about 38620 ft. The result is not held
// below MaximumAltitudeFt here.
double OptimumAltitudeFt(BodyLength body, bool winglets, double weightLb, int costIndex) {
    const std::span<const OptimumLine> lines = LinesOf(body, winglets).optimum;
    // Starts at 1 so that there is a line below, which needs at least two lines in a table. Beyond
    // the last cost index the last two lines are extended.
    std::size_t upper = 1;
    while (upper + 1 < lines.size() && costIndex > lines[upper].costIndex) ++upper;
    const auto point = [&](std::size_t i) { return CurvePoint{lines[i].costIndex, lines[i].line.At(weightLb)}; };
    return LineThrough(point(upper - 1), point(upper), costIndex);
}

double MaximumAltitudeFt(BodyLength body, bool winglets, double weightLb) {
    return LinesOf(body, winglets).maximum.At(weightLb);
}
