/*
 * Replaces the contents of a variant's load in memory with an empty, full or random payload. Seats
 * come from the seat map, main deck cargo is set for freighters, and both holds are filled last
 * through one helper. The random loader takes its numbers from the caller's generator, so the
 * order and number of draws decide the result for a seed.
 */
#include "Tool/loads/payloads.h"

#include <algorithm>

#include "Tool/loads/seat_map.h"

namespace rigwright {
namespace {

void FillHolds(Variant variant, VariantLoad& load, double level) {
    for (Store hold : kHolds) load.kg[hold] = level * CapacityKg(variant, hold);
}

// Runs from 0 to 0.999 in steps of a thousandth, so a random hold is never quite full. A draw of
// 12345 leaves 345 and gives 0.345.
double RandomLevel(RandomDraws& draws) {
    constexpr int kSteps = 1000;
    return static_cast<double>(draws.Below(kSteps)) / kSteps;
}

// Never a full cabin, so there is always a free seat.
void BoardAirliner(Variant variant, VariantLoad& load, RandomDraws& draws) {
    const SeatMapLayout& seats = SeatMapOf(variant);
    load.seats.reset();
    for (int waiting = draws.Below(static_cast<int>(seats.size())); waiting > 0; --waiting) {
        const int row = draws.Below(ConstantsOf(variant).seatRows);
        // The row drawn must have seats on the map, since a count of zero would make Below divide
        // by zero.
        const int seat = draws.Below(static_cast<int>(std::ranges::count(seats, row, &MapSeat::row)));
        PlaceRandomPassenger(variant, load, row, seat);
    }
}

} // namespace

void PlaceRandomPassenger(Variant variant, VariantLoad& load, int row, int seat) {
    const SeatMapLayout& seats = SeatMapOf(variant);
    // Counts on the seats of a row standing together in the map. On the B600, row 2 begins after
    // two rows of four, so its seat 3 has index 8 + 3 = 11.
    std::size_t index = std::ranges::find(seats, row, &MapSeat::row) - seats.begin() + seat;
    while (load.seats[seats[index].position]) index = (index + 1) % seats.size();
    load.seats.set(seats[index].position);
}

void LoadEmpty(Variant variant, VariantLoad& load) {
    load.seats.reset();
    load.mainDeckCargo.fill(0);
    FillHolds(variant, load, 0);
}

void LoadFull(Variant variant, VariantLoad& load) {
    for (const MapSeat& seat : SeatMapOf(variant)) load.seats.set(seat.position);
    if (IsFreighter(variant)) load.mainDeckCargo.fill(kMainDeckCapacityKg);
    FillHolds(variant, load, 1);
}

void LoadRandom(Variant variant, VariantLoad& load, RandomDraws& draws) {
    if (IsFreighter(variant)) {
        // The value is dropped, but without this draw the same seed would give the deck and the
        // holds other levels.
        draws.Next(); // an airliner's number of passengers
        load.mainDeckCargo.fill(RandomLevel(draws) * kMainDeckCapacityKg);
    } else if (IsBusinessJet(variant)) {
        for (const MapSeat& seat : SeatMapOf(variant)) load.seats[seat.position] = draws.Below(2) == 1;
    } else {
        BoardAirliner(variant, load, draws);
    }
    FillHolds(variant, load, RandomLevel(draws));
}

} // namespace rigwright
