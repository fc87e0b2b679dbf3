#include <algorithm>

#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "panels/air_systems.h"
#include "panels/pressurisation.h"
#include "state/panels/air_systems.h"
#include "state/panels/pressurisation.h"
#include "state/systems/equipment/air.h"
#include "variants/variant_profile.h"

namespace {

using enum CommandId;

void AddBleedAir(CommandTable& table) {
    constexpr PerSide<CommandId> kBleed{Engine1BleedToggle, Engine2BleedToggle};
    constexpr PerSide<CommandId> kPack{Pack1Up, Pack2Up};
    for (Side side : kSides) {
        AddToggleOffOn(table, kBleed[side], g_AirEngineBleedSwitch[side],
                       [=] { AirSystemsEngineBleedSwitchToggle(side); });
        AddSelector(
            table, kPack[side], [=](Step step) { AirSystemsPackSwitchStep(side, step); }, g_AirPackSwitch[side]);
    }
    AddSelector(table, IsolationValveUp, AirSystemsIsolationValveSwitchStep, g_AirIsolationValveSwitch);
    AddToggleOffOn(table, ApuBleedToggle, g_AirApuBleedSwitch, AirSystemsApuBleedSwitchToggle);
    table.Add(DuctOverheatTest, AirSystemsOverheatTestButton);
    table.Add(TripReset, AirSystemsTripResetButton);
}

void AddTempSelector(CommandTable& table, CommandId left, AirZone zone) {
    AddSelector(
        table, left, [=](Step step) { AirSystemsTempSelectorStep(zone, step); }, g_AirTempSelector[zone],
        Sound::Selector, kTempSelectorDetents);
}

void AddRecircFan(CommandTable& table, CommandId toggle, Side side) {
    AddToggleOffOn(table, toggle, g_AirRecircFanSwitch[side], [=] { AirSystemsRecircFanSwitchToggle(side); });
}

void AddAirConditioning(CommandTable& table) {
    AddToggleOffOn(table, CoolingSupplyToggle, g_CoolingSupplySwitch, EquipCoolingSupplySwitchToggle);
    AddToggleOffOn(table, CoolingExhaustToggle, g_CoolingExhaustSwitch, EquipCoolingExhaustSwitchToggle);
    AddTempSelector(table, ContCabTempLeft, AirZone::ControlCabin);
    AddTempSelector(table, AftCabTempLeft, AirZone::AftCabin);
    AddRecircFan(table, RightRecircFanToggle, Side::Right);
    if (!Variant().IsLongBody())
        return table.Add(AirTempSourceToggle, [] { AirSystemsTempSourceSelectorStep(Step::Forward); });

    AddSelector(table, AirTempSourceLeft, AirSystemsTempSourceSelectorStep, g_AirTempSourceSelector, Sound::Selector);
    AddTempSelector(table, FwdCabTempLeft, AirZone::ForwardCabin);
    AddRecircFan(table, LeftRecircFanToggle, Side::Left);
    AddToggleOffOn(table, TrimAirToggle, g_AirTrimAirSwitch, AirSystemsTrimAirSwitchToggle);
}

void SetOutflowSwitch(OutflowSwitchPosition position) {
    using enum OutflowSwitchPosition;
    if (position == Centre) {
        MoveSwitch(g_PressOutflowValveSwitch.position, Centre);
    } else if (position != g_PressOutflowValveSwitch.position) {
        PressurisationOutflowSwitchHold(position == Close ? Step::Back : Step::Forward);
    }
}

// Unlike the knobs, these have no upper limit.
void AddAltitudeValue(CommandTable& table, CommandId id, int& altitudeFt) {
    table.Add(id, [&altitudeFt](const CommandCall& call) {
        if (!g_AirPanelUnpowered) altitudeFt = std::max(call.integer, kLowestPressAltitudeFt);
    });
}

void AddPressurisation(CommandTable& table) {
    table.Add(AltitudeHornCutout, CabinAltHornCutoutButton);
    AddToggleOnOff(table, HighAltitudeLandingToggle, g_CabinAltLandingSwitch.on, CabinAltLandingSwitchToggle);
    AddKnob(table, FlightAltitudeDecrease, FlightAltitudeIncrease, PressurisationFlightAltKnobTurn);
    AddKnob(table, LandingAltitudeDecrease, LandingAltitudeIncrease, PressurisationLandingAltKnobTurn);
    AddAltitudeValue(table, SetFlightAltitude, g_PressFlightAltitude);
    AddAltitudeValue(table, SetLandingAltitude, g_PressLandingAltitude);
    AddStepsAndPositions<OutflowSwitchPosition>(table, OutflowValveClose, PressurisationOutflowSwitchHold,
                                                SetOutflowSwitch);
    AddSelector(table, PressModeLeft, PressurisationModeSelectorStep, g_PressModeSelector, Sound::Selector);
}

} // namespace

void AddAirCommands(CommandTable& table) {
    AddBleedAir(table);
    AddAirConditioning(table);
    AddPressurisation(table);
}
