/*
 * Works the air conditioning, bleed air and equipment cooling controls. Most handlers only move
 * their switch; the APU bleed switch and the trip reset also set the valve position, subject to
 * the valve's failure.
 */
#include "panels/air_systems.h"

#include "panels/switch_kinds.h"
#include "state/systems/air_conditioning.h"
#include "state/systems/bleed_air.h"
#include "state/systems/failures.h"
#include "variants/variant_profile.h"

void AirSystemsTempSourceSelectorStep(Step step) {
    constexpr int kShortBodySources = 2;
    // The count limits the selector to the sources this body length has.
    const int sources = Variant().IsLongBody() ? kCountOf<AirTempSource> : kShortBodySources;
    StepEndlessSelector(g_AirTempSourceSelector, step, sources);
}

void AirSystemsTempSelectorStep(AirZone zone, Step step) {
    StepEndlessSelector(g_AirTempSelector[zone], step, kTempSelectorDetents);
}

void AirSystemsTrimAirSwitchToggle() { FlipSwitch(g_AirTrimAirSwitch); }
void AirSystemsRecircFanSwitchToggle(Side side) { FlipSwitch(g_AirRecircFanSwitch[side]); }
void AirSystemsPackSwitchStep(Side side, Step step) { StepSwitch(g_AirPackSwitch[side], step); }
void AirSystemsIsolationValveSwitchStep(Step step) { StepSwitch(g_AirIsolationValveSwitch, step); }
void AirSystemsEngineBleedSwitchToggle(Side side) { FlipSwitch(g_AirEngineBleedSwitch[side]); }

// A failed valve still closes.
void AirSystemsApuBleedSwitchToggle() {
    FlipSwitch(g_AirApuBleedSwitch);
    // Switching off gets through in either case. Switching on with the valve failed leaves the
    // position as it was.
    if (!g_AirApuBleedSwitch || !IsFailed(Failure::ApuBleedValve)) g_ApuBleedValvePosition = g_AirApuBleedSwitch;
}

void AirSystemsOverheatTestButton() { HoldTestButton(g_AirDuctOverheatTest); }

void AirSystemsTripResetButton() {
    PressButton(g_AirTripResetButton);
    // A valve that has recovered from its failure takes up the switch position here, without the
    // switch being moved again.
    if (!IsFailed(Failure::ApuBleedValve)) g_ApuBleedValvePosition = g_AirApuBleedSwitch;
    // Raised for all packs, bleeds and zones, without checking which have tripped.
    g_PackTripClear.Fill(true);
    g_BleedTripClear.Fill(true);
    g_ZoneTripClear.Fill(true);
}

void EquipCoolingSupplySwitchToggle() { FlipSwitch(g_CoolingSupplySwitch); }
void EquipCoolingExhaustSwitchToggle() { FlipSwitch(g_CoolingExhaustSwitch); }
