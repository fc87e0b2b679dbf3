/*
 * Works out V1, Vr, V2, takeoff trim and Vref by interpolating in tables. The takeoff speed tables
 * are filled from model functions for an airframe, while the runway, derate, trim and short-field
 * figures are constants that the variants share. A takeoff speed starts from a dry or wet base and
 * then collects increments, each read on its own axes. Trim and Vref begin with the airframe's own
 * weight mapping or weight axis, and read the shared figures through it.
 */
#include "airframe/field_tables.h"

#include <algorithm>

#include "airframe/synthetic/airframe_models.h"
#include "airframe/variant_tables.h"

namespace {

// Also the rows of each block in kDerateIncrementKt: a setting added here without a row there
// would read zeros from the derate table.
constexpr double kTakeoffFlaps[] = {1, 5, 10, 15, 25};
constexpr double kTakeoffTemperaturesC[] = {-60, 20, 30, 40, 50, 60, 70};
constexpr EvenSteps kTakeoffAltitudesFt{-2000, 10000, 2000};

// The figures for one takeoff speed. Dry and wet runways have separate bases but share the
// thin-air increment.
struct SpeedTables {
    Grid dry; // by flaps and weight
    Grid wet;
    Grid thinAirIncrement; // by temperature and altitude
};

SpeedTables FillSpeedTables(const Airframe& airframe, VSpeed speed) {
    const auto base = [&](bool wet) {
        return Grid(kTakeoffFlaps, airframe.takeoffWeightsKg.ToAxis(),
                    [&](double flaps, double kg) { return ModelTakeoffSpeedKt(airframe, speed, wet, flaps, kg); });
    };
    return {base(false), base(true),
            Grid(kTakeoffTemperaturesC, kTakeoffAltitudesFt.ToAxis(),
                 [speed](double oatC, double ft) { return ModelThinAirIncrementKt(speed, oatC, ft); })};
}

// The list is positional, so it has to follow the order of VSpeed, by which the result is indexed.
EnumArray<VSpeed, SpeedTables> FillTakeoffSpeeds(const Airframe& airframe) {
    return {FillSpeedTables(airframe, VSpeed::V1), FillSpeedTables(airframe, VSpeed::Vr),
            FillSpeedTables(airframe, VSpeed::V2)};
}

// Uphill and into the wind the aircraft stops sooner, so the decision may come later.
double V1RunwayIncrementKt(const TakeoffConditions& conditions) {
    constexpr EvenSteps kSlopesPercent{-2, 2, 1};
    constexpr double kDrySlopeKt[] = {-2, -1, 0, 1, 1};
    constexpr double kWetSlopeKt[] = {-2, -1, 0, 1, 2};
    constexpr double kHeadwindsKt[] = {-15, -10, -5, 0, 10, 20, 30, 40};
    constexpr double kDryWindKt[] = {-2, -1, 0, 0, 0, 1, 1, 1};
    constexpr double kWetWindKt[] = {-4, -3, -1, 0, 1, 2, 2, 3};

    // An uphill slope above 2 percent counts as 2, the end of the table.
    const AxisPlace slope = kSlopesPercent.Place(std::min(conditions.slopePercent, kSlopesPercent.last));
    const double slopeKt = Linear(conditions.wet ? kWetSlopeKt : kDrySlopeKt, slope);
    // Without a wind the result is that of a calm, since both wind rows hold 0 at 0 kt.
    if (!conditions.headwindKt) return slopeKt;
    // On a wet runway, 1 percent uphill with 20 kt of headwind gives 1 + 2 = 3 kt.
    return slopeKt +
           Linear(conditions.wet ? kWetWindKt : kDryWindKt, PlaceOnAxis(kHeadwindsKt, *conditions.headwindKt));
}

// What a derate step adds, by flap setting and weight. The same in every variant.
constexpr EvenSteps kDerateWeightsKg{40000, 90000, 5000};
using DerateTable = double[std::size(kTakeoffFlaps)][11];
// The blocks keep the speed order of FillTakeoffSpeeds. A derate raises V1 and Vr but lowers V2.
constexpr EnumArray<VSpeed, DerateTable> kDerateIncrementKt{{
    {
        {1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3},
        {1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3},
        {1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3},
        {1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3},
        {1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3},
    },
    {
        {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2},
        {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2},
        {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2},
        {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2},
        {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2},
    },
    {
        {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
        {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
        {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
        {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
        {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    },
}};

// For one step only, as the caller multiplies by the number of steps. V1 at flaps 5 and 70000 kg
// reads row 1, column 6: 2 kt.
double DerateIncrementKt(VSpeed speed, const TakeoffConditions& conditions) {
    return Bilinear(kDerateIncrementKt[speed], PlaceOnAxis(kTakeoffFlaps, conditions.flaps),
                    kDerateWeightsKg.Place(conditions.weightKg));
}

// Weights on an axis common to the variants; TakeoffTrimUnits maps the real weight onto it.
constexpr double kTrimWeights[] = {36, 40, 50, 60, 70};
constexpr double kTrimCgsPercent[] = {13, 15, 16, 18, 21, 24, 27, 30, 33};
using TrimTable = double[std::size(kTrimWeights)][std::size(kTrimCgsPercent)];

constexpr TrimTable kTrimUnits = {
    {4.25, 4, 4, 3.75, 3.25, 2.75, 2.25, 2.25, 2.25},    {5.5, 5, 4.75, 4.25, 3.5, 3, 3.5, 2.25, 2.25},
    {7.75, 6.75, 6.25, 5.25, 4.75, 4, 3.25, 2.75, 2.25}, {8.5, 7.75, 7.25, 6.25, 5.5, 4.75, 4, 3.5, 2.5},
    {8.5, 8.5, 8.25, 7, 6.25, 5.5, 4.75, 4, 3},
};

constexpr double kFarForwardCgPercent = 5;
constexpr TrimTable kFarForwardTrimUnits = {
    {5, 4.75, 4.75, 4.25, 4, 3.5, 3, 2.75, 2.25},    {6, 5.5, 5.5, 5, 4.5, 3.75, 3.25, 2.75, 2.25},
    {7.75, 7.25, 6.75, 6, 5.25, 4.75, 4, 3.5, 2.75}, {8.5, 8, 7.5, 6.75, 6, 5.25, 4.75, 4, 3.5},
    {8.5, 8.5, 8.25, 7.25, 6.5, 6, 5.25, 4.5, 4},
};

// By the columns of the variant's own table, whatever weights those stand for.
constexpr VrefRows kShortFieldVrefIncrementKt{{
    {-2, -2, -3, -3, -2, -3, -4, -4, -3, -3},
    {-1, -1, -1, -2, -1, -1, -2, -2, -1, -1},
    {-1, -1, -1, -1, -2, -2, -3, -3, -1, -1},
}};

// Settings between the three tabulated ones are not interpolated: anything below 30 reads the
// flaps 15 row, anything above 30 the flaps 40 row.
LandingFlaps VrefRowOf(int flaps) {
    if (flaps < 30) return LandingFlaps::Flaps15;
    return flaps == 30 ? LandingFlaps::Flaps30 : LandingFlaps::Flaps40;
}

} // namespace

// The runway's wetness picks the base instead of adding to it, and the slope and wind touch V1
// alone. Two derate steps at flaps 5 and 70000 kg add 4 kt to V1 and take 2 kt off V2; zero steps
// change nothing.
double TakeoffSpeedKt(const VariantProfile& variant, VSpeed speed, const TakeoffConditions& conditions) {
    const SpeedTables& tables = TablesOf<FillTakeoffSpeeds>(variant)[speed];
    double kt = (conditions.wet ? tables.wet : tables.dry).At(conditions.flaps, conditions.weightKg);
    if (conditions.shortFieldPackage) kt += kModelShortFieldIncrementKt;
    kt += tables.thinAirIncrement.At(conditions.temperatureC, conditions.altitudeFt);
    if (speed == VSpeed::V1) kt += V1RunwayIncrementKt(conditions);
    return kt + conditions.derateSteps * DerateIncrementKt(speed, conditions);
}

double TakeoffTrimUnits(const VariantProfile& variant, double weightKg, double cgPercent) {
    const auto [span, base] = variant.airframe->takeoffTrimWeightMapping;
    // The airframe's two numbers fix a straight line between real tonnes and the tables' weight
    // axis, which lets one pair of tables serve each airframe.
    const double tableWeight = LineThrough({36, base}, {70, base + span}, weightKg / 1000);
    return Bilinear(cgPercent <= kFarForwardCgPercent ? kFarForwardTrimUnits : kTrimUnits,
                    PlaceOnAxis(kTrimWeights, tableWeight), PlaceOnAxis(kTrimCgsPercent, cgPercent));
}

double VrefKt(const VariantProfile& variant, double weightKg, int flaps, bool shortFieldPackage) {
    const VrefTable& table = variant.airframe->vref;
    const LandingFlaps row = VrefRowOf(flaps);
    const AxisPlace weight = table.weightsTonnes.Place(weightKg / 1000);
    // One place on the weight axis serves both rows, so the short-field rows need a column for
    // each weight in the airframe's table.
    return Linear(table.kt[row], weight) + (shortFieldPackage ? Linear(kShortFieldVrefIncrementKt[row], weight) : 0);
}
