/*
 * Turns the state of the air systems into what the panel shows: warning lights, zone trip lights
 * and the two altitude windows. UpdateAirPanel moves the overheat test count and the sprung
 * controls on before UpdateLights reads that count. The other lamps go through PanelLamp with the
 * supply that feeds them, whereas the zone lights keep a latch and so handle lamp loss and the
 * lights test themselves. UpdateEquipmentCooling stands apart and shares none of the counters.
 */
#include "systems/air/air_panel.h"

#include "state/panels/pressurisation.h"
#include "state/systems/air_conditioning.h"
#include "state/systems/bleed_air.h"
#include "state/systems/digits.h"
#include "state/systems/equipment/air.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/failures.h"
#include "state/systems/pressurisation.h"
#include "state/vc/exterior.h"
#include "systems/air_systems.h"
#include "systems/panel_lamp.h"

namespace {

constexpr int kOverheatTestDelayTicks = Seconds(5);

// Minus one means that the test button is not held; the first tick of a press makes it 0, so a
// release starts the delay afresh.
int g_OverheatTestTicks = -1;
EnumArray<AirZone, bool> g_ZoneTripAnnunciated{};

bool AirLamp(bool condition) { return PanelLamp(g_AirPanelLampsLost, condition); }

// A trip lights the lamp once only: after a break in the lamp's supply it stays dark until TRIP RESET.
void UpdateZoneLight(AirZone zone) {
    bool& light = g_ZoneTempLight[zone];
    if (g_AirPanelLampsLost || LightsTestSelected()) {
        light = !g_AirPanelLampsLost;
    } else {
        const bool tripped = !g_ZoneTripClear[zone];
        light = tripped && (light || !g_ZoneTripAnnunciated[zone]);
        g_ZoneTripAnnunciated[zone] = tripped;
    }
    g_ZoneTempCaution[zone] = light && zone != AirZone::AftCabin;
}

void UpdateLights() {
    for (AirZone zone : kValuesOf<AirZone>) UpdateZoneLight(zone);

    // The APU feeds the left duct, so the right engine meets its air only through an open
    // isolation valve.
    const bool engineMeetsApu =
        g_AirEngineBleedSwitch[Side::Left] || (g_AirEngineBleedSwitch[Side::Right] && g_IsolationValveOpen);
    g_DualBleedLight = AirLamp(g_ApuBleedAir && engineMeetsApu);

    for (Side side : kSides) {
        const bool leak = IsFailed(kDuctLeakFailure[side]) && !g_DuctLeakLightInhibit && !g_DuctLeakLightBlank;
        g_WingBodyOverheatLight[side] = AirLamp(leak || g_OverheatTestTicks > kOverheatTestDelayTicks);
        g_RamDoorLight[side] = AirLamp(g_RamDoorPosition[side] >= 100);
        g_PackLight[side] = AirLamp(!g_PackTripClear[side] || g_PackInhibit[side]);
        g_BleedTripOffLight[side] = AirLamp(!g_BleedTripClear[side]);
    }
}

Digits<5> AltitudeWindow(int altitudeFt) {
    Digits<5> window = BlankDigits<5>();
    if (g_AirPanelUnpowered || g_OverheadLampsUnpowered) return window;

    if (LightsTestSelected()) {
        window.fill(kDigitAllSegments);
    } else if (All(g_PressControllerFailed)) {
        window.fill(kDigitMinus);
    } else if (altitudeFt == kPressAltitudeNotSet) {
        window.back() = 0;
    } else if (altitudeFt < 0) {
        // For -1500 the digits are those of 1500; the remainder keeps four of them at most, which
        // leaves the front cell free for the minus sign.
        window = NumberDigits<5>(-(altitudeFt % 10000));
        window.front() = kDigitMinus;
    } else {
        window = NumberDigits<5>(altitudeFt);
    }
    return window;
}

} // namespace

void UpdateAirPanel() {
    g_OverheatTestTicks = g_AirDuctOverheatTest.pressed ? g_OverheatTestTicks + 1 : -1;
    g_PressOutflowValveSwitch.Tick();
    g_AirDuctOverheatTest.Tick();
    g_AirTripResetButton.Tick();

    UpdateLights();
    g_FlightAltitudeDigits = AltitudeWindow(g_PressFlightAltitude);
    g_LandingAltitudeDigits = AltitudeWindow(g_PressLandingAltitude);
}

void UpdateEquipmentCooling() {
    g_EquipCoolingSupplyOffLight =
        PanelLamp(g_EquipCoolingLampsLost, g_EquipCoolingSupplyTimer.Idle() && !g_EquipCoolingSupplyLightBlank);
    g_EquipCoolingExhaustOffLight =
        PanelLamp(g_EquipCoolingLampsLost, g_EquipCoolingExhaustTimer.Idle() && !g_EquipCoolingExhaustLightBlank);
}
