/*
 * Lists the fitted tanks and, for the chosen one, sets a desired quantity and switches its refuel
 * valve. Targets are held in kilograms but tank quantities in the crew's unit of weight, so the
 * two must be converted before they are compared. The chosen tank is kept per CDU, while targets
 * and valves are shared.
 */
#include <span>

#include "cdu/entries.h"
#include "cdu/fields.h"
#include "cdu/menu/simu_page.h"
#include "common/numeric.h"
#include "common/text.h"
#include "state/sim/flight.h"
#include "state/systems/fuel.h"
#include "variants/variant_profile.h"

using enum CduKey;

namespace {

struct TankName {
    const char* text;
    int titleColumn;
};

constexpr EnumArray<Tank, TankName> kTanks{
    {{"NO.1 TANK", 3}, {"NO.2 TANK", 3}, {"CENTER TANK", 2}, {"FWD AUX TANK", 2}, {"AFT AUX TANK", 2}}};

// Cuts the table at the forward auxiliary tank, so the auxiliary tanks must stay last. List
// positions then equal Tank values with or without them.
std::span<const TankName> FittedTanks() {
    return {kTanks.begin(), Variant().HasAuxTanks() ? kTanks.end() : &kTanks[Tank::ForwardAux]};
}

// Multiply by this to get kilograms, divide by it to show them.
double KgPerUnit() { return UsesPounds() ? kKgPerLb : 1; }

void BuildTanks(const PageWriter& page) {
    page.Title("REFUEL", 8);
    DrawList(page, 1, FittedTanks(), [](const TankName& name) { return name.text; });
}

void OnTanksKey(const LineSelect& select) {
    if (const auto tank = ListedAt(select.key, 1, FittedTanks().size())) {
        g_RefuelTank[select.cdu] = kValuesOf<Tank>[*tank];
        select.Show(MenuPage::RefuelTank);
    }
}

// In thousands.
std::string QuantityText(double kgOrLb) { return kgOrLb < 0 ? "--.--" : Format("%5.2f", kgOrLb / 1000); }

void BuildTank(const PageWriter& page) {
    const Tank tank = g_RefuelTank[page.cdu];
    page.Title(CduText(kTanks[tank].text) + " REFUEL", kTanks[tank].titleColumn);
    page.Right(3, Small("FUEL QTY"), 15);
    page.Right(4, QuantityText(g_TankQuantity[tank]), 14);
    // A negative target shows as dashes. With pounds in use, 4536 kg shows as 10.00.
    page.Line(L3, "DESIRED", QuantityText(g_RefuelTarget[tank] / KgPerUnit()));
    page.Line(R3, "VALVE", OnOffText(g_RefuelActive[tank]));
}

// Entries are in thousands of the crew's unit: 2.5 in pounds is 2500 lb, or about 1134 kg. A badly
// formed entry, or one above the tank's capacity, gives no value, and the old target then stays.
std::optional<int> ParseDesiredKg(std::string_view entry, Tank tank) {
    const auto thousands = ParseNumber(entry, "d|dd|ddd|d.d|dd.d|ddd.d|d.dd|dd.dd|ddd.dd");
    if (!thousands) return std::nullopt;
    // Rounded first, since 2.01 times 1000 falls just short of 2010.
    const double kg = RoundToInt(*thousands * 1000) * KgPerUnit();
    if (kg > Variant().tankCapacityKg[tank]) return std::nullopt;
    return ToInt(kg);
}

// The valve key works only on the ground and while the target is above the present contents, both
// taken in kilograms.
void OnTankKey(const LineSelect& select) {
    const Tank tank = g_RefuelTank[select.cdu];
    if (select.key == L3) {
        if (const auto kg = select.Take(ParseDesiredKg(select.Entry(), tank))) g_RefuelTarget[tank] = *kg;
    } else if (select.key == R3 && OnGround() && g_RefuelTarget[tank] > g_TankQuantity[tank] * KgPerUnit()) {
        g_RefuelActive[tank] = !g_RefuelActive[tank];
    }
}

} // namespace

std::vector<SimuPage> RefuelPages() {
    return {
        {MenuPage::Refuel, MenuPage::SimuMenu, BuildTanks, OnTanksKey},
        {MenuPage::RefuelTank, MenuPage::Refuel, BuildTank, OnTankKey},
    };
}
