/*
 * Turns a load into the weight stations of the simulator and derives the cabin weight and the
 * centre of gravity from them. A table for each variant, built once on first use, says where the
 * crew, the holds and the seat zones lie. Each zone becomes one station whose place is averaged
 * from its occupied seats. Weights are in pounds and arms in feet, while the load itself is kept
 * in kilograms, so cargo is converted on the way.
 */
#include "Tool/loads/stations.h"

#include "common/text.h"

namespace rigwright {
namespace {

constexpr double kPilotLb = 150;
constexpr double kCabinCrewLb = 600;
constexpr double kPassengerLb = 200;
constexpr double kPilotOffsetFt = 1.5;
// Below the reference point, hence negative. Only the two holds are given a height; the other
// stations stay at 0.
constexpr double kHoldHeightFt = -4;
constexpr double kFirstMainDeckArmFt = 27;
constexpr double kMainDeckPitchFt = 8;

// Rows that are seated alike. The arm falls by the pitches from the first row and the first column on.
struct SeatBlock {
    // Rows count from 0 and the last one is included. The names given to zones are mere text and
    // select no rows.
    int firstRow;
    int lastRow;
    // Positive is to the right. The length of the list is also the number of columns that are
    // looked up in each row.
    std::vector<double> lateralByColumn;
    double arm;
    double rowPitch = 0;
    // For seats placed one behind another: four seats from arm 16 at a pitch of 1 lie at 16, 15,
    // 14 and 13.
    double columnPitch = 0;
};

// The seats that share a station.
struct CabinZone {
    const char* name;
    // Where the station is put while nobody sits in the zone, since there is then nothing to
    // average.
    double emptyArm;
    std::vector<SeatBlock> blocks;
    double emptyLateral = 0;
};

struct StationLayout {
    double flightDeckArm;
    double forwardHoldArm;
    double aftHoldArm;
    std::vector<CabinZone> zones;
};

// The order of the zones is the order in which their stations are written out. Rows and columns
// must agree with the seat map, because both find a seat through SeatPosition.
EnumArray<Variant, StationLayout> BuildLayouts() {
    const std::vector<double> four{1.55, 0.8, -0.8, -1.55};
    const std::vector<double> six{1.7, 1.2, 0.7, -0.7, -1.2, -1.7};
    const std::vector<double> shortRow{1.2, 0.7, -0.7, -1.2};
    const std::vector<double> businessFront{1.55, 0.8, 1.55, 0.8};
    const std::vector<double> businessSix{1.7, 1.2, 0.7, -1.2, -1.7, -2.2};
    const auto inLine = [](std::size_t seats, double lateral) { return std::vector<double>(seats, lateral); };

    const char* const first = "First Class";
    // Shared by the B900 and the B900ER, so a change here moves the first class of both.
    const CabinZone longBodyFirst{first, 40, {{0, 2, four, 42.25, 1.5}}};
    // This zone and the next two serve both the Bbj and the Bbj3, whose seat maps share the same
    // rooms.
    const CabinZone lounge{first, 38, {{0, 1, businessFront, 40.25, 1.5}}};
    const CabinZone divan{first, 17, {{2, 2, inLine(4, -2.2), 45, 0, 1}}};
    const CabinZone salon{first, -30, {{3, 3, inLine(4, 1.7), 16, 0, 1}, {4, 4, inLine(4, -1.2), 16, 0, 1}}};

    EnumArray<Variant, StationLayout> layouts{};
    layouts[Variant::B600] = {34,
                              16,
                              -25,
                              {{first, 19.5, {{0, 1, four, 21, 1.5}}},
                               {"Econ Class 3-9", 8, {{2, 7, six, 11.5, 1}, {8, 8, shortRow, 5.5}}},
                               {"Econ Class 10-19", -17, {{9, 18, six, -12, 1}}}}};
    layouts[Variant::B700] = {38,
                              15,
                              -20,
                              {{first, 23, {{0, 1, four, 24.5, 1.5}}},
                               {"Econ Class 3-10", 10, {{2, 8, six, 14, 1}, {9, 9, shortRow, 6}}},
                               {"Econ Class 11-22", -17, {{10, 21, six, -11, 1}}}}};
    // Without zones, this variant gets no passenger stations.
    layouts[Variant::B700C] = {39, 15, -25};
    layouts[Variant::B700ER] = {
        39,
        15,
        -25,
        {{"First Class 1-4", 15, {{0, 3, four, 18, 1.5}}}, {"First Class 5-10", -22, {{4, 9, four, -17.5, 1.5}}}}};
    layouts[Variant::B800] = {49,
                              20,
                              -24,
                              {{first, 32, {{0, 2, four, 33.5, 1.5}}},
                               {"Econ Class 4-13", 12, {{3, 11, six, 16, 1}, {12, 12, shortRow, 7}}},
                               {"Econ Class 14-28", -20, {{13, 27, six, -12.5, 1}}}}};
    layouts[Variant::B900] = {56,
                              25,
                              -29,
                              {longBodyFirst,
                               {"Econ Class 4-13", 18, {{3, 13, six, 23.5, 1}}},
                               {"Econ Class 14-28", -24, {{14, 30, six, -15.5, 1}}}}};
    layouts[Variant::B900ER] = {56,
                                25.5,
                                -28,
                                {longBodyFirst,
                                 {"Econ Class 4-13", 20, {{3, 13, six, 25, 1}}},
                                 {"Econ Class 14-28", -25, {{14, 30, six, -16, 1}}}}};
    layouts[Variant::Bbj] = {56, 15, -24.7, {lounge, divan, salon, {first, -30, {{5, 10, businessSix, -12, 1}}}}};
    // In the last zone every seat has the same arm and lateral place, so only the number of
    // passengers matters. It stays at -1 to the side when empty too.
    layouts[Variant::Bbj2] = {56,
                              18.3,
                              -30,
                              {{first, 35, {{0, 0, inLine(2, -2), 37.25, 0, 3}}},
                               {first, 20, {{1, 1, inLine(3, -2), 21.5, 0, 2}}},
                               {first, 10, {{2, 2, {0, -1, -2, -3}, 10}}},
                               {first, 0, {{3, 6, inLine(3, -1), 0}}, /*emptyLateral=*/-1}}};
    layouts[Variant::Bbj3] = {
        56,
        15,
        -25,
        {lounge, divan, salon, {first, -15, {{5, 6, businessSix, -7, 1}}}, {first, -30, {{7, 10, inLine(3, 0), -30}}}}};
    return layouts;
}

const StationLayout& LayoutOf(Variant variant) {
    static const EnumArray<Variant, StationLayout> layouts = BuildLayouts();
    return layouts[variant];
}

struct Mean {
    double sum = 0;
    int count = 0;

    void Add(double value) {
        sum += value;
        ++count;
    }
    // Zero for no values, so a side of the cabin without passengers adds nothing to the sum of the
    // two sides.
    double Value() const { return count > 0 ? sum / count : 0; }
};

// The two sides of the aisle are averaged apart and then added.
LoadStation ZoneStation(Variant variant, const CabinZone& zone, const VariantLoad& load) {
    Mean arm, right, left;
    for (const SeatBlock& block : zone.blocks) {
        for (int row = block.firstRow; row <= block.lastRow; ++row) {
            // Goes by the block and not by the seat map, so a place that is not drawn still weighs
            // if the load file has filled it.
            for (int column = 0; column < std::ssize(block.lateralByColumn); ++column) {
                if (!load.seats[SeatPosition(variant, row, column)]) continue;
                const double lateral = block.lateralByColumn[column];
                // In the first class of the B600, row 0 lies at 21 and row 1 at 21 - 1.5 = 19.5.
                // With both rows full, the station ends up at 20.25.
                arm.Add(block.arm - block.rowPitch * (row - block.firstRow) - block.columnPitch * column);
                (lateral > 0 ? right : left).Add(lateral);
            }
        }
    }
    // An empty zone still yields a station, so the number of stations and their order do not
    // depend on who is aboard.
    if (arm.count == 0) return {zone.name, 0, zone.emptyArm, zone.emptyLateral};
    // With one passenger at 1.55 and two at -0.8 and -1.55, the sides average 1.55 and -1.175, and
    // the station lies at 0.375.
    return {zone.name, kPassengerLb * arm.count, arm.Value(), right.Value() + left.Value()};
}

std::vector<LoadStation> OccupantStations(Variant variant, const VariantLoad& load) {
    const StationLayout& layout = LayoutOf(variant);
    // The pilot sits on the left, which is negative.
    std::vector<LoadStation> stations{{"Pilot", kPilotLb, layout.flightDeckArm, -kPilotOffsetFt},
                                      {"Co-Pilot", kPilotLb, layout.flightDeckArm, kPilotOffsetFt}};
    if (!IsFreighter(variant)) stations.push_back({"Crew", kCabinCrewLb, 0});
    for (const CabinZone& zone : layout.zones) stations.push_back(ZoneStation(variant, zone, load));
    return stations;
}

// Only the wing tanks of the B600 count as lying aft, by 5 feet; the other tanks are taken to lie
// at 0.
double TankArmFt(Variant variant, Store tank) {
    return variant == Variant::B600 && IsOneOf(tank, Store::FuelLeft, Store::FuelRight) ? -5 : 0;
}

} // namespace

std::vector<LoadStation> ComputeStations(Variant variant, const VariantLoad& load) {
    std::vector<LoadStation> stations = OccupantStations(variant, load);
    // The arms fall from 27 for the first position to 27 - 8 * 7 = -29 for the eighth.
    for (int position = 0; IsFreighter(variant) && position < kMainDeckPositions; ++position) {
        stations.push_back({Format("Cargo %d", position + 1), ToPounds(load.mainDeckCargo[position]),
                            kFirstMainDeckArmFt - kMainDeckPitchFt * position});
    }
    const StationLayout& layout = LayoutOf(variant);
    stations.push_back(
        {"Forward Baggage", ToPounds(load.kg[Store::CargoFwd]), layout.forwardHoldArm, 0, kHoldHeightFt});
    stations.push_back({"Aft Baggage", ToPounds(load.kg[Store::CargoAft]), layout.aftHoldArm, 0, kHoldHeightFt});
    return stations;
}

// Includes both pilots and, outside freighters, the cabin crew: with no passengers that is 150 +
// 150 + 600 = 900 pounds, returned in kilograms. Cargo is left out because only the occupants'
// stations are added up.
double CrewPassengerWeightKg(Variant variant, const VariantLoad& load) {
    double pounds = 0;
    for (const LoadStation& station : OccupantStations(variant, load)) pounds += station.weight;
    return ToKilograms(pounds);
}

// A rule of thumb rather than a true balance: the fuel counts in kilograms beside the stations' pounds, and the
// moment is divided by a constant, not by the weight.
double ComputeCgPercentMac(Variant variant, const VariantLoad& load) {
    constexpr double kDatumOffsetFt = 1.03;
    constexpr double kUnloadedCg = 0.24941;
    constexpr double kMacPerFt = 0.04418;
    constexpr double kReferenceWeight = 50000;

    double moment = 0;
    for (const LoadStation& station : ComputeStations(variant, load)) {
        // The offset is added to every arm, so a weight at arm 0 still has a moment.
        moment += station.weight * (station.longitudinal + kDatumOffsetFt);
    }
    for (Store tank : kTanks) moment += load.kg[tank] * (TankArmFt(variant, tank) + kDatumOffsetFt);
    // Weight ahead of the datum raises the moment and lowers the percentage, that is, moves the
    // centre of gravity forward. A moment of 0 gives 24.941 and one of 50000 gives 24.941 - 4.418
    // = 20.523.
    return 100 * (kUnloadedCg - kMacPerFt * moment / kReferenceWeight);
}

} // namespace rigwright
