#pragma once

#include <array>
#include <optional>

#include "common/interpolation.h"
#include "state/route/route_leg.h"

inline constexpr double kTropopauseFt = 36089;

// The air that a speed is flown in. What is not given is taken from the standard atmosphere at the altitude.
struct Air {
    double altitudeFt = 0;
    std::optional<double> temperatureC = std::nullopt;
    std::optional<double> pressure16thHpa = std::nullopt;
};

// Around the aircraft, as the simulator has it.
Air AmbientAir();

// Whether the conversions take the two for one air: the same altitude, and the same values given.
inline bool SameAir(const Air& a, const Air& b) {
    return a.altitudeFt == b.altitudeFt && a.temperatureC == b.temperatureC && a.pressure16thHpa == b.pressure16thHpa;
}

double IsaPressure(double altitudeFt); // hPa
// (1 - altitude / 145442) ^ 5.255876: below the tropopause, the standard pressure as a share of the sea level's.
double TroposphereDelta(double altitudeFt);
double IsaTemperature(double altitudeFt); // deg C
// The height in the standard atmosphere of a pressure in hPa. A pressure of nothing or less, which only a broken
// simulator reports, lies at the top of the formula's range.
double PressureAltitudeFt(double hpa);
double AltitudeForPressurePsi(double psi);

// By the textbook, in the standard atmosphere. The four conversions below follow the aircraft's calibration instead.
double CompressibleFlowMach(double casKt, double altitudeFt);

double CasToTas(double casKt, const Air& air);
double CasToMach(double casKt, const Air& air);
double TasToCas(double tasKt, const Air& air);
double MachToCas(double mach, const Air& air);
// casKt < MachToCas(mach, air), from a single conversion instead of a search.
bool IsSlowerThanMach(double casKt, double mach, const Air& air);

struct ConvertedSpeed {
    double tasKt;
    double machNumber;
};

// Converts any number of speeds in one air, as the four conversions above do: the air is placed in the aircraft's
// calibration once.
class SpeedConverter {
public:
    explicit SpeedConverter(const Air& air);
    // For an air that nothing else converts in: it is placed without a look among those placed last, and not kept.
    static SpeedConverter Afresh(const Air& air);

    double Tas(double casKt) const;
    double Mach(double casKt) const { return Tas(casKt) / m_air.soundKt; }
    // A speed placed among the tables' columns once, for conversions in any number of airs.
    struct PlacedSpeed {
        AxisPlace column;
    };
    static PlacedSpeed PlaceSpeed(double casKt);
    double Mach(const PlacedSpeed& speed) const;
    // Both, from one look into the tables: what CasToTas and CasToMach give.
    ConvertedSpeed TasAndMach(double casKt) const {
        const double tasKt = Tas(casKt);
        return {tasKt, tasKt / m_air.soundKt};
    }
    // The speed here and in the air of the same pressure at another temperature. Airs of one pressure stand at one
    // height in the tables, and one look into them serves both.
    std::array<ConvertedSpeed, 2> TasAndMachHereAndAt(double temperatureC, double casKt) const;
    // Not far beyond the tables in height or temperature, where the speeds stay in their order.
    bool InOrderlyAir() const;
    // About where the speed of that TAS, or of that Mach number, lies: by the tables' own columns, for a search to
    // start from.
    double RoughCasForTas(double tasKt) const;
    double RoughCasForMach(double mach) const { return RoughCasForTas(mach * m_air.soundKt); }

    // Where an air stands in the tables.
    struct PlacedAir {
        AxisPlace row;
        double isaC; // at the pressure's height
        double temperatureC;
        double towardsHotDay;
        double soundKt;
    };

private:
    explicit SpeedConverter(const PlacedAir& placed) : m_air(placed) {}

    PlacedAir m_air;
};

// With a converter for that air at hand.
bool IsSlowerThanMach(double casKt, double mach, const Air& air, const SpeedConverter& converter);

// ISA plus the deviation that the crew entered for the cruise or for the descent.
double ForecastTemperature(LegPhase phase, double altitudeFt);
