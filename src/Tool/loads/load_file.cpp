/*
 * Converts one variant's load between a VariantLoad and the variant's section of the file, which
 * is named by ModelName. Reading and writing walk the same keys in the same order: seat rows, then
 * the freighter's main deck, then the holds and fitted tanks. A key or format changed in one
 * direction must be changed in the other too.
 */
#include "Tool/loads/load_file.h"

#include "common/text.h"

namespace rigwright {
namespace {

// Taken by position, so the order must stay that of Store.
constexpr EnumArray<Store, const char*> kStoreKeys{
    {"CargoFWD", "CargoAFT", "FuelLeft", "FuelCenter", "FuelRight", "FuelFWD", "FuelAFT"}};

std::string RowKey(int row) { return Format("Seat%d", row); }
std::string MainDeckKey(int position) { return Format("Cargo%d", position + 1); }

// A row is read as a number whose last digit is its last seat, so leading zeros may be left out.
void TakeRow(VariantLoad& load, Variant variant, int row, int digits) {
    // Works from the last column to the first, peeling off the lowest digit. With six seats per
    // row, 1011 fills columns 2, 4 and 5; columns 0, 1 and 3 stay free. A digit other than 0
    // counts as taken.
    for (int column = ConstantsOf(variant).seatsPerRow - 1; column >= 0; --column, digits /= 10) {
        load.seats[SeatPosition(variant, row, column)] = digits % 10 != 0;
    }
}

// Writes the leading zeros out, one digit per seat with column 0 first, as TakeRow expects them.
std::string RowDigits(const VariantLoad& load, Variant variant, int row) {
    std::string digits;
    for (int column = 0; column < ConstantsOf(variant).seatsPerRow; ++column) {
        digits += load.seats[SeatPosition(variant, row, column)] ? '1' : '0';
    }
    return digits;
}

} // namespace

VariantLoad ReadLoadSection(const IniFile& file, Variant variant) {
    const auto get = [&](std::string_view key) { return file.GetInt(ModelName(variant), key, 0); };
    VariantLoad load;
    for (int row = 0; row < ConstantsOf(variant).seatRows; ++row) TakeRow(load, variant, row, get(RowKey(row)));
    // The freighter has no seat rows, so the loop above does nothing for it and this one fills its
    // load instead.
    for (int position = 0; IsFreighter(variant) && position < kMainDeckPositions; ++position) {
        load.mainDeckCargo[position] = get(MainDeckKey(position));
    }
    for (Store store : kValuesOf<Store>) {
        // A tank that the variant lacks keeps the 0 it was initialised with, whatever the file
        // says.
        if (CapacityKg(variant, store) > 0) load.kg[store] = get(kStoreKeys[store]);
    }
    return load;
}

// Rounds weights to whole kilograms because they are read back as integers. The load's `changed`
// flag is left as it is.
void WriteLoadSection(IniFile& file, Variant variant, const VariantLoad& load) {
    const auto set = [&](std::string_view key, std::string_view value) { file.Set(ModelName(variant), key, value); };
    for (int row = 0; row < ConstantsOf(variant).seatRows; ++row) set(RowKey(row), RowDigits(load, variant, row));
    for (int position = 0; IsFreighter(variant) && position < kMainDeckPositions; ++position) {
        set(MainDeckKey(position), Format("%.0f", load.mainDeckCargo[position]));
    }
    for (Store store : kValuesOf<Store>) {
        if (CapacityKg(variant, store) > 0) set(kStoreKeys[store], Format("%.0f", load.kg[store]));
    }
    set("LoadFuel", "1");
}

} // namespace rigwright
