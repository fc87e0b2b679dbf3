#include "nav/air_data.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "common/bisect.h"
#include "common/interpolation.h"
#include "common/numeric.h"
#include "common/recent.h"
#include "state/perf/descent.h"
#include "state/perf/perf_init.h"
#include "state/sim/flight.h"

namespace {

constexpr double kSeaLevelHpa = 1013.25;
constexpr double kSeaLevelKelvin = 518.67 / 1.8;
constexpr double kFreezingKelvin = 273.15;
constexpr double kTropopauseTemperatureRatio = 0.751865;
constexpr double kTropopausePressureRatio = 0.223361;
constexpr double kStratosphereScaleHeightFt = 20806;
constexpr double kSoundAtFreezingKt = 643.855;
constexpr double kHpaPerPsi = 1013 / 14.69227;

constexpr double kHighestSearchedFt = 50000;
constexpr double kFastestSearchedCasKt = 400;

double IsaTemperatureRatio(double altitudeFt) {
    return altitudeFt < kTropopauseFt ? 1 - altitudeFt / 145442 : kTropopauseTemperatureRatio;
}

// What fmax(x, 0) gives, but for the sign of a zero, without calling it: a NaN is nothing too.
constexpr double NothingBelowZero(double x) { return x > 0 ? x : 0; }

// Air below absolute zero, which only a broken simulator reports, carries no sound.
double SpeedOfSoundKt(double temperatureC) {
    return kSoundAtFreezingKt * std::sqrt(NothingBelowZero(temperatureC + kFreezingKelvin) / kFreezingKelvin);
}

template <std::size_t count>
constexpr std::array<double, count> EvenAxis(double first, double step) {
    std::array<double, count> axis{};
    for (std::size_t i = 0; i < count; ++i) axis[i] = first + step * i;
    return axis;
}

constexpr auto kTableCasKt = EvenAxis<25>(130, 10);
constexpr auto kTableAltitudesFt = EvenAxis<21>(2000, 2000);

using TasTable = std::array<std::array<double, kTableCasKt.size()>, kTableAltitudesFt.size()>;

// The true airspeeds that the aircraft is calibrated to, at three of the table's altitudes.
constexpr std::array<double, 3> kCalibratedAltitudesFt{2000, 20000, 42000};

struct Calibration {
    double isaDeviationC;
    double tasKt[kCalibratedAltitudesFt.size()][kTableCasKt.size()];
};

constexpr Calibration kStandardDay{
    0,
    {{133.7, 143.7, 153.8, 163.8, 173.8, 183.8, 193.8, 203.8, 213.7, 223.6, 233.5, 243.3, 253.1,
      262.9, 272.6, 282.3, 291.9, 301.5, 311,   320.4, 329.9, 339.2, 348.6, 357.9, 367.1},
     {176.9, 190.1, 203.2, 216.2, 229.2, 242.2, 255.1, 267.9, 280.7, 293.3, 305.8, 318.2, 330.7,
      342.9, 355.1, 367.2, 379.1, 391.1, 402.9, 414.7, 426.3, 437.8, 449.2, 460.5, 471.7},
     {268.3, 287.4, 306.3, 325.1, 343.6, 361.9, 380.1, 398.1, 415.7, 433, 450.2, 467.1, 483.9,
      500.3, 516.4, 532.4, 548.1, 563.5, 579.3, 598.1, 616.7, 635.4, 654, 672.6, 691.3}}};

constexpr Calibration kHotDay{
    10,
    {{136,   146.2, 156.4, 166.6, 176.8, 187,   197.2, 207.3, 217.4, 227.5, 237.6, 247.6, 257.6,
      267.5, 277.4, 287.2, 297,   306.7, 316.4, 326.1, 335.6, 345.1, 354.6, 364.1, 373.5},
     {180.5, 193.8, 207.2, 220.5, 233.8, 247, 260.2, 273.2, 286.2, 299.1, 311.9, 324.6, 337.2,
      349.7, 362.2, 374.5, 386.7, 398.8, 411, 422.9, 434.8, 446.5, 458.2, 469.7, 481.1},
     {274.4, 294,   313.3, 332.5, 351.5, 370.2, 388.8, 407.2, 425.2, 442.9, 460.3, 477.8, 494.9,
      511.7, 528.2, 544.6, 560.6, 576.4, 592.6, 611.7, 630.8, 649.9, 668.9, 688,   707}}};

double CompressibleFlowTas(double casKt, double altitudeFt, double isaDeviationC) {
    return CompressibleFlowMach(casKt, altitudeFt) * SpeedOfSoundKt(IsaTemperature(altitudeFt) + isaDeviationC);
}

// The textbook conversion, scaled to pass through the calibrated speeds.
TasTable BuildTasTable(const Calibration& day) {
    TasTable table{};
    for (std::size_t column = 0; column < kTableCasKt.size(); ++column) {
        const auto textbook = [&](double ft) {
            return CompressibleFlowTas(kTableCasKt[column], ft, day.isaDeviationC);
        };
        std::array<CurvePoint, kCalibratedAltitudesFt.size()> scale{};
        for (std::size_t i = 0; i < scale.size(); ++i) {
            scale[i] = {kCalibratedAltitudesFt[i], day.tasKt[i][column] / textbook(kCalibratedAltitudesFt[i])};
        }
        for (std::size_t row = 0; row < table.size(); ++row) {
            table[row][column] = textbook(kTableAltitudesFt[row]) * Interpolate(scale, kTableAltitudesFt[row]);
        }
    }
    return table;
}

// Working out where an air stands takes two powers, and a prediction step converts several speeds in its air, and then
// in the air at its end: the last two are kept.
using PlacedAir = SpeedConverter::PlacedAir;

// Where the air's pressure stands, which is all that its height decides. A prediction step ends in the pressure
// that the next step begins in, at another temperature.
struct PlacedPressure {
    AxisPlace row;
    double isaC;
};

PlacedPressure PlacePressure(const Air& air) {
    struct Placing {
        bool given; // a pressure, else the height of the standard atmosphere
        double pressureOrHeight;
        PlacedPressure placed;
    };
    static_assert(std::is_trivially_destructible_v<std::optional<Placing>>);
    thread_local std::optional<Placing> last;
    const bool given = air.pressure16thHpa.has_value();
    const double pressureOrHeight = given ? *air.pressure16thHpa : air.altitudeFt;
    if (last && last->given == given && last->pressureOrHeight == pressureOrHeight) return last->placed;
    const double altitudeFt = PressureAltitudeFt(given ? pressureOrHeight / 16 : IsaPressure(pressureOrHeight));
    last = Placing{
        given, pressureOrHeight, {PlaceOnRisingAxis(kTableAltitudesFt, altitudeFt), IsaTemperature(altitudeFt)}};
    return last->placed;
}

PlacedAir PlaceAtTemperature(const PlacedPressure& pressure, double temperatureC) {
    return {pressure.row, pressure.isaC, temperatureC, (temperatureC - pressure.isaC) / kHotDay.isaDeviationC,
            SpeedOfSoundKt(temperatureC)};
}

PlacedAir Place(const Air& air) {
    const PlacedPressure pressure = PlacePressure(air);
    return PlaceAtTemperature(pressure, air.temperatureC.value_or(pressure.isaC));
}

PlacedAir PlaceRecent(const Air& air) {
    struct Placing {
        Air air;
        PlacedAir placed;
    };
    // Nothing to destroy at a thread's end, which would keep the module from unloading.
    static_assert(std::is_trivially_destructible_v<std::optional<Placing>>);
    thread_local std::array<std::optional<Placing>, 2> recent{};
    thread_local std::size_t newest = 0; // the one that served last; the other gives way to a new air
    for (const std::size_t kept : {newest, 1 - newest}) {
        if (recent[kept] && SameAir(recent[kept]->air, air)) {
            newest = kept;
            return recent[kept]->placed;
        }
    }
    newest = 1 - newest;
    recent[newest] = Placing{air, Place(air)};
    return recent[newest]->placed;
}

double EnteredIsaDeviation(LegPhase phase) {
    if (phase == LegPhase::Climb) return 0;
    const double deviation = phase == LegPhase::Cruise ? g_IsaDeviation.active : g_DescentIsaDeviation.active;
    return deviation == kNoTemperature ? 0 : deviation;
}

} // namespace

SpeedConverter::SpeedConverter(const Air& air) : m_air(PlaceRecent(air)) {}

SpeedConverter SpeedConverter::Afresh(const Air& air) { return SpeedConverter(Place(air)); }

namespace {

// The true airspeeds of a standard and of a hot day, at one place in the tables.
struct DaysTas {
    double standard;
    double hot;
};

struct TasTables {
    TasTable standard;
    TasTable hot;
};

const TasTables& Tables() {
    static const TasTables tables{BuildTasTable(kStandardDay), BuildTasTable(kHotDay)};
    return tables;
}

DaysTas LookUpTasAt(const AxisPlace& row, const AxisPlace& column) {
    const TasTables& tables = Tables();
    return {Bilinear(tables.standard, row, column), Bilinear(tables.hot, row, column)};
}

DaysTas LookUpTas(const AxisPlace& row, double casKt) {
    return LookUpTasAt(row, PlaceOnRisingAxis(kTableCasKt, casKt));
}

} // namespace

double SpeedConverter::Tas(double casKt) const {
    const auto [standard, hot] = LookUpTas(m_air.row, casKt);
    return Blend(standard, hot, m_air.towardsHotDay);
}

SpeedConverter::PlacedSpeed SpeedConverter::PlaceSpeed(double casKt) { return {PlaceOnRisingAxis(kTableCasKt, casKt)}; }

double SpeedConverter::Mach(const PlacedSpeed& speed) const {
    const auto [standard, hot] = LookUpTasAt(m_air.row, speed.column);
    return Blend(standard, hot, m_air.towardsHotDay) / m_air.soundKt;
}

std::array<ConvertedSpeed, 2> SpeedConverter::TasAndMachHereAndAt(double temperatureC, double casKt) const {
    const PlacedAir there = PlaceAtTemperature({m_air.row, m_air.isaC}, temperatureC);
    const auto [standard, hot] = LookUpTas(m_air.row, casKt);
    const double tasKt = Blend(standard, hot, m_air.towardsHotDay);
    const double thereTasKt = Blend(standard, hot, there.towardsHotDay);
    return {{{tasKt, tasKt / m_air.soundKt}, {thereTasKt, thereTasKt / there.soundKt}}};
}

double SpeedConverter::RoughCasForTas(double tasKt) const {
    const TasTables& tables = Tables();
    const auto atColumn = [&](std::size_t column) {
        const auto along = [&](const TasTable& table) {
            return Blend(table[m_air.row.cell][column], table[m_air.row.cell + 1][column], m_air.row.fraction);
        };
        return Blend(along(tables.standard), along(tables.hot), m_air.towardsHotDay);
    };
    std::size_t low = 0;
    std::size_t high = kTableCasKt.size() - 1;
    while (high - low > 1) {
        const std::size_t middle = (low + high) / 2;
        (atColumn(middle) > tasKt ? high : low) = middle;
    }
    const double lowTasKt = atColumn(low);
    const double highTasKt = atColumn(high);
    if (!(highTasKt > lowTasKt)) return kTableCasKt[low];
    const double fraction = (tasKt - lowTasKt) / (highTasKt - lowTasKt);
    return Blend(kTableCasKt[low], kTableCasKt[high], fraction);
}

bool SpeedConverter::InOrderlyAir() const {
    constexpr double kOrderlyHotDays = 5; // ISA +- 50 deg C
    return m_air.row.fraction >= -1 && m_air.row.fraction <= 2 && std::abs(m_air.towardsHotDay) <= kOrderlyHotDays;
}

Air AmbientAir() { return {AltitudeFt(), OutsideAirTemperatureC(), AmbientPressure16thHpa()}; }

double TroposphereDelta(double altitudeFt) {
    // A prediction step asks for it at its end, as the next one's air, and for its engines twice: the last two are
    // kept.
    thread_local RecentAnswers kept;
    return kept.Of(altitudeFt, [](double ft) { return std::pow(1 - ft / 145442, 5.255876); });
}

double IsaPressure(double altitudeFt) {
    if (altitudeFt < kTropopauseFt) return kSeaLevelHpa * TroposphereDelta(altitudeFt);
    return kSeaLevelHpa * kTropopausePressureRatio *
           std::exp((kTropopauseFt - altitudeFt) / kStratosphereScaleHeightFt);
}

double PressureAltitudeFt(double hpa) {
    // A prediction step places its air by its pressure, and its engines then ask for the same: the last is kept.
    struct Kept {
        double hpa;
        double altitudeFt;
    };
    static_assert(std::is_trivially_destructible_v<Kept>);
    thread_local Kept last{NAN, NAN};
    if (last.hpa == hpa) return last.altitudeFt;
    last = {hpa, (1 - std::pow(NothingBelowZero(hpa) / kSeaLevelHpa, 0.190284)) * 145366.45};
    return last.altitudeFt;
}

double IsaTemperature(double altitudeFt) { return IsaTemperatureRatio(altitudeFt) * kSeaLevelKelvin - kFreezingKelvin; }

double AltitudeForPressurePsi(double psi) {
    return Bisect(0, kHighestSearchedFt,
                  [psi](double altitudeFt) { return IsaPressure(altitudeFt) > psi * kHpaPerPsi; });
}

double CompressibleFlowMach(double casKt, double altitudeFt) {
    const double seaLevelMach = casKt / SpeedOfSoundKt(IsaTemperature(0));
    const double impactHpa = kSeaLevelHpa * (std::pow(1 + 0.2 * Square(seaLevelMach), 3.5) - 1);
    return std::sqrt(5 * (std::pow(impactHpa / IsaPressure(altitudeFt) + 1, 1 / 3.5) - 1));
}

namespace {

// The aircraft of a prediction step wants the TAS and the Mach number of one speed in one air, one after the other.
ConvertedSpeed ConvertRecent(double casKt, const Air& air) {
    struct Kept {
        Air air;
        double casKt;
        ConvertedSpeed converted;
        bool kept = false;
    };
    static_assert(std::is_trivially_destructible_v<Kept>);
    thread_local Kept last;
    if (last.kept && last.casKt == casKt && SameAir(last.air, air)) return last.converted;
    last = {air, casKt, SpeedConverter(air).TasAndMach(casKt), true};
    return last.converted;
}

} // namespace

double CasToTas(double casKt, const Air& air) { return ConvertRecent(casKt, air).tasKt; }

double CasToMach(double casKt, const Air& air) { return ConvertRecent(casKt, air).machNumber; }

namespace {

// The TAS and the Mach number grow with the speed at every edge of a search's cells in any air that a flight meets, and
// a search can walk to its cell. Far outside, and for a value that is no number, the search itself decides.
bool WalksToCell(const SpeedConverter& converter, double value) {
    return converter.InOrderlyAir() && std::isfinite(value);
}

} // namespace

double TasToCas(double tasKt, const Air& air) {
    const SpeedConverter converter(air);
    const auto tas = [&](double casKt) { return converter.Tas(casKt); };
    if (WalksToCell(converter, tasKt)) {
        return WalkNoting(kFastestSearchedCasKt, tasKt, converter.RoughCasForTas(tasKt), tas).answer;
    }
    return Bisect(0, kFastestSearchedCasKt, [&](double casKt) { return tasKt > tas(casKt); });
}

double MachToCas(double mach, const Air& air) {
    // A prediction asks for nearly the same Mach number in the same air at step after step, and most of those asks
    // need no new search.
    thread_local RecentBisections<Air, 4> recent;
    return recent.Answer(air, mach, SameAir, [&] {
        const SpeedConverter converter(air);
        const auto machAt = [&](double casKt) { return converter.Mach(casKt); };
        if (WalksToCell(converter, mach)) {
            return WalkNoting(kFastestSearchedCasKt, mach, converter.RoughCasForMach(mach), machAt);
        }
        return BisectNoting(0, kFastestSearchedCasKt, mach, machAt);
    });
}

bool IsSlowerThanMach(double casKt, double mach, const Air& air) {
    // The search ends in one of the cells that its halvings cut the range into, at the cell's middle, and the cells are
    // in order of speed. The speed lies below the answer exactly when the search ends in the first cell whose middle
    // lies above the speed, or later; and it ends there when the Mach number lies above that at the cell's lower edge.
    // That holds where the Mach number grows with the speed at every edge, which it does in any air that a flight
    // meets; far outside, the search itself decides.
    return IsSlowerThanMach(casKt, mach, air, SpeedConverter(air));
}

bool IsSlowerThanMach(double casKt, double mach, const Air& air, const SpeedConverter& converter) {
    constexpr int kCells = 1 << kBisectionHalvings;
    constexpr double kCellKt = kFastestSearchedCasKt / kCells;
    if (!converter.InOrderlyAir()) return casKt < MachToCas(mach, air);
    if (std::isnan(casKt)) return false;

    // A prediction asks for one speed, its ECON CAS, in the air of step after step: the cell of the last speed, and
    // where its lower edge lies among the tables' columns, are kept for a speed of the same bits.
    struct Cell {
        std::uint64_t speedBits;
        int cell;
        SpeedConverter::PlacedSpeed lowerEdge;
    };
    static_assert(std::is_trivially_destructible_v<std::optional<Cell>>);
    thread_local std::optional<Cell> last;
    const auto speedBits = std::bit_cast<std::uint64_t>(casKt);
    if (!last || last->speedBits != speedBits) {
        const auto middle = [](int cell) { return (cell + 0.5) * kCellKt; };
        int cell =
            static_cast<int>(std::clamp(std::floor(casKt / kCellKt - 0.5) + 1, 0.0, static_cast<double>(kCells)));
        while (cell > 0 && middle(cell - 1) > casKt) --cell;
        while (cell < kCells && !(middle(cell) > casKt)) ++cell;
        last = Cell{speedBits, cell, SpeedConverter::PlaceSpeed(cell * kCellKt)};
    }
    if (last->cell == 0) return true;
    if (last->cell == kCells) return false;
    return mach > converter.Mach(last->lowerEdge);
}

double ForecastTemperature(LegPhase phase, double altitudeFt) {
    return IsaTemperature(altitudeFt) + EnteredIsaDeviation(phase);
}
