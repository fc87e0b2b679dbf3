/*
 * Builds the state file rows for the electrical, air, equipment cooling, cabin altitude and
 * anti-ice panels. Most rows store a switch position with its range and the value that stands in
 * for a number outside it; some also move the valve behind the switch. After a section's rows are
 * read, its closing step brings the system into line with them, so that step may rely on all the
 * rows. Two ranges are chosen by the variant while the rows are built, so a set of rows serves
 * only the variant it was built under.
 */
#include "persistence/items/sections.h"
#include "persistence/items/switch_items.h"
#include "state/panels/air_systems.h"
#include "state/panels/anti_ice.h"
#include "state/panels/electrical.h"
#include "state/panels/pressurisation.h"
#include "state/systems/anti_ice.h"
#include "state/systems/bleed_air.h"
#include "state/systems/electrical.h"
#include "state/systems/pressurisation.h"
#include "systems/air_systems.h"
#include "systems/anti_ice.h"
#include "systems/electrical.h"
#include "systems/pressurisation.h"
#include "variants/variant_profile.h"

using enum Side;

namespace {

constexpr int kMaxAirSpare = 7;
constexpr int kTempSelectorMiddle = 4;
constexpr int kValveFullyOpenPercent = 100;

NumberItem DcMetersItem() {
    using enum DcMeterSource;
    // The || is evaluated before the ?:, so a long body or a business jet is enough to reach Test.
    // On the others a Test in the file is out of range and loads as BatteryBus.
    const DcMeterSource last = Variant().IsLongBody() || Variant().businessJet ? Test : Tr3;
    return NumberItem(g_ElecDcMetersSelector).Within(StandbyPower, last, BatteryBus).Starts(StandbyPower);
}

// Under a closed guard it counts as being in the guarded position.
template <auto Guarded>
NumberItem MasterSwitchItem(GuardedSwitch<Guarded>& lever) {
    // The guarded position is also given as the last one, so the range runs from 1 up to it. This
    // suits only a switch whose guarded position is its highest.
    return GuardedItem(lever, Guarded).WrittenAs([&lever] {
        return Index(lever.guardOpen ? lever.position : Guarded);
    });
}

// A number outside the two sources loads as connected.
NumberItem PowerSourceItem(PowerSource& source) {
    using enum PowerSource;
    return NumberItem(source).Within(Disconnected, Connected, Connected).Starts(Disconnected, Connected);
}

// A 0, which the ground power control never sets, is read as not connected: the electrical logic only asks whether
// ground power is connected.
NumberItem GroundPowerItem() {
    using enum PowerSource;
    // The 0 has to be let into the range first: under the range of PowerSourceItem it would be
    // replaced by Connected before the loader saw it. With 0 allowed, the loader turns everything
    // but Connected into Disconnected.
    return PowerSourceItem(g_GroundPowerSource).Within(0, Connected, Connected).LoadedBy([](double number) {
        g_GroundPowerSource = number == Index(Connected) ? Connected : Disconnected;
    });
}

void SettleElectrics(StateFileKind kind) {
    using enum PowerSource;
    UpdateElectrical(SystemUpdate::AfterLoad);
    // Set after the update, so that AC power stands whatever state the update arrived at.
    g_ElectricalPowerState = ElectricalPower::Ac;
    if (kind != StateFileKind::AutoSave) return;
    for (Side side : kSides) {
        // After an automatic save, a side that the APU generator does not feed gets its engine
        // generator. With the APU on the left side alone, the right engine generator is connected
        // and the left one stays as loaded. Other kinds keep the sources in the file.
        if (g_ApuGenSource[side] == Disconnected) g_GenSource[side] = Connected;
    }
}

StateSection ElectricalSection(StateFileKind kind) {
    return {
        "[Electrical]",
        {
            Choice(g_ElecAcMetersSelector, AcMeterSource::StandbyPower),
            DcMetersItem(),
            MasterSwitchItem(g_ElecBatterySwitch).Starts(BatteryPosition::Off, BatteryPosition::On),
            // The switch is off or on, so a 2 in the file is on.
            Choice(g_ElecCabUtilSwitch, kOn, kOff, kOn),
            GuardedItem(g_ElecStandbyPowerSwitch, StandbyPowerPosition::Auto)
                .ButPresets(StandbyPowerPosition::Off, StandbyPowerPosition::Auto),
            GuardStateItem(g_ElecDriveDisconnectSwitch[Left]),
            GuardStateItem(g_ElecDriveDisconnectSwitch[Right]),
            GroundPowerItem(),
            MasterSwitchItem(g_ElecBusTransferSwitch).ButPresets(BusTransferPosition::Off, BusTransferPosition::Auto),
            PowerSourceItem(g_GenSource[Left]),
            PowerSourceItem(g_GenSource[Right]),
            PowerSourceItem(g_ApuGenSource[Left]),
            PowerSourceItem(g_ApuGenSource[Right]),
            Choice(g_ElecSpare, kOn, kOff, kOn),
        },
        [kind] { SettleElectrics(kind); }};
}

NumberItem AirTempSourceItem() {
    using enum AirTempSource;
    // The later range replaces the one that Choice sets. A long body goes on to LeftPack, the
    // others stop at ForwardDuct, and a number past the last selects the control cabin duct.
    const AirTempSource last = Variant().IsLongBody() ? LeftPack : ForwardDuct;
    return Choice(g_AirTempSourceSelector, ControlCabinDuct).Within(ControlCabinDuct, last, ControlCabinDuct);
}

NumberItem AirSpareItem(int& spare) { return NumberItem(spare).Within(0, kMaxAirSpare, 0).Starts(0); }

NumberItem PackItem(Side side) {
    using enum PackPosition;
    return Choice(g_AirPackSwitch[side], Auto, Off, Auto);
}

// The closure keeps references to both arguments and runs long after this call, so callers must
// pass objects that live as long as the sections, as the globals below do. The valve is set from
// the switch after the load, when the switch already has its new value.
NumberItem BleedItem(bool& bleedSwitch, bool& valve, bool normal) {
    return Choice(bleedSwitch, kOn, kOff, normal).AfterLoad([&] { valve = bleedSwitch; });
}

// A number outside the detents loads as the middle, 4, and not as off.
NumberItem TempSelectorItem(AirZone zone) {
    return NumberItem(g_AirTempSelector[zone])
        .Within(kTempSelectorOff, kTempSelectorDetents, kTempSelectorMiddle)
        .Starts(kTempSelectorOff, kTempSelectorMiddle);
}

// The filler keeps a place between the APU bleed and the pressurisation mode; without it the later
// rows would each take the number before their own. The two recirculation fans are also apart,
// right before left. The closing update runs after the bleed rows have set their valves.
StateSection AirSystemsSection() {
    using enum IsolationValvePosition;
    return {"[Air_Systems]",
            {
                AirTempSourceItem(),
                AirSpareItem(g_AirSpareA),
                AirSpareItem(g_AirSpareB),
                Choice(g_AirRecircFanSwitch[Right], kOn, kOff, kOn),
                PackItem(Left),
                PackItem(Right),
                Choice(g_AirIsolationValveSwitch, Auto, Open, Auto),
                BleedItem(g_AirEngineBleedSwitch[Left], g_EngineBleedCommand[Left], kOn),
                BleedItem(g_AirEngineBleedSwitch[Right], g_EngineBleedCommand[Right], kOn),
                BleedItem(g_AirApuBleedSwitch, g_ApuBleedValvePosition, kOff),
                Filler(),
                Choice(g_PressModeSelector, PressMode::Auto),
                Choice(g_AirRecircFanSwitch[Left], kOn, kOff, kOn),
                TempSelectorItem(AirZone::ControlCabin),
                TempSelectorItem(AirZone::ForwardCabin),
                TempSelectorItem(AirZone::AftCabin),
                Choice(g_AirTrimAirSwitch, kOn, kOff, kOn),
            },
            [] { UpdateAirSystems(SystemUpdate::AfterLoad); }};
}

StateSection CoolingSection() {
    return {"[Equip_Cooling]",
            {Choice(g_CoolingSupplySwitch, kOff), Choice(g_CoolingExhaustSwitch, kOff)},
            UpdateEquipmentCooling};
}

NumberItem HighAltitudeLandingItem() {
    // Two flags share one number: 1 is on, 2 is the INOP light, and 3 is both. A 2 therefore loads
    // as off with the light lit.
    constexpr int kOnBit = 1;
    constexpr int kInopBit = 2;
    const auto show = [](double shown) {
        g_CabinAltLandingSwitch.on = ToInt(shown) & kOnBit;
        g_CabinAltLandingSwitch.inopLight = ToInt(shown) & kInopBit;
    };
    // Shown() has to code the flags with the same bits, or a saved value would not come back as it
    // was. A number outside 0 to 3 loads as 1, on without the light.
    return NumberItem([] { return g_CabinAltLandingSwitch.Shown(); }, show)
        .Within(0, kOnBit | kInopBit, kOn)
        .Starts(kOff, kOn)
        .ButPresets(kOff, kOff);
}

// Files written before the second value was the landing altitude hold the flight altitude there. Both values are
// worked out again as soon as the section is read, so such a file loads as any other.
StateSection CabinAltitudeSection() {
    return {"[Cabin_Altitude]",
            {
                NumberItem(g_CabinTargetAltitude).Starts(0),
                NumberItem(g_ScheduleLandingAltitude).Starts(0),
                HighAltitudeLandingItem(),
            },
            UpdatePressurisation};
}

// The valve is where the switch wants it, without a transit.
NumberItem EngineAntiIceItem(Side engine) {
    return Choice(g_EngineAntiIceSwitch[engine], kOn, kOff, kOff).Driving([engine] {
        g_CowlValvePosition[engine] = g_EngineAntiIceSwitch[engine] ? kValveFullyOpenPercent : 0;
    });
}

// The closing step deals with window heat alone, since the cowl valves have already followed their
// switches in the two engine rows.
StateSection AntiIceSection() {
    using enum HeatedWindow;
    return {"[Anti_Ice]",
            {
                EngineAntiIceItem(Left),
                EngineAntiIceItem(Right),
                Choice(g_WingAntiIceSwitch, kOn, kOff, kOff),
                Choice(g_ProbeHeatSwitch[Left], kOn, kOff, kOn),
                Choice(g_ProbeHeatSwitch[Right], kOn, kOff, kOn),
                Choice(g_WindowHeatSwitches[LeftSide], kOn, kOff, kOn),
                Choice(g_WindowHeatSwitches[LeftForward], kOn, kOff, kOn),
                Choice(g_WindowHeatSwitches[RightForward], kOn, kOff, kOn),
                Choice(g_WindowHeatSwitches[RightSide], kOn, kOff, kOn),
            },
            UpdateWindowHeat};
}

} // namespace

// Only the electrical section needs the kind, to tell an automatic save from the rest.
StateSections SupplySections(StateFileKind kind) {
    return {ElectricalSection(kind), AirSystemsSection(), CoolingSection(), CabinAltitudeSection(), AntiIceSection()};
}
