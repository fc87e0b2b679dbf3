#include "airframe/engine_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <type_traits>

#include "common/bisect.h"
#include "common/interpolation.h"
#include "common/numeric.h"
#include "variants/variant_profile.h"

// As is usual for gas turbines, theta is a temperature and delta a pressure as a ratio to the standard sea level, and a
// corrected speed is the real one divided by the square root of theta at the inlet.

namespace {

// One argument and the values that belong to it.
template <std::size_t columns>
struct Row {
    double x;
    std::array<double, columns> y;
};

// The two rows that a value is read between: those around it, or the two at the end beyond which it lies.
template <std::size_t columns>
struct RowsAround {
    RowsAround(std::span<const Row<columns>> table, double x)
        : upper(
              &*std::find_if(table.begin() + 1, table.end() - 1, [x](const Row<columns>& row) { return x <= row.x; })),
          lower(upper - 1),
          x(x) {}

    // Linear between the rows, and straight on beyond the ends.
    double Column(std::size_t i) const { return LineThrough({lower->x, lower->y[i]}, {upper->x, upper->y[i]}, x); }

    const Row<columns>* upper;
    const Row<columns>* lower;
    double x;
};

template <std::size_t columns>
std::array<double, columns> Lookup(std::span<const Row<columns>> table, double x) {
    const RowsAround<columns> rows(table, x);
    std::array<double, columns> values{};
    for (std::size_t i = 0; i < columns; ++i) values[i] = rows.Column(i);
    return values;
}

// clang-format off

// Corrected N2 by lever: at rest at sea level and at the ceiling, then the same at Mach 0.9. The engine groups' tables
// differ only in how many digits one figure carries.
constexpr std::array<Row<4>, 11> N2ByLever(double fastAt03) {
    return {{
        {0.0, {59,       85.7,     59,       85.7}},
        {0.1, {64,       87.19,    63.2,     87.19}},
        {0.2, {67,       88.68,    67.86512, 88.68}},
        {0.3, {71,       90.17,    fastAt03, 90.17}},
        {0.4, {77.32421, 92.39453, 77.15,    94.66}},
        {0.5, {82,       95,       82,       98.15}},
        {0.6, {86.5,     101,      87.68,    102.64}},
        {0.7, {94,       104,      94.63,    106.13}},
        {0.8, {99,       108,      101.94,   108.72}},
        {0.9, {102.8,    110.11,   108.29,   111.11}},
        {1.0, {104.8,    112.12,   111.05,   112.4}},
    }};
}

// Corrected N1 by corrected N2, at rest and at Mach 0.9. The two engine groups differ in two breakpoints only.
constexpr std::array<Row<2>, 12> N1ByN2(double lowCruiseN2, double highCruiseN2) {
    return {{
        {0,            {0,        0}},
        {29,           {5,        28.7211}},
        {71.9,         {26.50559, 33.43888}},
        {74.9,         {30.84291, 37.8}},
        {lowCruiseN2,  {42.2,     45.2}},
        {highCruiseN2, {56.8,     57.8}},
        {88.8,         {62.4,     70.4}},
        {93.8,         {79.3,     84}},
        {96,           {89.7,     89}},
        {104,          {104,      104.8}},
        {107,          {106.9,    107}},
        {108,          {107.425,  108}},
    }};
}

// Gross thrust as a fraction of the group's scale, by corrected N1: at Mach 0, 0.5 and 0.9.
constexpr std::array<Row<3>, 20> LongBodyThrust(double fastAt32) {
    return {{
        {0,    {0,     0,    0}},
        {20,   {0.132, 0.04, 0.38762}},
        {25,   {0.18,  0.11, 0.45644}},
        {28.5, {0.25,  0.13, 0.4805}},
        {32,   {0.30,  0.14, fastAt32}},
        {39,   {0.32,  0.16, 0.52152}},
        {42,   {0.33,  0.18, 0.52572}},
        {50,   {0.34,  0.22, 0.54966}},
        {55,   {0.35,  0.26, 0.57186}},
        {60,   {0.38,  0.31, 0.61}},
        {65,   {0.44,  0.37, 0.67}},
        {70,   {0.52,  0.49, 0.74}},
        {75,   {0.60,  0.61, 0.80}},
        {80,   {0.655, 0.73, 0.89}},
        {85,   {0.72,  0.84, 1.00}},
        {90,   {0.85,  0.96, 1.09}},
        {95,   {0.906, 1.06, 1.25}},
        {100,  {0.95,  1.26, 1.29}},
        {105,  {1.00,  1.32, 1.35}},
        {110,  {1.30,  1.40, 1.50}},
    }};
}

constexpr Row<3> kShortBodyThrust[] = {
    {0,    {0,     0,     0}},
    {20,   {0.121, 0.05,  0.37777}},
    {25,   {0.15,  0.09,  0.42362}},
    {28.5, {0.2,   0.127, 0.4444}},
    {32,   {0.23,  0.13,  0.4665}},
    {39,   {0.26,  0.15,  0.50183}},
    {42,   {0.29,  0.16,  0.51915}},
    {50,   {0.33,  0.21,  0.54966}},
    {55,   {0.35,  0.26,  0.57}},
    {60,   {0.38,  0.32,  0.6}},
    {65,   {0.44,  0.43,  0.63}},
    {70,   {0.55,  0.56,  0.67}},
    {75,   {0.64,  0.68,  0.73}},
    {80,   {0.75,  0.8,   0.86}},
    {85,   {0.82,  0.91,  1.07}},
    {92.5, {0.89,  1.0,   1.24}},
    {95,   {0.95,  1.08,  1.29}},
    {100,  {1.0,   1.19,  1.37}},
    {105,  {1.1,   1.3,   1.43}},
    {110,  {1.2,   1.4,   1.5}},
};

// Corrected airflow by corrected N1, at rest and at Mach 0.9.
constexpr Row<2> kAirflowByN1[] = {
    {0,   {0,    0}},
    {20,  {0.01, 5}},
    {75,  {1,    20}},
    {80,  {5.5,  22.3}},
    {90,  {24,   24}},
    {95,  {26.5, 27}},
    {100, {27,   27.5}},
    {105, {28.4, 29}},
};

// clang-format on

struct EngineGroup {
    std::array<Row<4>, 11> n2ByLever;
    std::array<Row<2>, 12> n1ByN2;
    std::span<const Row<3>> thrustByN1;
    double thrustScaleLb;
};

constexpr auto kLongBodyThrust = LongBodyThrust(0.49932);
constexpr auto kLongBodyThrustToMoreDigits = LongBodyThrust(0.499322);

constexpr EngineGroup kLongBodyEngine{N2ByLever(72.40292), N1ByN2(80.8, 84), kLongBodyThrust, 27300};
constexpr EngineGroup kLongBodyEngineToMoreDigits{N2ByLever(72.402924), N1ByN2(80.8, 84), kLongBodyThrustToMoreDigits,
                                                  27300};
constexpr EngineGroup kShortBodyEngine{N2ByLever(72.40292), N1ByN2(77.8, 80.8), kShortBodyThrust, 26400};

const EngineGroup& FittedEngine() {
    if (!Variant().IsLongBody()) return kShortBodyEngine;
    return Variant().engineFiguresToMoreDigits ? kLongBodyEngineToMoreDigits : kLongBodyEngine;
}

constexpr double kTableMach = 0.9;
constexpr double kSeaLevelKelvin = 288.15;
constexpr double kZeroCelsiusKelvin = 273.15;
constexpr double kSeaLevelHpa = 1013.25;

double StandardKelvin(double altitudeFt) {
    const double theta = altitudeFt < kTropopauseFt ? 1 - altitudeFt / 145442 : 0.751865;
    return theta * 518.67 / 1.8;
}

double StandardDelta(double altitudeFt) {
    if (altitudeFt <= kTropopauseFt) return TroposphereDelta(altitudeFt);
    return std::exp((kTropopauseFt - altitudeFt) / 20806) * 0.223361;
}

// The altitude chooses the layer of the atmosphere, the pressure the place in it.
double SensedDelta(const Air& air) {
    const double hpa = air.pressure16thHpa ? *air.pressure16thHpa / 16 : IsaPressure(air.altitudeFt);
    // Below nothing, which only a broken simulator reports, the engines' formula gives no number.
    const double pressureAltitudeFt =
        hpa >= 0 ? PressureAltitudeFt(hpa) : (1 - std::pow(hpa / kSeaLevelHpa, 0.190284)) * 145366.45;
    if (air.altitudeFt >= kTropopauseFt) return std::exp((pressureAltitudeFt - 36089.24) / -20805.825) * 0.22336087;
    const double kelvin = kSeaLevelKelvin - pressureAltitudeFt * 0.65 * 0.3047999 / 100;
    return std::pow(kelvin / kSeaLevelKelvin, 5.25587611327852);
}

using Inlet = EngineAtSpeed::Inlet;

double BlendByMach(const Inlet& inlet, double atRest, double atTableMach) {
    return atRest + (atTableMach - atRest) * inlet.mach / kTableMach;
}

Inlet InletAtMach(double mach, const Air& air) {
    const double ramFactor = 1 + 0.2 * Square(mach);
    const double kelvin = air.temperatureC ? *air.temperatureC + kZeroCelsiusKelvin : StandardKelvin(air.altitudeFt);
    return {mach, ramFactor, std::sqrt(ramFactor * kelvin / kSeaLevelKelvin)};
}

Inlet InletAt(double casKt, const Air& air) { return InletAtMach(CasToMach(casKt, air), air); }

// 0 at sea level, 1 at the ceiling of the N2 table. The limits of a tick, and of a prediction step, ask for it
// several times in one air.
double AltitudeFactor(const Air& air) {
    struct Factor {
        Air air;
        double factor;
    };
    static_assert(std::is_trivially_destructible_v<std::optional<Factor>>);
    thread_local std::optional<Factor> last;
    if (!last || !SameAir(last->air, air)) last = Factor{air, (1 / SensedDelta(air) - 1) / 21.57};
    return last->factor;
}

double CorrectedN2(double lever, const Inlet& inlet, double altitudeFactor) {
    // A prediction asks at the idle lever at step after step: the row of the last lever is kept.
    struct Kept {
        const EngineGroup* engine = nullptr;
        double travel = NAN; // equal to nothing: asked nothing yet
        std::array<double, 4> row{};
    };
    static_assert(std::is_trivially_destructible_v<Kept>);
    thread_local Kept kept;
    const EngineGroup& engine = FittedEngine();
    const double travel = std::abs(lever);
    if (!(kept.travel == travel) || kept.engine != &engine)
        kept = {&engine, travel, Lookup<4>(std::span<const Row<4>>(engine.n2ByLever), travel)};
    const auto [low, high, fastLow, fastHigh] = kept.row;
    return BlendByMach(inlet, std::lerp(low, high, altitudeFactor), std::lerp(fastLow, fastHigh, altitudeFactor));
}

double N1At(double lever, const Inlet& inlet, double altitudeFactor) {
    const RowsAround<2> rows(FittedEngine().n1ByN2, CorrectedN2(lever, inlet, altitudeFactor));
    const double atRest = rows.Column(0);
    return inlet.rootTheta * std::max(atRest, BlendByMach(inlet, atRest, rows.Column(1)));
}

double GrossThrustFraction(const EngineGroup& engine, double correctedN1, double mach) {
    // Straight through the two Mach numbers of the three that the speed lies between or beyond, as Extrapolate goes:
    // only those two columns are read.
    constexpr double kHalfMach = 0.5;
    const RowsAround<3> rows(engine.thrustByN1, correctedN1);
    if (mach > kHalfMach) return LineThrough({kHalfMach, rows.Column(1)}, {kTableMach, rows.Column(2)}, mach);
    return LineThrough({0, rows.Column(0)}, {kHalfMach, rows.Column(1)}, mach);
}

// The speed at which the engine swallows its air, in the standard atmosphere.
double IntakeTasKt(const Inlet& inlet, double altitudeFt) {
    return 38.967854 * inlet.mach * std::sqrt(StandardKelvin(altitudeFt));
}

double RamDragLb(double correctedN1, const Inlet& inlet, double totalDelta, double intakeTasKt) {
    const RowsAround<2> rows(kAirflowByN1, correctedN1);
    const double massFlowLbPerSecond =
        BlendByMach(inlet, rows.Column(0), rows.Column(1)) / inlet.rootTheta * totalDelta * 23.8;
    return intakeTasKt * massFlowLbPerSecond * 1.852 / 3.6 / 9.8;
}

// The pressure at the fan, as a ratio to the standard sea level.
double TotalDelta(const Inlet& inlet, const Air& air) {
    return std::pow(inlet.ramFactor, 3.5) * StandardDelta(air.altitudeFt);
}

double NetThrustAt(double n1, const Inlet& inlet, double totalDelta, double intakeTasKt) {
    const double correctedN1 = n1 / inlet.rootTheta;
    const EngineGroup& engine = FittedEngine();
    const double grossLb = GrossThrustFraction(engine, correctedN1, inlet.mach) * engine.thrustScaleLb * totalDelta;
    return grossLb - RamDragLb(correctedN1, inlet, totalDelta, intakeTasKt);
}

} // namespace

double ComputeN1(double lever, double casKt, const Air& air) {
    return N1At(lever, InletAt(casKt, air), AltitudeFactor(air));
}

double ComputeN2(double lever, double casKt, const Air& air) {
    const Inlet inlet = InletAt(casKt, air);
    return inlet.rootTheta * CorrectedN2(lever, inlet, AltitudeFactor(air));
}

double SolveLeverForN1(double n1, double casKt, const Air& air) {
    const Inlet inlet = InletAt(casKt, air);
    const double altitudeFactor = AltitudeFactor(air);
    return Bisect(0, 1, [&](double lever) { return n1 > N1At(lever, inlet, altitudeFactor); });
}

double ComputeNetThrust(double n1, double casKt, const Air& air) {
    const Inlet inlet = InletAt(casKt, air);
    return NetThrustAt(n1, inlet, TotalDelta(inlet, air), IntakeTasKt(inlet, air.altitudeFt));
}

EngineAtSpeed::EngineAtSpeed(double casKt, const Air& air) : EngineAtSpeed(casKt, air, CasToMach(casKt, air)) {}

EngineAtSpeed::EngineAtSpeed(double casKt, const Air& air, double machNumber)
    : m_casKt(casKt),
      m_air(air),
      m_inlet(InletAtMach(machNumber, air)),
      m_totalDelta(TotalDelta(m_inlet, air)),
      m_intakeTasKt(IntakeTasKt(m_inlet, air.altitudeFt)) {}

bool EngineAtSpeed::Serves(double casKt, const Air& air) const { return m_casKt == casKt && SameAir(m_air, air); }

double EngineAtSpeed::AltitudeFactor() const {
    if (!m_altitudeFactor) m_altitudeFactor = ::AltitudeFactor(m_air);
    return *m_altitudeFactor;
}

double EngineAtSpeed::N1(double lever) const { return N1At(lever, m_inlet, AltitudeFactor()); }

double EngineAtSpeed::NetThrust(double n1) const { return NetThrustAt(n1, m_inlet, m_totalDelta, m_intakeTasKt); }

double EngineAtSpeed::N1ForThrust(double thrustLbf) const {
    // Level at a steady speed, a prediction asks for nearly the same thrust at step after step.
    struct Speed {
        double casKt;
        Air air;
        const EngineGroup* engine;
    };
    const auto same = [](const Speed& a, const Speed& b) {
        return a.casKt == b.casKt && SameAir(a.air, b.air) && a.engine == b.engine;
    };
    thread_local RecentBisections<Speed, 2> recent;
    // NetThrust(N1(lever)) < thrustLbf, the same comparison the other way round.
    return N1(recent.Answer({m_casKt, m_air, &FittedEngine()}, thrustLbf, same, [&] {
        return BisectNoting(0, 1, thrustLbf, [this](double lever) { return NetThrust(N1(lever)); });
    }));
}
