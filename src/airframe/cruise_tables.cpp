/*
 * Reads cruise, climb, engine-out and holding speeds from tables over weight and altitude or cost
 * index. The econ Mach table is computed from ModelEconMach on first use; the others are written
 * out as constants. Each function finds the place of its arguments on the axes and interpolates
 * between the neighbouring entries. How far an argument may run past a table differs between the
 * functions, so a limit found in one does not hold for another.
 */
#include "airframe/cruise_tables.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "airframe/synthetic/airframe_models.h"
#include "common/grid.h"
#include "common/numeric.h"

namespace {

// These eleven weights are also the columns of kLrcMach, the rows of kHoldingSpeedsKt and the
// order of the lists in EngineOutSpeedKt. All of them have to change together.
constexpr EvenSteps kWeightsLb{80000, 180000, 10000};
constexpr double kLevelsFt[] = {10000, 15000, 20000, 25000, 29000, 31000, 33000, 35000, 37000, 39000, 41000};

constexpr int kHighestEconCostIndex = 200;
constexpr double kEconCostIndices[] = {0, 20, 40, 60, 80, 100, 150, kHighestEconCostIndex};

// Low down, the high cost indices would ask for more than the airframe's limit, and have no rows.
std::span<const double> CostIndicesAt(double levelFt) {
    // Each result is the front part of the same array, and the part never gets shorter with
    // height. TabulatedEconMach relies on both. At 10000 ft the rows end at cost index 80, at
    // 20000 ft at 100, at 25000 ft at 150, and from 31000 ft on at 200.
    const std::span<const double> all = kEconCostIndices;
    if (levelFt < 20000) return all.first(5);
    if (levelFt < 25000) return all.first(6);
    return levelFt < 31000 ? all.first(7) : all;
}

GridStack FillEconMach() {
    GridStack stack;
    for (double levelFt : kLevelsFt) {
        const auto mach = [&](double costIndex, double lb) { return ModelEconMach(levelFt, costIndex, lb / 1000); };
        stack.Add(levelFt, {CostIndicesAt(levelFt), kWeightsLb.ToAxis(), mach});
    }
    return stack;
}

// By level and weight.
constexpr double kLrcMach[11][11] = {
    {.380, .400, .422, .440, .460, .480, .495, .515, .530, .548, .565},
    {.415, .440, .465, .485, .508, .520, .550, .570, .585, .598, .610},
    {.460, .488, .515, .540, .564, .583, .600, .613, .624, .637, .650},
    {.512, .538, .570, .595, .611, .624, .639, .658, .680, .702, .723},
    {.560, .590, .610, .625, .645, .670, .696, .720, .742, .758, .769},
    {.584, .608, .625, .646, .672, .702, .728, .748, .764, .775, .782},
    {.603, .624, .634, .675, .704, .734, .754, .770, .780, .789, .794},
    {.618, .643, .674, .708, .738, .759, .774, .784, .790, .792, .786},
    {.637, .671, .709, .740, .762, .777, .788, .792, .791, .790, .785},
    {.663, .706, .740, .765, .780, .789, .793, .788, .778, .777, .776},
    {.698, .720, .765, .781, .790, .792, .784, .781, .778, .775, .772},
};

// By weight and altitude.
constexpr EvenSteps kHoldingAltitudesFt{0, 40000, 5000};
// No entry of the table is lower, so this floor can only act on a value from beyond the table's
// edges.
constexpr double kLowestHoldingSpeedKt = 173;
constexpr double kHoldingSpeedsKt[11][9] = {
    {173, 173, 173, 173, 173, 173, 173, 173, 173},
    {179.5, 179.5, 179.5, 179.5, 179.5, 179.5, 179.5, 179.7, 181},
    {185.5, 185.5, 185.5, 185.5, 186, 187, 188, 190, 192},
    {193, 193.5, 194, 194.5, 195.5, 196.5, 198, 199.5, 202.5},
    {201.5, 202, 202.5, 203.5, 204.5, 205.5, 207.5, 209, 212},
    {210, 210.5, 211, 212, 213, 214.5, 216, 218, 221.5},
    {218, 218.5, 219, 220, 221, 225.5, 224.5, 232.5, 232},
    {225.5, 226, 227, 228, 229, 231, 233, 236, 241},
    {233, 233.5, 234.5, 233, 237, 239, 241, 244.5, 252},
    {240, 240.5, 241.5, 243, 244.5, 246.5, 249, 252.5, 254},
    {247, 248, 249, 250.5, 252, 254, 257, 261, 270},
};

// For one cost index: the speed at 70000 lb, and what it gains over a span of weight.
struct ClimbSpeedLine {
    // A negative excess, for a weight below 70000 lb, gives less than lightKt.
    double At(double excessLb) const { return lightKt + gainKt * excessLb / spanLb; }

    double lightKt;
    double gainKt;
    double spanLb;
};

constexpr double kLightClimbWeightLb = 70000;
constexpr double kFastestEconClimbKt = 330;
constexpr EvenSteps kClimbCostIndices{0, 160, 20};
constexpr ClimbSpeedLine kClimbSpeedLines[] = {
    {252, 51, 110000}, {261, 51, 110000}, {270, 51, 110000}, {278, 52, 110000}, {288, 47, 101000},
    {297, 38, 82000},  {306, 29, 63000},  {315, 20, 43000},  {324, 11, 23000},
};

} // namespace

double TabulatedEconMach(double weightLb, double altitudeFt, int costIndex) {
    // Filled once, on the first call, and shared by all threads after that.
    static const GridStack table = FillEconMach();

    // Both levels are read between the rows that the lower one has. A prediction asks at one level and one cost index
    // at every step: where they lie is kept, for a level of the same bits and the same cost index.
    struct Placing {
        // Comparing bits makes even a NaN match itself, so it does not cause a new search at every
        // call.
        std::uint64_t levelBits;
        int costIndex;
        AxisPlace level;
        AxisPlace row;
    };
    // Without a destructor to run, the thread_local needs nothing registered for the thread's end.
    static_assert(std::is_trivially_destructible_v<std::optional<Placing>>);
    thread_local std::optional<Placing> last;
    const auto levelBits = std::bit_cast<std::uint64_t>(altitudeFt);
    if (!last || last->levelBits != levelBits || last->costIndex != costIndex) {
        // The level comes first, because the row is looked up in the grid of the lower level. Cost
        // indices above 200 count as 200. The weight is no part of what is kept, and its column is
        // found anew in each call.
        const AxisPlace level = table.PlaceLevel(altitudeFt);
        const AxisPlace row = table.grids[level.cell].PlaceRow(std::min(costIndex, kHighestEconCostIndex));
        last = Placing{levelBits, costIndex, level, row};
    }
    const AxisPlace level = last->level;
    const AxisPlace row = last->row;
    const Grid& below = table.grids[level.cell];
    // The row found in the lower grid also fits this one, which has at least as many rows and the
    // same cost indices in front. At 22500 ft and cost index 90, both grids are read halfway
    // between their rows for 80 and 100, and the two results are then averaged.
    const Grid& above = table.grids[level.cell + 1];
    const AxisPlace column = kWeightsLb.Place(weightLb);
    return Blend(Bilinear(below.cells, row, column), Bilinear(above.cells, row, column), level.fraction);
}

double TabulatedLrcMach(double weightLb, double altitudeFt) {
    // Weights outside 80000 to 180000 lb count as the nearest end; the altitude is not limited
    // here. At 32000 ft and 125000 lb, the row for 31000 ft gives .687 and that for 33000 ft .719,
    // which makes .703.
    return Bilinear(kLrcMach, PlaceOnAxis(kLevelsFt, altitudeFt),
                    kWeightsLb.Place(Clamp(weightLb, kWeightsLb.first, kWeightsLb.last)));
}

double EconClimbSpeedKt(double weightLb, int costIndex) {
    // Above 180000 lb the speed stops rising with weight, while there is no lower limit.
    const double excessLb = std::min(weightLb, kWeightsLb.last) - kLightClimbWeightLb;
    // Cost indices above 160 use the last line. For cost index 30 at 125000 lb, the lines for 20
    // and 40 give 286.5 and 295.5 kt, and halfway between them lies 291 kt.
    const auto [line, fraction] =
        kClimbCostIndices.Place(Clamp<double>(costIndex, kClimbCostIndices.first, kClimbCostIndices.last));
    // The limit is needed inside the table too: the line for cost index 160 passes 330 kt at about
    // 82500 lb.
    return std::min(Blend(kClimbSpeedLines[line].At(excessLb), kClimbSpeedLines[line + 1].At(excessLb), fraction),
                    kFastestEconClimbKt);
}

double EngineOutSpeedKt(double weightLb, double altitudeFt) {
    // For each weight, up to the highest altitude that it can reach.
    static const std::vector<CurvePoint> speeds[] = {
        {{0, 174}, {10000, 175}, {20000, 176}, {30000, 178}, {35000, 179}, {41000, 181}},
        {{0, 185}, {10000, 186}, {20000, 187}, {30000, 188}, {35000, 191}, {41000, 193}},
        {{0, 195}, {10000, 196}, {20000, 197}, {30000, 200}, {35000, 202}, {41000, 205}},
        {{0, 204}, {10000, 205.5}, {20000, 207.2}, {30000, 210}, {35000, 212}, {41000, 216}},
        {{0, 213}, {10000, 215}, {20000, 217}, {25000, 218}, {30000, 220}, {35000, 222}, {40000, 225.5}},
        {{0, 222}, {10000, 223}, {20000, 226}, {25000, 228}, {30000, 229.5}, {35000, 232}, {38500, 234}},
        {{0, 231}, {10000, 232}, {20000, 235}, {25000, 236.5}, {30000, 238.5}, {35000, 242}, {37000, 243}},
        {{0, 239}, {10000, 241}, {20000, 243}, {25000, 245}, {30000, 248}, {35500, 251}},
        {{0, 246}, {10000, 248}, {20000, 251}, {25000, 253}, {30000, 256}, {34000, 259}},
        {{0, 254}, {10000, 256}, {20000, 259}, {25000, 262}, {30000, 265}, {32500, 267}},
        {{0, 261}, {10000, 264}, {20000, 267}, {25000, 270}, {31500, 274}},
    };
    // The altitudes differ from list to list, so each of the two is interpolated by altitude first
    // and the results then by weight. At 125000 lb and 15000 ft, the lists for 120000 and 130000
    // lb give 216 and 224.5 kt, and the result is 220.25 kt.
    const auto [lighter, fraction] = kWeightsLb.Place(weightLb);
    return Blend(Interpolate(speeds[lighter], altitudeFt), Interpolate(speeds[lighter + 1], altitudeFt), fraction);
}

double HoldingSpeedKt(double weightLb, double altitudeFt) {
    // Weight picks the row and altitude the column, the other way round from kLrcMach.
    return std::max(Bilinear(kHoldingSpeedsKt, kWeightsLb.Place(weightLb), kHoldingAltitudesFt.Place(altitudeFt)),
                    kLowestHoldingSpeedKt);
}
