/*
 * Holds the constant performance figures of nine airframes, from buffet axes and landing speeds to
 * flap limits and engine constants. Tables and axes are built first in an unnamed namespace, then
 * each Airframe picks the ones it needs, so a change to a shared table reaches several variants.
 * Weights are in thousands of pounds for buffet and drag, tonnes for landing speeds and kilograms
 * for takeoff. The header has to be included here: its extern declarations give these constexpr
 * objects external linkage, without which other sources could not take their addresses.
 */
#include "variants/airframes.h"

namespace {

// The points are unevenly spaced, 1,000 ft from 34,000 to 35,000 but 1,400 from 37,400 to 38,800,
// so they are listed rather than given as EvenSteps. BuffetAxes only borrows the list through a
// span, so it has to stay at namespace scope and outlive every copy of the axes.
constexpr double kLowBuffetFt600[] = {20000, 22000, 24000, 26000, 28000, 30000, 32000,
                                      34000, 35000, 36200, 37400, 38800, 40200, 41000};
constexpr double kLowBuffetFt700[] = {20000, 22000, 24000, 26000, 28000, 30000, 32000,
                                      34000, 34800, 36000, 37200, 38600, 40000, 41000};
constexpr double kLowBuffetFt800[] = {20000, 22000, 24000, 26000, 28000, 30000, 32000,
                                      34000, 34800, 36000, 37300, 38600, 40300, 41000};
constexpr double kLowBuffetFt900[] = {20000, 22000, 24000, 26000, 28000, 30000, 32000, 33400,
                                      34000, 34500, 35800, 37000, 38400, 39800, 41000};

// This axis jumps from 26,000 ft straight to 34,200 and has 15 points against 14 on the low-speed
// axis of the same body. An index found on one axis therefore means nothing on the other.
constexpr double kHighBuffetFt600[] = {20000, 22000, 24000, 26000, 34200, 35000, 35400, 36200,
                                       36800, 37400, 38200, 38800, 39500, 40200, 41000};
constexpr double kHighBuffetFt700[] = {20000, 22000, 24000, 26000, 34000, 34800, 35200, 36000,
                                       36500, 37200, 37800, 38600, 39400, 40000, 41000};
constexpr double kHighBuffetFt800[] = {20000, 22000, 24000, 26000, 34200, 34800, 35400, 36000,
                                       36600, 37300, 38000, 38600, 39400, 40000, 41000};
// Here the count is 18 against 15. The span takes its length from the array, so a point can be
// added without a count to update, but a table laid out along this axis has to grow with it.
constexpr double kHighBuffetFt900[] = {20000, 22000, 24000, 26000, 32400, 33400, 33800, 34500, 35000,
                                       35800, 36200, 37000, 37800, 38400, 39200, 39800, 40600, 41000};

// The braces read as first, last and step: 80 to 180 by 10 makes 11 weights.
constexpr BuffetAxes kBuffet600{{80, 180, 10}, kLowBuffetFt600, kHighBuffetFt600};
constexpr BuffetAxes kBuffet700{{80, 180, 10}, kLowBuffetFt700, kHighBuffetFt700};
constexpr BuffetAxes kBuffet800{{80, 180, 10}, kLowBuffetFt800, kHighBuffetFt800};
// The heavier body needs one weight more, 190, which makes 12.
constexpr BuffetAxes kBuffet900{{80, 190, 10}, kLowBuffetFt900, kHighBuffetFt900};

// Rows are flaps 15, 30 and 40; columns follow the weight axis. 38 to 70 t by 4 makes nine
// weights, so 46 t is the third column and flaps 30 gives 117 kt. The arrays have room for ten,
// and the unused tenth is 0, so a reader must stop at the end of the axis.
constexpr VrefTable kVref600{{38, 70, 4},
                             {{{111, 117, 122, 128, 133, 138, 143, 147, 152},
                               {106, 112, 117, 122, 127, 132, 137, 141, 146},
                               {104, 110, 115, 120, 125, 130, 135, 139, 144}}}};

constexpr VrefTable kVref700{{40, 80, 5},
                             {{{114, 121, 127, 134, 140, 147, 152, 157, 162},
                               {110, 117, 123, 129, 135, 141, 146, 151, 156},
                               {107, 114, 120, 127, 133, 139, 144, 149, 154}}}};

// 40 to 85 t by 5 fills all ten columns.
constexpr VrefTable kVref800{{40, 85, 5},
                             {{{121, 128, 136, 143, 149, 156, 161, 167, 172, 177},
                               {115, 122, 129, 136, 142, 148, 153, 158, 163, 168},
                               {108, 115, 122, 128, 135, 141, 146, 151, 155, 160}}}};

constexpr VrefTable kVref900{{40, 85, 5},
                             {{{130, 135, 140, 149, 156, 163, 166, 172, 177, 178},
                               {121, 127, 132, 139, 147, 153, 155, 161, 167, 167},
                               {113, 118, 123, 130, 136, 142, 145, 151, 157, 156}}}};

// Up to 80 t these are the speeds of kVref700 from its 45 t column on, with 85 t added. The
// shifted axis matters: column 0 is 45 t here and 40 t there.
constexpr VrefTable kVrefBBJ{{45, 85, 5},
                             {{{121, 127, 134, 140, 147, 152, 157, 162, 167},
                               {117, 123, 129, 135, 141, 146, 151, 156, 161},
                               {114, 120, 127, 133, 139, 144, 149, 154, 159}}}};

// Equal to kVref800 but for flaps 40 at 85 t, 159 kt instead of 160, so the two cannot be merged.
constexpr VrefTable kVrefBBJ2{{40, 85, 5},
                              {{{121, 128, 136, 143, 149, 156, 161, 167, 172, 177},
                                {115, 122, 129, 136, 142, 148, 153, 158, 163, 168},
                                {108, 115, 122, 128, 135, 141, 146, 151, 155, 159}}}};

constexpr VrefTable kVrefBBJ3{{40, 85, 5},
                              {{{130, 137, 144, 151, 156, 161, 166, 171, 175, 178},
                                {121, 128, 134, 141, 146, 152, 156, 161, 165, 169},
                                {114, 121, 127, 133, 139, 145, 149, 154, 157, 160}}}};

// One speed per detent, from up to flaps 40. The last four lie 5 kt below the limits in the
// variant's profile: 185, 175, 160 and 155 there become 180, 170, 155 and 150 here. Change both
// together to keep that margin.
constexpr EnumArray<FlapDetent, double> kPlacards600{0, 245, 245, 245, 205, 180, 170, 155, 150};
constexpr EnumArray<FlapDetent, double> kPlacards700{0, 245, 245, 245, 205, 190, 165, 160, 151};
// Also serves the 900s and the three business jets, whose profiles keep the default limits of 200,
// 190, 175 and 162 kt.
constexpr EnumArray<FlapDetent, double> kPlacards800{0, 245, 245, 245, 205, 195, 185, 170, 157};

// At 10,000 lbf this gives 3,620 lb/h, where the default of 0.5 gives 5,000.
constexpr double kExtendedRangeFuelFlow = 0.362;

// The BBJ2 shares this figure with the 800, and the BBJ3 shares the next with the 900s. The short
// bodies keep the header's default.
constexpr double k800ReverseAxis = 5242.56;
constexpr double k900ReverseAxis = 5406.39;

} // namespace

// Initialisers have to follow the order of the fields in the struct. Fields left out, here the
// fuel flow and the reverse axis, take the header's defaults. With this trim mapping, 36 t reads
// the shared table at 40 and 70 t at 80.
constexpr Airframe kAirframe600{
    .buffet = kBuffet600,
    .dragWeightsKlb = {81, 141, 5},
    .parasiteDragScale = 0.92,
    .vref = kVref600,
    .takeoffWeightsKg = {40000, 72000, 4000},
    .takeoffTrimWeightMapping = {.span = 40, .base = 40},
    .flapPlacardSpeeds = kPlacards600,
};

constexpr Airframe kAirframe700{
    .buffet = kBuffet700,
    .dragWeightsKlb = {83, 153, 5},
    .parasiteDragScale = 0.94,
    .vref = kVref700,
    .takeoffWeightsKg = {40000, 72000, 4000},
    .takeoffTrimWeightMapping = {.span = 40, .base = 40},
    .flapPlacardSpeeds = kPlacards700,
};

// Differs from the 700 in the drag weights, which reach 162 instead of 153, and in the fuel flow.
constexpr Airframe kAirframe700ER{
    .buffet = kBuffet700,
    .dragWeightsKlb = {84, 162, 6},
    .parasiteDragScale = 0.94,
    .vref = kVref700,
    .takeoffWeightsKg = {40000, 72000, 4000},
    .takeoffTrimWeightMapping = {.span = 40, .base = 40},
    .flapPlacardSpeeds = kPlacards700,
    .thrustSpecificFuelFlow = kExtendedRangeFuelFlow,
};

// The wider span makes 70 t read the trim table at 85 instead of 80, while 36 t still reads it at
// 40.
constexpr Airframe kAirframe800{
    .buffet = kBuffet800,
    .dragWeightsKlb = {92, 170, 6},
    .parasiteDragScale = 0.97,
    .vref = kVref800,
    .takeoffWeightsKg = {40000, 90000, 5000},
    .takeoffTrimWeightMapping = {.span = 45, .base = 40},
    .flapPlacardSpeeds = kPlacards800,
    .fullReverseAxis = k800ReverseAxis,
};

constexpr Airframe kAirframe900{
    .buffet = kBuffet900,
    .dragWeightsKlb = {94, 172, 6},
    .parasiteDragScale = 1,
    .vref = kVref900,
    .takeoffWeightsKg = {45000, 90000, 5000},
    .takeoffTrimWeightMapping = {.span = 45, .base = 40},
    .flapPlacardSpeeds = kPlacards800,
    .fullReverseAxis = k900ReverseAxis,
};

constexpr Airframe kAirframe900ER{
    .buffet = kBuffet900,
    .dragWeightsKlb = {99, 183, 7},
    .parasiteDragScale = 1,
    .vref = kVref900,
    .takeoffWeightsKg = {45000, 90000, 5000},
    .takeoffTrimWeightMapping = {.span = 45, .base = 40},
    .flapPlacardSpeeds = kPlacards800,
    .thrustSpecificFuelFlow = kExtendedRangeFuelFlow,
    .fullReverseAxis = k900ReverseAxis,
};

// A mix: buffet axes and drag scale of the 700, flap speeds of the 800 and landing speeds of its
// own. The trim base of 45 puts 36 t five higher than on the other airframes, and 70 t at 85, as
// on the long bodies.
constexpr Airframe kAirframeBBJ{
    .buffet = kBuffet700,
    .dragWeightsKlb = {84, 154, 5},
    .parasiteDragScale = 0.94,
    .vref = kVrefBBJ,
    .takeoffWeightsKg = {40000, 80000, 4000},
    .takeoffTrimWeightMapping = {.span = 40, .base = 45},
    .flapPlacardSpeeds = kPlacards800,
};

constexpr Airframe kAirframeBBJ2{
    .buffet = kBuffet800,
    .dragWeightsKlb = {92, 170, 6},
    .parasiteDragScale = 0.97,
    .vref = kVrefBBJ2,
    .takeoffWeightsKg = {40000, 90000, 5000},
    .takeoffTrimWeightMapping = {.span = 45, .base = 40},
    .flapPlacardSpeeds = kPlacards800,
    .fullReverseAxis = k800ReverseAxis,
};

// Shares buffet, flap speeds and reverse axis with the 900, but its takeoff weights start at
// 40,000 kg instead of 45,000.
constexpr Airframe kAirframeBBJ3{
    .buffet = kBuffet900,
    .dragWeightsKlb = {95, 186, 7},
    .parasiteDragScale = 1,
    .vref = kVrefBBJ3,
    .takeoffWeightsKg = {40000, 90000, 5000},
    .takeoffTrimWeightMapping = {.span = 45, .base = 40},
    .flapPlacardSpeeds = kPlacards800,
    .fullReverseAxis = k900ReverseAxis,
};
