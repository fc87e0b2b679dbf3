/*
 * Builds the auxiliary fuel gauges: a quantity readout for each pilot, a transfer panel and a
 * bleed air panel. The readouts show shared digits, and the switches pass their tank, and for
 * transfer their channel, to the handlers. All four gauges are fitted only on variants with
 * auxiliary tanks.
 */
#include "panels/aux_fuel.h"
#include "gauge/widgets.h"
#include "panels/gauges/gauges.h"
#include "panels/panel.h"
#include "state/persistence/options.h"
#include "state/systems/aux_fuel.h"
#include "variants/variant_profile.h"

namespace {

constexpr EnumArray<AuxTank, const char*> kTankNames{"FWD", "AFT"};

// The label is placed 8 below the window's top, halfway down its height of 16.
Widget Readout(AuxTank tank, int y) {
    return Group({Label({26, y + 8}, kTankNames[tank]), DigitWindow({44, y, 60, 16}, g_AuxFuelDigits[tank])});
}

// The two gauges differ only in name; both show the same digits. LB and KG share a spot under
// opposite conditions, so one of them shows.
Gauge Quantities(Side pilot) {
    return Panel(PilotsGaugeName("Auxiliary_Fuel", pilot), {124, 88},
                 {
                     Label({62, 13}, "AUX FUEL QTY"),
                     Readout(AuxTank::Forward, 24),
                     Readout(AuxTank::Aft, 48),
                     Label({74, 75}, "LB").When(UsesPounds),
                     Label({74, 75}, "KG").When([] { return !UsesPounds(); }),
                 });
}

Widget TransferSwitches(AuxTank tank, int x) {
    // Channel 0 is A and 1 is B. Switches 40 wide stand 44 apart, so the pair covers 84 and the
    // bracket of 76 is centred over it.
    const auto toggle = [=](int channel, std::string legend) {
        return Toggle({x + 44 * channel, 34, 40, 62}, std::move(legend), "OFF|AUTO",
                      &g_AuxFuelTransferSwitch[tank][channel])
            .Click({AuxFuelTransferToggle, tank, channel});
    };
    return Group({Bracket({x + 4, 27}, 76, kTankNames[tank]), toggle(0, "A"), toggle(1, "B")});
}

Gauge TransferPanel() {
    return Panel("Auxiliary_Fuel_Transfer", {232, 104},
                 {Label({116, 12}, "AUX FUEL TRANSFER"), TransferSwitches(AuxTank::Forward, 22),
                  TransferSwitches(AuxTank::Aft, 126)});
}

Widget BleedAirSwitch(AuxTank tank, int x) {
    return Toggle({x, 30, 40, 62}, kTankNames[tank], "OFF|OVRD", &g_AuxFuelBleedAirSwitch[tank])
        .Click({AuxFuelBleedAirToggle, tank});
}

Gauge BleedAirPanel() {
    return Panel("Auxiliary_Fuel_Bleed_Air", {232, 104},
                 {
                     Bracket({22, 18}, 110, "AUX FUEL BLEED AIR"),
                     BleedAirSwitch(AuxTank::Forward, 32),
                     BleedAirSwitch(AuxTank::Aft, 82),
                     GuardedToggle({150, 12, 60, 84}, "GRD\nTRANSFER", "OFF|ON", &g_AuxFuelGroundTransfer)
                         .Click(AuxFuelGroundTransferSwitchClick),
                 });
}

} // namespace

void AddAuxFuelGauges(std::vector<Gauge>& gauges) {
    // An initializer list can't be moved from, so the loop takes a copy of each gauge and moves
    // that on. The gauges are built on variants without the tanks too, but not fitted.
    for (Gauge gauge : {Quantities(Side::Left), Quantities(Side::Right), TransferPanel(), BleedAirPanel()})
        gauges.push_back(std::move(gauge).FittedIf(Variant().HasAuxTanks()));
}
