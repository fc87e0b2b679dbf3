/*
 * Adds up the sources and consumers of each duct to get its pressure, and drives the gauge
 * needles. UpdateHighStageValve must run before UpdateDuctPressures, because the latch it sets
 * selects the curve in BleedDuctPressure. OwnPressure treats a duct by itself, an open isolation
 * valve then brings both to one value, and the result decides g_DuctAirAvailable, which the
 * anti-ice valves need to open. The open flags of those valves come back here as drops in
 * pressure.
 */
#include "systems/air/ducts.h"

#include <algorithm>

#include "common/interpolation.h"
#include "common/numeric.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/systems/air_conditioning.h"
#include "state/systems/anti_ice.h"
#include "state/systems/bleed_air.h"
#include "state/systems/equipment/air.h"
#include "state/systems/failures.h"
#include "systems/bleed_pressure.h"

namespace {

// N1 by altitude in feet. At the last point the schedule steps onto a line of its own.
struct StageSchedule {
    CurvePoint lowBands[5];
    CurvePoint highBand[2];

    // The two lines do not meet: in the opening schedule the low bands run up to 67.7 at 31,000
    // ft, where the high band takes over at 67.0.
    double N1At(double altitudeFt) const {
        return altitudeFt < lowBands[4].x ? Extrapolate(lowBands, altitudeFt) : Extrapolate(highBand, altitudeFt);
    }
};

constexpr StageSchedule kHighStageOpens{{{0, 39.6}, {5000, 45.4}, {10000, 47.4}, {22000, 58.0}, {31000, 67.7}},
                                        {{37000, 73.0}, {41000, 77.0}}};
constexpr StageSchedule kHighStageCloses{{{0, 46.0}, {5000, 51.0}, {10000, 52.5}, {22000, 63.5}, {31000, 73.0}},
                                         {{37000, 78.0}, {41000, 83.7}}};

constexpr double kApuPsi = 22;
constexpr double kGroundAirPsi = 52;
constexpr double kWeakerSourceShare = 0.15;
constexpr double kHigherDuctShare = 0.7;
constexpr double kUsablePsi = 10;

constexpr PerSide<double> kPackDropPsi{2.6, 2.5};
constexpr PerSide<double> kStarterBiasPsi{0.1, 0};
constexpr double kStarterPsi = 6;
constexpr double kFailedStartValveDropPsi = 3.6;
constexpr double kAntiIceDropPsi = 1;

constexpr double kNeedlePsiPerTick = 0.4;
constexpr double kNeedleSettlesPsi = 0.5;

double Combine(double psi, double otherPsi) {
    if (psi == 0 || otherPsi == 0) return psi + otherPsi;
    // An APU at 22 psi and an engine at 32 give 32 + 0.15 * 22, or 35.3.
    return std::max(psi, otherPsi) + kWeakerSourceShare * std::min(psi, otherPsi);
}

// The APU feeds the left duct and the ground cart the right one.
double OwnPressure(Side side, bool supplied, bool apuFeeds) {
    const bool apu = apuFeeds && (side == Side::Left || g_IsolationValveOpen);
    const bool groundAir = g_GroundAirConnected && (side == Side::Right || g_IsolationValveOpen);

    double psi = apu ? kApuPsi : 0;
    if (g_EngineBleedAir[side])
        psi = Combine(psi, BleedDuctPressure(side, N1Percent(side), AltitudeM() * kFeetPerMetre));
    if (groundAir) psi = Combine(psi, kGroundAirPsi);

    if (g_EngAntiIceOpen[side]) psi -= kAntiIceDropPsi;
    if (!supplied) return psi;
    if (g_PackOperating[side]) psi -= kPackDropPsi[side];
    if (IsFailed(kStartValveFailure[side])) psi -= kFailedStartValveDropPsi;
    if (g_WingAntiIceOpen) psi -= kAntiIceDropPsi;
    if (StarterEngaged(side)) {
        // The APU answers a start with more air than the starter takes.
        const bool apuAlone = apu && !g_EngineBleedAir[side] && !groundAir;
        // An APU that works alone gives 22 + 6 + 0.1, or 28.1 psi, on the left with no other load;
        // with a second source the sign turns and the start lowers the pressure.
        psi += (apuAlone ? kStarterPsi : -kStarterPsi) + kStarterBiasPsi[side];
    }
    return psi;
}

void MoveNeedle(Side side) {
    // Without power, or when stuck, the needle stays where it stands and does not fall to zero.
    if (g_DuctGaugeUnpowered || g_DuctNeedleStuck[side]) return;
    double& needle = g_DuctNeedle[side];
    const double psi = g_DuctPressure[side];
    needle = std::abs(psi - needle) > kNeedleSettlesPsi ? MoveTowards(needle, psi, kNeedlePsiPerTick) : psi;
}

} // namespace

void UpdateHighStageValve(Side engine) {
    bool& open = g_BleedLowN1Latch[engine];
    const double n1 = N1Percent(engine);
    // Between the two limits the valve stays as it is: at sea level it opens below 39.6 percent N1
    // and closes above 46.
    open = open ? n1 <= kHighStageCloses.N1At(AltitudeFt()) : n1 < kHighStageOpens.N1At(AltitudeFt());
}

void UpdateDuctPressures(const PerSide<bool>& supplied, bool apuFeeds) {
    PerSide<double> psi{};
    for (Side side : kSides) psi[side] = OwnPressure(side, supplied[side], apuFeeds);
    // Ducts of 20 and 30 psi both come to 27.
    if (g_IsolationValveOpen) psi.Fill(std::lerp(std::ranges::min(psi), std::ranges::max(psi), kHigherDuctShare));

    for (Side side : kSides) {
        // The floor comes after the ducts are joined, so a negative value still pulls down the
        // shared pressure.
        g_DuctPressure[side] = std::max(psi[side], 0.0);
        g_DuctAirAvailable[side] = supplied[side] && g_DuctPressure[side] >= kUsablePsi;
        MoveNeedle(side);
    }
}
