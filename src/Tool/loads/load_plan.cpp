/*
 * Holds the fixed figures of the variants and the sums over a load that the planner, the load file
 * and the texts share. Capacities come partly from the table and partly from CapacityKg itself,
 * where 0 means that a tank is not fitted.
 */
#include "Tool/loads/load_plan.h"

namespace rigwright {
namespace {

// Rows follow the order of Variant. Where the two auxiliary capacities are left out, they default
// to 0. Seat rows times seats per row must not exceed kMaxSeats; 31 rows of 6 reach exactly 186.
constexpr EnumArray<Variant, LoadConstants> kLoadConstants{{
    {19, 6, 36378.72, 65318.4, 51483.6},                    // 600
    {22, 6, 37648.8, 69400.8, 54658.8},                     // 700
    {0, 0, 37648.8, 70081.2, 55203.12},                     // 700C
    {10, 4, 37784.88, 74844, 74844, 5445, 5445},            // 700ER
    {28, 6, 41413.68, 79334.64, 61689.6},                   // 800
    {31, 6, 42901.488, 79243.92, 63640.08},                 // 900
    {31, 6, 44677.332, 85367.52, 67722.48, 1580, 1580},     // 900ER
    {11, 6, 37648.8, 77792.4, 57153.6, 5445, 5445},         // BBJ
    {11, 6, 41413.68, 79243.92, 61689.6, 4650.4, 6200.6},   // BBJ2
    {11, 6, 42901.488, 85367.52, 67722.48, 4650.4, 6200.6}, // BBJ3
}};

} // namespace

const LoadConstants& ConstantsOf(Variant variant) { return kLoadConstants[variant]; }

// The position depends on the row width: row 2, column 3 is 15 with six seats per row but 11 with
// four.
int SeatPosition(Variant variant, int row, int column) { return row * ConstantsOf(variant).seatsPerRow + column; }

double CapacityKg(Variant variant, Store store) {
    switch (store) {
        case Store::CargoFwd: return 3538.08;
        case Store::CargoAft: return IsFreighter(variant) ? 6683 : 4853.52;
        case Store::FuelLeft:
        case Store::FuelRight: return 3915;
        case Store::FuelCenter: return 13066;
        case Store::FuelFwd: return ConstantsOf(variant).auxForwardCapacity;
        case Store::FuelAft: return ConstantsOf(variant).auxAftCapacity;
    }
    // Reached just by a value outside the enumeration, since the switch covers the named ones.
    return 0;
}

int CountPassengers(const VariantLoad& load) { return static_cast<int>(load.seats.count()); }

double MainDeckKg(const VariantLoad& load) {
    double total = 0;
    for (double kg : load.mainDeckCargo) total += kg;
    return total;
}

// Goes through kTanks because `kg` also holds the two cargo holds.
double FuelKg(const VariantLoad& load) {
    double total = 0;
    for (Store tank : kTanks) total += load.kg[tank];
    return total;
}

} // namespace rigwright
