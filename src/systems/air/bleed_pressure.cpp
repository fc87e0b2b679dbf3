/*
 * Computes the duct pressure that one engine's bleed gives, from its N1, the altitude and the
 * state of its high stage valve. BleedDuctPressure finds the two schedule rows for the altitude,
 * evaluates each with Psi and interpolates between them. The valve's latch is read from shared
 * state, so it must be up to date before the call.
 */
#include "systems/bleed_pressure.h"

#include "common/interpolation.h"
#include "common/numeric.h"
#include "common/side.h"
#include "state/systems/bleed_air.h"

namespace {

constexpr double kRegulatedPsi = 32;
constexpr double kAfterSwitchoverPsi = 25;
constexpr double kMaxPsi = 42;
constexpr double kGaugeOffsetPsi = 2.5;

// The pressure rises from idle until it is regulated, and again from where the low stage takes over.
enum class Regime { Unregulated, Regulated, LowStage };

struct BleedSchedule {
    double altitudeFt;
    double idleN1;
    double idlePsi;
    double regulatedN1;
    double switchoverUpN1; // with the high stage valve open
    double switchoverDownN1;
    double maxPressureN1;

    double SwitchoverN1(bool highStage) const { return highStage ? switchoverUpN1 : switchoverDownN1; }

    Regime RegimeAt(double n1, bool highStage) const {
        if (n1 < regulatedN1) return Regime::Unregulated;
        return n1 < SwitchoverN1(highStage) ? Regime::Regulated : Regime::LowStage;
    }

    double Psi(Regime regime, double n1, bool highStage) const {
        if (regime == Regime::Regulated) return kRegulatedPsi;
        // The line starts at 32 psi with the high stage valve open and at 25 with it closed. At
        // sea level, closed and at 48 percent N1, it has gone half of the way from 42 to 54
        // percent, which gives 33.5 psi.
        const CurvePoint switchover{SwitchoverN1(highStage), highStage ? kRegulatedPsi : kAfterSwitchoverPsi};
        const double psi = regime == Regime::LowStage
                               ? LineThrough(switchover, {maxPressureN1, kMaxPsi}, n1)
                               : LineThrough({idleN1, idlePsi}, {regulatedN1, kRegulatedPsi}, n1);
        return Clamp(psi, idlePsi, kMaxPsi);
    }
};

constexpr BleedSchedule kSchedules[] = {
    {0, 20.6, 18.0, 26.7, 47.0, 42.0, 54.0},     {5000, 23.0, 19.0, 29.0, 51.5, 45.5, 59.0},
    {10000, 29.2, 25.8, 32.1, 52.6, 47.2, 60.0}, {22000, 32.5, 19.9, 40.0, 63.5, 58.0, 71.3},
    {31000, 35.0, 15.5, 47.0, 73.0, 67.5, 79.5}, {37000, 38.0, 15.0, 52.8, 78.0, 73.0, 85.5},
    {41000, 44.0, 15.0, 58.0, 83.6, 77.0, 93.5},
};

} // namespace

double BleedDuctPressure(Side engine, double n1Percent, double altitudeFt) {
    // Stops at the last row but one, so that band + 1 exists; 25,000 ft gives the rows for 22,000
    // and 31,000.
    std::size_t band = 0;
    while (band + 2 < std::size(kSchedules) && altitudeFt >= kSchedules[band + 1].altitudeFt) ++band;

    const bool highStage = g_BleedLowN1Latch[engine];
    // Chosen from the lower row and used for both, so that the interpolation does not mix two
    // regimes.
    const Regime regime = kSchedules[band].RegimeAt(n1Percent, highStage);
    const auto at = [&](const BleedSchedule& schedule) {
        return CurvePoint{schedule.altitudeFt, schedule.Psi(regime, n1Percent, highStage)};
    };
    return LineThrough(at(kSchedules[band]), at(kSchedules[band + 1]), altitudeFt) + kGaugeOffsetPsi;
}
