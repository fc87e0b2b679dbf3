/*
 * Turns compact tables into one list of seats for each variant, with the marker to draw and the
 * area that answers a click, and works out the bars of the cargo compartments. Airliners are
 * expanded from runs of equal rows, business jets are listed seat by seat, and both go through the
 * same step that numbers the columns. The lists are built together on the first request and then
 * shared by reference. Markers and bars are in pixels of their picture, while click ranges refer
 * to the whole window.
 */
#include "Tool/loads/seat_map.h"

#include <algorithm>
#include <span>

#include "common/numeric.h"

namespace rigwright {
namespace {

using enum Facing;

constexpr int kMarkerWidth = 20;
constexpr int kMarkerHeight = 17;
// Used for seats that face BottomTail; the other facings, TopTail and TopNose among them, keep the
// normal height.
constexpr int kAngledMarkerHeight = 22;

// A row of an airliner, from the top of the picture down.
struct SeatAcross {
    // Measured from the top of the cabin picture, unlike clickY, which is measured from the top of
    // the window.
    int markerY;
    ClickRange clickY;
};
using RowPattern = std::span<const SeatAcross>;

// The picture starts 120 pixels down the window, so the first marker covers 120 + 27 = 147 to 164
// there, inside its click range of 144 to 165. The wide step between the second and third seats is
// the aisle.
constexpr SeatAcross kFirst600[] = {{27, {144, 165}}, {51, {166, 188}}, {101, {218, 240}}, {125, {240, 261}}};
constexpr SeatAcross kFirst700[] = {{27, {143, 164}}, {51, {165, 187}}, {101, {220, 241}}, {125, {242, 264}}};
constexpr SeatAcross kShortBodyExit[] = {{38, {154, 173}}, {56, {174, 193}}, {96, {214, 233}}, {114, {234, 251}}};
constexpr SeatAcross kShortBodyEconomy[] = {{23, {140, 158}}, {41, {159, 177}},  {59, {178, 195}},
                                            {94, {211, 230}}, {112, {231, 247}}, {130, {248, 265}}};
constexpr SeatAcross kFirst700Er[] = {{20, {135, 158}}, {42, {159, 180}}, {111, {227, 250}}, {133, {251, 272}}};
constexpr SeatAcross kFront800[] = {{23, {138, 162}}, {47, {163, 186}}, {107, {221, 246}}, {131, {247, 272}}};
constexpr SeatAcross kFirst800[] = {{20, {72, 158}}, {44, {159, 183}}, {110, {225, 250}}, {134, {251, 274}}};
constexpr SeatAcross kEconomy800[] = {{17, {135, 153}},  {35, {154, 171}},  {53, {172, 190}},
                                      {101, {218, 236}}, {119, {237, 254}}, {137, {255, 275}}};
constexpr SeatAcross kFront900[] = {{22, {138, 162}}, {47, {163, 186}}, {107, {221, 246}}, {132, {247, 272}}};
constexpr SeatAcross kFirst900[] = {{19, {72, 158}}, {44, {159, 183}}, {109, {225, 250}}, {134, {251, 274}}};
constexpr SeatAcross kEconomy900[] = {{16, {135, 153}},  {34, {154, 171}},  {52, {172, 190}},
                                      {102, {218, 236}}, {120, {237, 254}}, {138, {255, 275}}};
constexpr SeatAcross kFront900Er[] = {{22, {134, 162}}, {48, {163, 192}}, {105, {218, 244}}, {132, {245, 272}}};
constexpr SeatAcross kFirst900Er[] = {{20, {132, 160}}, {46, {161, 190}}, {107, {218, 247}}, {134, {248, 275}}};
constexpr SeatAcross kEconomy900Er[] = {{16, {135, 153}},  {34, {154, 170}},  {52, {171, 190}},
                                        {102, {220, 238}}, {120, {239, 257}}, {138, {258, 275}}};

// Beside an exit or a galley, a row lacks some of its seats.
constexpr RowPattern PartOf(RowPattern row, std::size_t first, std::size_t count) { return row.subspan(first, count); }

// Rows of one pattern at an even pitch. The places are those of the first.
struct RowRun {
    int rows;
    RowPattern pattern;
    // Positions and pitches may be fractions. Each row is worked out from the start of its run, so
    // rounding does not add up from row to row.
    double markerX;
    ClickRange clickX;
    // The marker moves in pixels and the click range in click units, so the two pitches differ for
    // the same distance. Zero suits a run of a single row.
    double markerPitch = 0;
    double clickPitch = 0;
};

// Row numbers follow from the order and lengths of the runs, here 2 + 6 + 1 + 10 = 19 rows,
// numbered 0 to 18. The seat blocks in stations.cpp use the same numbers, and a row outside every
// block would be drawn but weigh nothing. To compare the scales: marker 114 lies 128 pixels into
// the window, which is 128 * 807 / 922 = 112 click units, inside 110 to 133.
constexpr RowRun kRows600[] = {
    {2, kFirst600, 114, {110, 133}, 38, 32},
    {6, kShortBodyEconomy, 199, {186, 205}, 33, 29},
    {1, kShortBodyExit, 398, {359, 380}},
    {10, kShortBodyEconomy, 435, {392, 412}, 33, 29},
};

constexpr RowRun kRows700[] = {
    {2, kFirst700, 64, {67, 90}, 37, 33},
    {7, kShortBodyEconomy, 147.5, {139, 159}, 33.25, 29},
    {1, kShortBodyExit, 380, {343, 363}},
    {12, kShortBodyEconomy, 414.5, {374, 394}, 33.25, 29},
};

constexpr RowRun kRows700Er[] = {
    {4, kFirst700Er, 165, {156, 180}, 63, 55},
    {5, kFirst700Er, 438, {396, 419}, 63, 55},
    {1, PartOf(kFirst700Er, 2, 2), 753, {670, 695}},
};

// The fourth run is row 12, after 1 + 2 + 9 rows. It lacks the outermost seat on either side, and
// stations.cpp gives it a block of its own with four columns.
constexpr RowRun kRows800[] = {
    {1, kFront800, 15, {25, 49}},
    {2, kFirst800, 52, {58, 82}, 38, 32},
    {9, kEconomy800, 130, {126, 146}, 30, 26.375},
    {1, PartOf(kEconomy800, 1, 4), 401, {363, 382}},
    {14, kEconomy800, 431, {389, 410}, 30, 26.375},
    {1, kEconomy800, 851, {758.25, 775}},
};

// The last row, number 30, has only the three seats below the aisle.
constexpr RowRun kRows900[] = {
    {1, kFront900, 6, {18, 40}},
    {2, kFirst900, 38, {46, 70}, 34, 28},
    {10, kEconomy900, 111.5, {109, 130}, 27.5, 24},
    {1, kEconomy900, 391.5, {355, 375}},
    {16, kEconomy900, 420, {382, 401}, 27.5, 24},
    {1, PartOf(kEconomy900, 3, 3), 860, {765, 784}},
};

// Three rows are short: row 22 lacks the uppermost seat, row 23 the outermost on both sides, and
// row 30 has only the three above the aisle.
constexpr RowRun kRows900Er[] = {
    {1, kFront900Er, 6, {18, 40}},
    {2, kFirst900Er, 38, {46, 67}, 34, 29},
    {10, kEconomy900Er, 111.5, {110, 130}, 27.5, 24},
    {9, kEconomy900Er, 393.5, {357, 377}, 27.5, 24},
    {1, PartOf(kEconomy900Er, 1, 5), 643, {576, 594}},
    {1, PartOf(kEconomy900Er, 1, 4), 671.5, {600, 620}},
    {5, kEconomy900Er, 700, {625, 646}, 27.5, 24},
    {1, kEconomy900Er, 837.5, {745, 765}},
    {1, PartOf(kEconomy900Er, 0, 3), 864, {769, 789}},
};

// A business jet is furnished seat by seat; a row is a group of seats that belong together.
struct RoomSeat {
    // The same number the seat blocks in stations.cpp go by. Tables that are joined for one
    // variant must not both use a number, or their seats would be counted as one row.
    int row;
    Facing facing;
    int markerX, markerY;
    ClickRange clickX, clickY;
};

// The BBJ and the BBJ3 share these rooms.
constexpr RoomSeat kCommonRooms[] = {
    {0, BottomTail, 6, 25, {15, 37}, {144, 163}}, {0, BottomTail, 13, 43, {22, 45}, {164, 185}},
    {1, Tail, 72, 25, {67, 95}, {141, 164}},      {1, Tail, 72, 50, {67, 95}, {165, 188}},
    {1, Nose, 132, 25, {126, 179}, {141, 164}},   {1, Nose, 132, 50, {126, 179}, {165, 188}},
    {2, Top, 45, 118, {42, 74}, {233, 266}},      {2, Top, 75, 118, {75, 99}, {233, 266}},
    {2, Top, 104, 118, {100, 124}, {233, 266}},   {2, Top, 133, 118, {125, 157}, {233, 266}},
    {3, Bottom, 329, 25, {289, 323}, {132, 163}}, {3, Bottom, 359, 25, {324, 346}, {132, 163}},
    {3, Bottom, 388, 25, {347, 371}, {132, 163}}, {3, Bottom, 417, 25, {372, 407}, {132, 163}},
    {5, Tail, 544, 23, {484, 506}, {136, 163}},   {5, Tail, 544, 49, {484, 506}, {164, 189}},
    {5, Tail, 544, 105, {484, 506}, {218, 244}},  {5, Tail, 544, 131, {484, 506}, {245, 271}},
    {6, Nose, 606, 23, {543, 565}, {136, 163}},   {6, Nose, 606, 49, {543, 565}, {164, 189}},
    {6, Nose, 606, 105, {543, 565}, {218, 244}},  {6, Nose, 606, 131, {543, 565}, {245, 271}},
};

// Fills the gap that the common rooms leave at row 4 and goes on from row 7.
constexpr RoomSeat kBbjRooms[] = {
    {4, Tail, 306, 62, {270, 300}, {174, 206}},     {4, TopTail, 340, 115, {300, 335}, {230, 264}},
    {4, TopNose, 406, 115, {359, 396}, {230, 264}}, {4, Nose, 438, 62, {392, 424}, {174, 206}},
    {7, Nose, 704, 17, {626, 655}, {135, 157}},     {7, Nose, 704, 42, {626, 655}, {158, 180}},
    {7, Nose, 704, 66, {626, 655}, {181, 204}},     {7, Nose, 704, 113, {626, 655}, {228, 251}},
    {7, Nose, 704, 137, {626, 655}, {252, 273}},    {8, Nose, 756, 17, {668, 697}, {135, 157}},
    {8, Nose, 756, 42, {668, 697}, {158, 180}},     {8, Nose, 756, 66, {668, 697}, {181, 204}},
    {8, Nose, 756, 113, {668, 697}, {228, 251}},    {8, Nose, 756, 137, {668, 697}, {252, 273}},
    {9, Nose, 808, 17, {710, 739}, {135, 157}},     {9, Nose, 808, 42, {710, 739}, {158, 180}},
    {9, Nose, 808, 66, {710, 739}, {181, 204}},     {9, Nose, 808, 113, {710, 739}, {228, 251}},
    {9, Nose, 808, 137, {710, 739}, {252, 273}},    {10, Nose, 860, 113, {764, 792}, {228, 251}},
    {10, Nose, 860, 137, {764, 792}, {252, 273}},
};

// Complete in itself, without the common rooms. Rows 3 to 6 form one group that faces inwards:
// three seats along the top, three along the bottom and one at each end.
constexpr RoomSeat kBbj2Rooms[] = {
    {0, Top, 91, 120, {83, 117}, {238, 268}},     {0, Top, 148, 120, {133, 167}, {238, 268}},
    {1, Top, 200, 125, {178, 207}, {248, 268}},   {1, Top, 228, 125, {208, 232}, {248, 268}},
    {1, Top, 256, 125, {233, 257}, {248, 268}},   {2, Nose, 280, 82, {256, 281}, {192, 221}},
    {2, Nose, 280, 106, {256, 281}, {222, 246}},  {3, Bottom, 363, 60, {325, 351}, {173, 198}},
    {3, Bottom, 395, 60, {352, 380}, {173, 198}}, {3, Bottom, 427, 60, {381, 406}, {173, 198}},
    {4, Tail, 330, 94, {295, 320}, {208, 234}},   {5, Top, 363, 130, {325, 351}, {249, 271}},
    {5, Top, 395, 130, {352, 380}, {249, 271}},   {5, Top, 427, 130, {381, 406}, {249, 271}},
    {6, Nose, 459, 94, {414, 437}, {208, 234}},
};

// Adds row 4 and rows 7 to 10. The latter face one another, with three seats on each long side and
// one at each end.
constexpr RoomSeat kBbj3Rooms[] = {
    {4, Tail, 308, 59, {270, 300}, {174, 206}},   {4, Nose, 436, 59, {392, 424}, {174, 206}},
    {7, Bottom, 742, 30, {656, 684}, {143, 168}}, {7, Bottom, 774, 30, {685, 712}, {143, 168}},
    {7, Bottom, 806, 30, {713, 740}, {143, 168}}, {8, Tail, 710, 79, {627, 653}, {193, 220}},
    {9, Top, 742, 126, {656, 684}, {243, 267}},   {9, Top, 774, 126, {685, 712}, {243, 267}},
    {9, Top, 806, 126, {713, 740}, {243, 267}},   {10, Nose, 839, 79, {746, 770}, {193, 220}},
};

// Adds the next seat of a row.
void AddSeat(SeatMapLayout& layout, Variant variant, const RoomSeat& seat) {
    // The column is the number of seats the row already has, so the order within a table decides
    // which position in the load a seat gets. A shortened row counts from 0 as well: its first
    // remaining seat is column 0, whatever its place in the full pattern.
    const int column = static_cast<int>(std::ranges::count(layout, seat.row, &MapSeat::row));
    const int height = seat.facing == BottomTail ? kAngledMarkerHeight : kMarkerHeight;
    layout.push_back({seat.row,
                      SeatPosition(variant, seat.row, column),
                      seat.facing,
                      {seat.markerX, seat.markerY, kMarkerWidth, height},
                      seat.clickX,
                      seat.clickY});
}

// An empty list of runs gives an empty map, as for the B700C.
SeatMapLayout AirlinerLayout(Variant variant, std::span<const RowRun> runs) {
    SeatMapLayout layout;
    int row = 0;
    for (const RowRun& run : runs) {
        // The step starts again with each run, while the row number goes on through all of them.
        for (int step = 0; step < run.rows; ++step, ++row) {
            // In the second run of the B600, step 2 puts the marker at 199 + 33 * 2 = 265 and the
            // click range at 186 + 58 = 244 to 205 + 58 = 263.
            const int markerX = ToInt(run.markerX + run.markerPitch * step);
            const ClickRange clickX{run.clickX.low + run.clickPitch * step, run.clickX.high + run.clickPitch * step};
            for (const SeatAcross& seat : run.pattern) {
                AddSeat(layout, variant, {row, Nose, markerX, seat.markerY, clickX, seat.clickY});
            }
        }
    }
    return layout;
}

SeatMapLayout BusinessJetLayout(Variant variant, std::initializer_list<std::span<const RoomSeat>> tables) {
    SeatMapLayout layout;
    for (std::span<const RoomSeat> seats : tables) {
        for (const RoomSeat& seat : seats) AddSeat(layout, variant, seat);
    }
    // The common rooms bring rows 5 and 6 before the second table brings row 4, so the joined list
    // is out of order until now. Columns were numbered before the sort and are not changed by it.
    std::ranges::sort(layout, {}, &MapSeat::position);
    return layout;
}

// The base line stays put and the top edge moves, because y is the upper edge of a box. With a
// base of 64 and a full height of 34, half a load is 17 high and starts at 47, and one and a half
// loads are 51 high and start at 13. The capacity must not be zero.
Box Bar(int left, int width, int baseY, int fullHeight, double kg, double capacityKg) {
    const int height = ToInt(fullHeight * kg / capacityKg);
    return {left, baseY - height, width, height};
}

} // namespace

const SeatMapLayout& SeatMapOf(Variant variant) {
    // Entries are matched to variants by their place in the list, so they must stand in the order
    // of the enumerators.
    static const EnumArray<Variant, SeatMapLayout> layouts{{
        AirlinerLayout(Variant::B600, kRows600),
        AirlinerLayout(Variant::B700, kRows700),
        AirlinerLayout(Variant::B700C, {}),
        AirlinerLayout(Variant::B700ER, kRows700Er),
        AirlinerLayout(Variant::B800, kRows800),
        AirlinerLayout(Variant::B900, kRows900),
        AirlinerLayout(Variant::B900ER, kRows900Er),
        BusinessJetLayout(Variant::Bbj, {kCommonRooms, kBbjRooms}),
        BusinessJetLayout(Variant::Bbj2, {kBbj2Rooms}),
        BusinessJetLayout(Variant::Bbj3, {kCommonRooms, kBbj3Rooms}),
    }};
    return layouts[variant];
}

// In click units across the window. Any store other than the forward hold gets the range of the
// aft one.
ClickRange HoldClickX(Store hold) { return hold == Store::CargoFwd ? ClickRange{47, 156} : ClickRange{354, 450}; }

// Position 0 answers from 68 to 156 and position 7 from 684 to 772. Neighbours share their border,
// so a click at exactly 156 lies in both 0 and 1.
ClickRange MainDeckClickX(int position) {
    constexpr double kLeft = 68;
    constexpr double kWidth = 88;
    return {kLeft + kWidth * position, kLeft + kWidth * (position + 1)};
}

// The kilograms are measured against the capacity of this hold in this variant, so equal weights
// can give bars of different heights.
Box HoldBar(Variant variant, Store hold, double kg) {
    constexpr int kBaseY = 64;
    constexpr int kFullHeight = 34;
    const bool forward = hold == Store::CargoFwd;
    const int aftLeft = variant == Variant::B600 ? 375 : 374;
    return Bar(forward ? 24 : aftLeft, forward ? 120 : 107, kBaseY, kFullHeight, kg, CapacityKg(variant, hold));
}

Box MainDeckBar(int position, double kg) {
    // Listed one by one because the compartments are 100 or 101 pixels apart in the picture. The
    // position must be from 0 to 7, as nothing checks it here.
    constexpr int kLefts[kMainDeckPositions] = {66, 166, 266, 367, 468, 568, 669, 769};
    constexpr int kWidth = 98;
    constexpr int kBaseY = 151;
    constexpr int kFullHeight = 136;
    return Bar(kLefts[position], kWidth, kBaseY, kFullHeight, kg, kMainDeckCapacityKg);
}

} // namespace rigwright
