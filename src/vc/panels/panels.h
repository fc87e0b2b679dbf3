#pragma once

#include <string>

#include "common/side.h"
#include "vc/vc_panel.h"

// The tables of the 3D cockpit, as far as the variant has the controls. The models are built to these names and codes,
// so the misspelt names stay.

VcPanel VcAirSystem();
VcPanel VcAntiIce();
VcPanel VcAutomaticFlight();
VcPanel VcCommunications();
VcPanel VcElectrical();
VcPanel VcEngineApu();
VcPanel VcFireProtection();
VcPanel VcFlightControl();
VcPanel VcHud();
VcPanel VcEfis(Side side);
VcPanel VcDisplaySources();
VcPanel VcDisplaySelect();
VcPanel VcDisplayBrightness();
VcPanel VcStandbyInstruments();
VcPanel VcNavigation();
VcPanel VcFuel();
VcPanel VcHydraulics();
VcPanel VcGear();
VcPanel VcWarningSystems();
VcPanel VcMiscellaneous();

// "VC_CAPT_ET_SW_VAL" or "VC_FO_ET_SW_VAL".
inline std::string PilotsName(Side side, const std::string& rest) {
    return (side == Side::Left ? "VC_CAPT_" : "VC_FO_") + rest;
}

// Of a keypad whose digits 1 to 9 have a run of codes.
inline void AddDigitKeys(VcPanel& panel, int codeOfOne, int codeOfZero, void (*press)(int digit)) {
    for (int digit = 0; digit <= 9; ++digit)
        panel.Click(digit == 0 ? codeOfZero : codeOfOne + digit - 1, {press, digit});
}
