#pragma once

#include <array>
#include <bitset>

#include "Tool/app/variants.h"

// Loads are in kilograms, station weights in pounds, arms in feet.
namespace rigwright {

constexpr double ToPounds(double kg) { return kg / 0.4536; }
constexpr double ToKilograms(double pounds) { return pounds * 0.4536; }

// The holds and tanks: all that is planned as a percentage. In the order of the load file.
enum class Store { CargoFwd, CargoAft, FuelLeft, FuelCenter, FuelRight, FuelFwd, FuelAft };
inline constexpr Store kHolds[] = {Store::CargoFwd, Store::CargoAft};
inline constexpr Store kTanks[] = {Store::FuelLeft, Store::FuelCenter, Store::FuelRight, Store::FuelFwd,
                                   Store::FuelAft};
constexpr bool IsHold(Store store) { return IsOneOf(store, Store::CargoFwd, Store::CargoAft); }

inline constexpr int kMaxSeats = 186;
inline constexpr int kMainDeckPositions = 8;
inline constexpr double kMainDeckCapacityKg = 4853.52; // of each position
constexpr bool IsFreighter(Variant variant) { return variant == Variant::B700C; }

struct VariantLoad {
    std::bitset<kMaxSeats> seats; // by SeatPosition
    std::array<double, kMainDeckPositions> mainDeckCargo{};
    EnumArray<Store, double> kg{};
    bool changed = false; // since the last Update
};

using LoadPlan = EnumArray<Variant, VariantLoad>;
inline LoadPlan g_LoadPlan;

struct LoadConstants {
    int seatRows;
    int seatsPerRow;
    double dryOperatingWeight;
    double maxGrossWeight;
    double maxZeroFuelWeight;
    double auxForwardCapacity = 0;
    double auxAftCapacity = 0;
};

const LoadConstants& ConstantsOf(Variant variant);
int SeatPosition(Variant variant, int row, int column);
// 0 for a tank that the variant does not have.
double CapacityKg(Variant variant, Store store);

// Also those in places that neither the seat map nor a station knows.
int CountPassengers(const VariantLoad& load);
double MainDeckKg(const VariantLoad& load);
double FuelKg(const VariantLoad& load);

} // namespace rigwright
