/*
 * Looks up N1 limits by engine rating for takeoff, climb, maximum continuous and go-around, and
 * the range of assumed temperatures. A rating's grids are filled from the models on first use,
 * with its cut already taken off, and then kept and shared between threads. Each lookup finds the
 * rating's tables, interpolates, and adds corrections for packs or anti-ice read on matching axes.
 * Go-around also needs a continuous N1 from its caller, which limits it at high altitude.
 */
#include "airframe/n1_tables.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>

#include "airframe/synthetic/n1_models.h"
#include "common/grid.h"

namespace {

// On the altitudes of the table that they correct.
struct PackCorrections {
    // Added to N1 when the packs are off. The tables themselves stand for normal pack load.
    double takeoffLowOff[std::size(kTakeoffLowAltitudesFt)];
    double takeoffHighOff[std::size(kTakeoffHighAltitudesFt)];
    double goAroundOff[std::size(kGoAroundAltitudesFt)];
    // Applies to a load that is neither Normal nor Off, and only in go-around.
    double goAroundHigh[std::size(kGoAroundAltitudesFt)];
};

constexpr PackCorrections kPacks22700{
    {0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.8, 0.8, 0.8, 0.8, 0.9, 0.9, 0.9},
    {0.9, 0.9, 1.0, 1.0, 1.0, 1.0},
    {0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.7, 0.7, 0.7, 0.8, 0.8, 0.8},
    {-0.4, -0.2, -0.2, -0.2, -0.2, -0.2, -0.2, -0.2, -0.2, -0.2, -0.2, 0},
};
constexpr PackCorrections kPacks24200{
    {0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.8, 0.8, 0.8, 0.8, 0.8, 0.9, 1.0},
    {1.0, 1.1, 1.1, 1.2, 1.2, 1.2},
    {0.6, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.9, 0.9, 0.9, 1.0, 0.9},
    {-0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1},
};
constexpr PackCorrections kPacks26400{
    {0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.8, 0.8, 0.8, 0.8, 0.8, 0.9, 1.0},
    {1.0, 1.1, 1.1, 1.2, 1.2, 1.2},
    {0.7, 0.8, 0.8, 0.8, 0.8, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9},
    {-0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1},
};
constexpr PackCorrections kPacks27300{
    {0.7, 0.8, 0.8, 0.9, 0.9, 0.9, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {0.9, 0.9, 1.0, 1.0, 1.0, 1.0},
    {0.7, 0.8, 0.8, 0.8, 0.8, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9},
    {-0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1, -0.1},
};

// The two lowest ratings are the 22700 lbf engine with its N1 turned down.
struct Rating {
    // The highest requested thrust that this entry serves, as TablesOfRating takes the first one
    // that is not below the request.
    int thrustLbf;
    // The thrust handed to the models, which is higher than thrustLbf for the two turned-down
    // ratings.
    int baseLbf;
    const PackCorrections& packs;
    // Percent N1 subtracted while the tables are filled, so lookups must not subtract it again.
    double takeoffAndContinuousCut = 0;
    double climbAndGoAroundCut = 0;
};

// Keep these in ascending thrust, or the search in TablesOfRating stops at the wrong entry. The
// 20600 entry is the 22700 engine less 2 for takeoff and continuous, and less 3 for climb and
// go-around.
constexpr Rating kRatings[] = {
    {19500, 22700, kPacks22700, 3.5, 3.5}, {20600, 22700, kPacks22700, 2, 3}, {22700, 22700, kPacks22700},
    {24200, 24200, kPacks24200},           {26400, 26400, kPacks26400},       {27300, 27300, kPacks27300},
};

struct ContinuousLevel {
    double altitudeFt;
    double firstTatC; // of twelve columns, 5 deg C apart
    double lastCasKt; // of rows from 160 kt, 40 kt apart
};

// ContinuousAntiIceCorrection holds one figure for each of these levels, in this order: a level
// added or removed here has to change both of its rows too.
constexpr ContinuousLevel kContinuousLevels[] = {
    {1000, -5, 360},   {3000, -5, 360},   {5000, -10, 360},  {10000, -20, 360}, {12000, -20, 360}, {14000, -25, 360},
    {16000, -30, 360}, {18000, -30, 360}, {20000, -35, 360}, {22000, -35, 360}, {24000, -40, 360}, {25000, -40, 360},
    {27000, -45, 360}, {29000, -45, 360}, {31000, -50, 320}, {33000, -50, 320}, {35000, -55, 280}, {37000, -55, 280},
};

// Each level gets a grid of its own because the temperature range moves with altitude and the
// speed range shrinks: up to 360 kt there are six rows, up to 280 kt only four.
GridStack FillContinuous(const Rating& rating) {
    GridStack stack;
    for (const ContinuousLevel& level : kContinuousLevels) {
        const auto n1 = [&](double casKt, double tatC) {
            return ModelContinuousN1(rating.baseLbf, level.altitudeFt, casKt, tatC) - rating.takeoffAndContinuousCut;
        };
        stack.Add(level.altitudeFt, {EvenSteps{160, level.lastCasKt, 40}.ToAxis(),
                                     EvenSteps{level.firstTatC, level.firstTatC + 55, 5}.ToAxis(), n1});
    }
    return stack;
}

struct RatingTables {
    // Refers to an entry of kRatings, which outlasts the tables. This reference also rules out
    // assigning one RatingTables to another.
    const Rating& rating;
    Grid takeoffLow; // by temperature and altitude
    Grid takeoffHigh;
    Grid climb;
    Grid goAround;
    GridStack continuous; // by altitude, speed and temperature
};

// The cut comes off each cell as it is filled. Takeoff and continuous share one cut, climb and
// go-around the other.
RatingTables FillTables(const Rating& rating) {
    const auto fill = [&](EvenSteps temperaturesC, std::span<const double> altitudesFt, auto model, double cut) {
        return Grid(temperaturesC.ToAxis(), altitudesFt,
                    [&](double temperatureC, double ft) { return model(rating.baseLbf, temperatureC, ft) - cut; });
    };
    return {rating,
            fill({-50, 60, 5}, kTakeoffLowAltitudesFt, ModelTakeoffN1, rating.takeoffAndContinuousCut),
            fill({-50, 40, 5}, kTakeoffHighAltitudesFt, ModelTakeoffN1, rating.takeoffAndContinuousCut),
            fill({-40, 60, 5}, kClimbAltitudesFt, ModelClimbN1, rating.climbAndGoAroundCut),
            fill({-50, 60, 5}, kGoAroundAltitudesFt, ModelGoAroundN1, rating.climbAndGoAroundCut),
            FillContinuous(rating)};
}

// An aircraft flies on one or two ratings, so each is filled when it is first asked for. Any thread may ask.
const RatingTables& TablesOfRating(int ratingLbf) {
    static std::atomic<const RatingTables*> filled[std::size(kRatings)];
    static std::mutex filling;
    // Rounds up to the next listed rating and falls back to the last one: 24000 gets the 24200
    // tables, 30000 the 27300 ones.
    const auto rating = std::ranges::find_if(kRatings, [=](const Rating& each) { return ratingLbf <= each.thrustLbf; });
    const size_t index =
        rating == std::end(kRatings) ? std::size(kRatings) - 1 : static_cast<size_t>(rating - std::begin(kRatings));
    // The usual path takes no lock. The acquire pairs with the release store below, so a thread
    // that sees the pointer also sees the finished tables.
    if (const RatingTables* tables = filled[index].load(std::memory_order_acquire)) return *tables;

    const std::lock_guard lock(filling);
    // Another thread may have filled this rating while this one waited for the lock, so look
    // again. The mutex already gives the ordering, hence the relaxed load.
    if (!filled[index].load(std::memory_order_relaxed)) {
        static std::optional<RatingTables> kept[std::size(kRatings)];
        // Built in place once and not replaced, so references handed out earlier stay good. If
        // filling throws, the pointer stays null and the next call tries again.
        kept[index].emplace(FillTables(kRatings[index]));
        filled[index].store(&*kept[index], std::memory_order_release);
    }
    return *filled[index].load(std::memory_order_relaxed);
}

// A setting other than Off and Engine reads the engine and wing row. At 32500 ft, halfway between
// -2.7 and -3.0, that gives -2.85.
double ClimbAntiIceCorrection(AntiIce antiIce, double altitudeFt) {
    constexpr double kAltitudesFt[] = {0, 10000, 20000, 30000, 35000, 41000};
    constexpr double kEngine[] = {-0.6, -0.8, -0.9, -0.9, -0.8, -0.8};
    constexpr double kEngineAndWing[] = {-1.8, -2.1, -2.5, -2.7, -3.0, -3.0};
    if (antiIce == AntiIce::Off) return 0;
    return Linear(antiIce == AntiIce::Engine ? kEngine : kEngineAndWing, PlaceOnAxis(kAltitudesFt, altitudeFt));
}

// Takes a place already found on the continuous table's levels, not an altitude, so that the index
// fits these rows.
double ContinuousAntiIceCorrection(AntiIce antiIce, AxisPlace level) {
    // On the levels of the table; the highest two are alike.
    constexpr double kEngine[] = {-0.6, -0.8, -0.8, -0.8, -0.9, -0.9, -0.9, -0.9, -0.9,
                                  -0.9, -1.0, -1.0, -1.0, -0.9, -0.9, -0.8, -0.8, -0.8};
    constexpr double kEngineAndWing[] = {-2.9, -3.0, -3.1, -3.2, -3.2, -3.4, -3.4, -3.5, -3.6,
                                         -3.8, -3.8, -3.9, -4.0, -4.1, -4.3, -4.5, -4.7, -4.7};
    if (antiIce == AntiIce::Off) return 0;
    return Linear(antiIce == AntiIce::Engine ? kEngine : kEngineAndWing, level);
}

// The lowest temperature depends on altitude alone, the highest on the outside temperature too. At
// sea level and 32.5 deg C the band runs from 30 to 67, midway between the 65 and 69 of the
// neighbouring rows.
TemperatureBand LowAssumedTemperatureBand(double altitudeFt, double oatC) {
    constexpr double kLowestC[] = {32, 30, 28, 26, 24, 22, 20, 18, 16, 15, 12, 10};
    constexpr double kOatsC[] = {10, 25, 30, 35, 40, 55};
    // The first two rows are equal and so are the last two, which keeps the limit flat from 10 to
    // 25 and from 40 to 55 deg C.
    static constexpr double kHighestC[6][12] = {
        {67, 65, 65, 63, 64, 63, 61, 59, 57, 55, 53, 51}, {67, 65, 65, 63, 64, 63, 61, 59, 57, 55, 53, 51},
        {67, 65, 66, 65, 65, 63, 61, 59, 57, 55, 53, 51}, {70, 69, 69, 67, 65, 63, 61, 59, 57, 55, 53, 51},
        {73, 71, 69, 67, 65, 63, 61, 59, 57, 55, 53, 51}, {73, 71, 69, 67, 65, 63, 61, 59, 57, 55, 53, 51},
    };
    const AxisPlace column = EvenSteps{-1000, 10000, 1000}.Place(altitudeFt);
    return {Linear(kLowestC, column), Bilinear(kHighestC, PlaceOnAxis(kOatsC, oatC), column)};
}

TemperatureBand HighAssumedTemperatureBand(double altitudeFt, double oatC) {
    constexpr double kLowestC[] = {10, 6, 1, -1, -3, -4};
    constexpr double kOatsC[] = {0, 5, 10, 15, 40};
    static constexpr double kHighestC[5][6] = {
        {54, 52, 49, 50, 48, 47}, {54, 52, 50, 50, 48, 47}, {54, 54, 52, 50, 48, 47},
        {56, 54, 52, 50, 48, 47}, {56, 54, 52, 50, 48, 47},
    };
    // The columns are the altitudes of the high takeoff table, so a change to those needs new
    // figures here.
    const AxisPlace column = PlaceOnAxis(kTakeoffHighAltitudesFt, altitudeFt);
    return {Linear(kLowestC, column), Bilinear(kHighestC, PlaceOnAxis(kOatsC, oatC), column)};
}

} // namespace

// Filling ahead of time spares later lookups both the work and the lock. Each rating's own thrust
// selects its own entry.
void FillN1Tables() {
    for (const Rating& rating : kRatings) TablesOfRating(rating.thrustLbf);
}

double TabulatedTakeoffN1(int ratingLbf, double oatC, double altitudeFt, PackLoad pack, AntiIce antiIce) {
    constexpr double kHighAntiIce[] = {0, -0.7, -1.4, -1.4, -1.4, -1.4};

    const RatingTables& tables = TablesOfRating(ratingLbf);
    const PackCorrections& packs = tables.rating.packs;
    // The threshold altitude itself still belongs to the low table.
    const bool high = altitudeFt > kTakeoffHighFromFt;
    const Grid& grid = high ? tables.takeoffHigh : tables.takeoffLow;
    // Placed on the chosen grid's altitudes, which are also those of the matching pack and
    // anti-ice rows.
    const AxisPlace column = PlaceOnAxis(grid.columns, altitudeFt);

    double n1 = grid.At(oatC, altitudeFt);
    if (pack == PackLoad::Off) n1 += high ? Linear(packs.takeoffHighOff, column) : Linear(packs.takeoffLowOff, column);
    // Anti-ice costs N1 in the high table only, and engine and wing settings count alike.
    if (high && antiIce != AntiIce::Off) n1 += Linear(kHighAntiIce, column);
    return n1;
}

double TabulatedClimbN1(int ratingLbf, double tatC, double altitudeFt, AntiIce antiIce) {
    return TablesOfRating(ratingLbf).climb.At(tatC, altitudeFt) + ClimbAntiIceCorrection(antiIce, altitudeFt);
}

double TabulatedContinuousN1(int ratingLbf, double tatC, double altitudeFt, double casKt, AntiIce antiIce) {
    const GridStack& table = TablesOfRating(ratingLbf).continuous;
    // The levels come from the table itself, so the correction is blended between the same two
    // levels as the N1.
    return table.At(altitudeFt, casKt, tatC) +
           ContinuousAntiIceCorrection(antiIce, PlaceOnAxis(table.levels, altitudeFt));
}

// Interpolates by altitude along the two neighbouring temperature rows, limits each, and only then
// blends them by temperature. Limiting the blended figure instead would give another result where
// only one row is capped.
double TabulatedGoAroundN1(int ratingLbf, double tatC, double altitudeFt, PackLoad pack, double continuousN1) {
    constexpr double kCappedAboveFt = 9000;
    constexpr double kMostOverContinuous = 1;

    const RatingTables& tables = TablesOfRating(ratingLbf);
    const AxisPlace row = PlaceOnAxis(tables.goAround.rows, tatC);
    const AxisPlace column = PlaceOnAxis(kGoAroundAltitudesFt, altitudeFt);
    const auto along = [&](const std::vector<double>& values) {
        const double n1 = Linear(values, column);
        // The cap needs both an altitude above 9000 ft and an N1 above the row's value at its
        // highest altitude. With 97 here, 95 at the row's end and a continuous N1 of 94.5, the row
        // gives 95.5.
        const bool capped = altitudeFt > kCappedAboveFt && n1 > values.back();
        return capped ? std::min(n1, continuousN1 + kMostOverContinuous) : n1;
    };
    const auto& cells = tables.goAround.cells;
    const double n1 = Blend(along(cells[row.cell]), along(cells[row.cell + 1]), row.fraction);

    if (pack == PackLoad::Normal) return n1;
    const PackCorrections& packs = tables.rating.packs;
    // Added after the cap, so with the packs off the result may exceed the continuous N1 by more
    // than 1.
    return n1 + Linear(pack == PackLoad::Off ? packs.goAroundOff : packs.goAroundHigh, column);
}

// Splits at the same altitude as TabulatedTakeoffN1, so the band and the takeoff N1 come from the
// same side of the threshold.
TemperatureBand AssumedTemperatureBand(double altitudeFt, double oatC) {
    return altitudeFt > kTakeoffHighFromFt ? HighAssumedTemperatureBand(altitudeFt, oatC)
                                           : LowAssumedTemperatureBand(altitudeFt, oatC);
}
