/*
 * Draws the fuel quantity in the style set by an option: a round dial for each main tank and the
 * centre tank, or a framed block of digits with a total. Both styles walk the same table of tanks,
 * and both take the amber colour and the alert word from AlertOf. A blanked tank loses its
 * quantity and its alert, while frames, scales and labels stay.
 */
#include <numeric>

#include "common/numeric.h"
#include "common/text.h"
#include "displays/eicas/primary.h"
#include "state/sim/fuel.h"
#include "state/systems/equipment/fuel.h"
#include "state/systems/fuel.h"

namespace {

constexpr double kFullTankLevel = 8388608;
constexpr double kDialStepDeg = 180.0 / 7;
constexpr int kDialSteps = 10;
constexpr double kDialEmptyDeg = 270 - kDialStepDeg * kDialSteps / 2;

// Where one tank is drawn: digitsX serves the digital block, and the two points are the dial's
// centre in either layout.
struct TankPlace {
    Tank tank;
    Token level;
    const char* name;
    double digitsX;
    Point pfdNdDial;
    Point efisMapDial;
};

constexpr TankPlace kTankPlaces[] = {
    {Tank::Left, Token::LeftTankLevel, "1", 38, {293, 378}, {36, 388}},
    {Tank::Right, Token::RightTankLevel, "2", 149, {382, 378}, {196, 388}},
    {Tank::Centre, Token::CentreTankLevel, "CTR", 93.5, {337, 309}, {116, 376}},
};

// Any tank but the left gives the right side, so callers must deal with the centre tank first, as
// IsBlank and AlertOf do.
Side WingOf(Tank tank) { return tank == Tank::Left ? Side::Left : Side::Right; }

bool IsBlank(Tank tank) {
    return tank == Tank::Centre ? g_CenterTankQuantityBlank : g_MainTankQuantityBlank[WingOf(tank)];
}

// Null without an alert.
const char* AlertOf(Tank tank) {
    if (tank == Tank::Centre) return g_FuelConfigAlert ? "CONFIG" : nullptr;
    // Low fuel outranks an imbalance on the same wing, and an imbalance is marked only on the tank
    // of the low side.
    if (g_FuelLowAlert[WingOf(tank)]) return "LOW";
    return g_FuelImbalanceLowSide == WingOf(tank) ? "IMBAL" : nullptr;
}

Color QuantityColor(const Page& page, Tank tank) { return AlertOf(tank) ? page.colors.amber : page.colors.white; }

void DrawAlertWord(const Page& page, Tank tank, Point centre) {
    if (const char* word = AlertOf(tank))
        page.canvas.Text(word, centre, {tank == Tank::Centre ? 10 : 12, page.colors.amber});
}

void DrawDigitalBlock(const Page& page) {
    Canvas& canvas = page.canvas;
    // Moves the whole block for the PFD/ND layout, so the points below are written once, for the
    // other layout.
    const auto block = canvas.Place(HasPfdNdLayout() ? Point{249, -5} : Point{});
    canvas.Stroke(Polyline({{23, 354},
                            {14, 354},
                            {12, 356},
                            {12, 392},
                            {14, 394},
                            {173, 394},
                            {175, 392},
                            {175, 356},
                            {173, 354},
                            {164, 354}}),
                  page.colors.cyan);
    page.Label(UsesPounds() ? "FUEL QTY-LBS X 1000" : "FUEL QTY-KGS X 1000", {93.5, 355});
    for (const TankPlace& place : kTankPlaces) {
        if (IsBlank(place.tank)) continue;
        canvas.Text(Format("%.2f", g_TankQuantity[place.tank] / 1000), {place.digitsX, 374},
                    {16, QuantityColor(page, place.tank)});
        DrawAlertWord(page, place.tank, {place.digitsX, 386});
    }
}

// The auxiliary tanks show only here.
void DrawTotal(const Page& page) {
    // One blanked quantity hides the whole sum, which would otherwise reveal or miscount it. The
    // label stays.
    if (!Any(g_MainTankQuantityBlank) && !g_CenterTankQuantityBlank) {
        const double total = std::accumulate(g_TankQuantity.begin(), g_TankQuantity.end(), 0.0);
        page.canvas.Text(Format("%.1f", total / 1000), HasPfdNdLayout() ? Point{330, 402} : Point{208, 368},
                         {18, page.colors.white});
    }
    page.Label("TOTAL", HasPfdNdLayout() ? Point{285, 403} : Point{210, 386});
}

void DrawDialUnit(const Page& page) {
    const std::string unit = UsesPounds() ? "LB" : "KG";
    if (!HasPfdNdLayout()) return page.Label("FUEL " + unit, {0, 29});
    page.Label("FUEL", {0, 31});
    page.Label(unit, {0, 43});
}

void DrawTankDial(const Page& page, const TankPlace& place) {
    const auto dial = page.canvas.Place(HasPfdNdLayout() ? place.pfdNdDial : place.efisMapDial);
    const bool centreTank = place.tank == Tank::Centre;
    // Ten steps need eleven ticks, hence the inclusive end.
    for (int step = 0; step <= kDialSteps; ++step)
        RoundScale{page, {}, 35}.Tick(kDialEmptyDeg + step * kDialStepDeg, -9, page.colors.white);
    page.Label(place.name, {0, -14});
    if (centreTank) DrawDialUnit(page);
    if (IsBlank(place.tank)) return;

    const Color color = QuantityColor(page, place.tank);
    // Split into thousands and a rest that is cut down to tens: 4567 reads 4 and 560, and 4037
    // reads 4 and 030, where the padding keeps the zero.
    const int quantity = ToInt(g_TankQuantity[place.tank]);
    const double thousandsX = centreTank ? 2 : -3;
    page.Digits(std::to_string(quantity / 1000), {thousandsX, -8}, {18, color});
    page.Digits(Format("%03d", quantity % 1000 / 10 * 10), {thousandsX + 24, -4}, {14, color});
    DrawAlertWord(page, place.tank, {0, 16});
    // A level of 4194304 gives 0.5, so the band sweeps five of the ten steps, about 128.6 degrees.
    // The band follows this level and not the quantity in the digits.
    const double level = Sim(place.level).value / kFullTankLevel;
    RoundScale{page, {}, 33}.Band(kDialEmptyDeg, level * kDialSteps * kDialStepDeg, {color, 5});
}

} // namespace

void DrawFuelQuantity(const Page& page) {
    if (g_Options.fuelGauge == FuelGaugeStyle::RoundDial) {
        for (const TankPlace& place : kTankPlaces) DrawTankDial(page, place);
    } else {
        DrawDigitalBlock(page);
        DrawTotal(page);
    }
}
