/*
 * Builds the table of the navigation controls: transfer switches, inertial reference units,
 * radios, transponder and weather radar. The helpers add to one VcPanel and so draw on one range
 * of codes. The variant's radio fit picks either two ADF control heads or the single ADF panel.
 * Those two share knob codes, so only one of them may be added to a table.
 */
#include "common/text.h"
#include "panels/irs.h"
#include "panels/radios.h"
#include "panels/transfer.h"
#include "panels/transponder.h"
#include "panels/weather_radar.h"
#include "state/panels/irs.h"
#include "state/panels/radios.h"
#include "state/panels/transfer.h"
#include "state/panels/transponder.h"
#include "state/panels/weather_radar.h"
#include "state/systems/radio_displays.h"
#include "variants/variant_profile.h"
#include "vc/panels/panels.h"

namespace {

using enum Side;

// Of the tenths, units, tens and hundreds of one ADF window. Each lowers its digit, and the next code raises it.
using AdfKnobCodes = EnumArray<AdfDigit, int>;

// As [head][window]. The two windows of a business jet's panel have the codes of the first head.
constexpr PerSide<PerSide<AdfKnobCodes>> kAdfKnobCodes{{
    {{{29, 81, 79, 27}, {35, 85, 83, 33}}},
    {{{40, 89, 87, 38}, {46, 93, 91, 44}}},
}};

void AddTransferSwitches(VcPanel& panel) {
    panel.Show("VC_VHF_NAV_SW_VAL", &g_VhfNavTransferSwitch).Steps(1, VhfNavTransferSwitchStep);
    panel.Show("VC_IRS_SW_VAL", &g_IrsTransferSelector).Steps(3, IrsTransferSwitchStep);
    // Where the switch is not fitted, codes 5 and 6 stay without an action, and the codes after
    // them do not move.
    if (FmcTransferSwitchFitted()) panel.Show("VC_FMC_SW_VAL", &g_FmcTransferSwitch).Steps(5, FmcTransferSwitchStep);
}

void AddIrs(VcPanel& panel) {
    panel.Show("VC_DSPL_SEL_SW_VAL", &g_IrsDisplaySelector).Steps(7, IrsDisplaySelectorTurn);
    panel.Show("VC_SYS_DSPL_SW_VAL", &g_IrsSysDisplay).Click(9, IrsSysDisplaySwitchToggle);
    // Digits 1 to 9 have codes 10 to 18. Zero is apart at 20, between enter at 19 and clear at 21.
    AddDigitKeys(panel, 10, 20, IrsDigitKey);
    panel.Click(19, IrsEnterKey).Click(21, IrsClearKey);
    // Two codes for each selector: 22 and 23, then 24 and 25.
    for (Side irs : kSides) {
        panel.Show(Format("VC_IRS_%d_SW_VAL", Number(irs)), &g_IrsModeSelector[irs])
            .Steps(22 + 2 * Index(irs), {IrsModeSelectorStep, irs});
    }
}

void AddAdfPanel(VcPanel& panel) {
    constexpr PerSide<const char*> kModeNames{"VC_ADF_Left_Mode_SW_VAL", "VC_ADF_Right_Mode_SW_VAL"};
    panel.Show("VC_ADF_Tone_SW_VAL", &g_AdfToneSwitch).Steps(48, AdfPanelToneSwitchStep);
    for (Side radio : kSides) {
        // Reversed, so the lower code steps forward: 50 forward and 51 back for the left radio, 52
        // and 53 for the right.
        panel.Show(kModeNames[radio], &g_AdfModeSelector[radio])
            .ReversedSteps(50 + 2 * Index(radio), {AdfPanelModeStep, radio});
        for (AdfDigit digit : kValuesOf<AdfDigit>)
            panel.Steps(kAdfKnobCodes[Left][radio][digit], {AdfPanelDigitStep, radio, digit});
    }
}

void AddAdfHead(VcPanel& panel, Side head) {
    // A head's keys lie around its knob codes. On the left, 26 is the transfer key, 27 to 30
    // belong to knobs, 31 and 32 are mode and tone, and 33 to 36 are knobs again. The remaining
    // knobs have codes from 79 up, so changing a base here means checking the table of knob codes
    // as well.
    const int first = head == Left ? 26 : 37;
    panel.Show(Format("VC_ADF_%d_SW_VAL", Number(head)), &g_AdfHeadTransfer[head])
        .Click(first, {AdfControlHeadTransferClick, head});
    panel.Show(Format("VC_ADF_%d_Mode_SW_VAL", Number(head)), &g_AdfHeadMode[head])
        .Click(first + 5, {AdfControlHeadModeToggle, head});
    panel.Show(Format("VC_ADF_%d_Tone_SW_VAL", Number(head)), &g_AdfHeadTone[head])
        .Click(first + 6, {AdfControlHeadToneToggle, head});
    for (Side window : kSides) {
        for (AdfDigit digit : kValuesOf<AdfDigit>)
            panel.Steps(kAdfKnobCodes[head][window][digit], {AdfControlHeadDigitStep, head, window, digit});
    }
}

void AddNavHead(VcPanel& panel, Side head) {
    // Six codes for each head: transfer, test, then a pair for each of two knobs. The left head
    // has 54 to 59 and the right 60 to 65, and a third knob on the left would collide with the
    // right head's transfer key.
    const int first = head == Left ? 54 : 60;
    panel.Click(first, {NavControlTransferClick, head});
    panel.Show(Format("VC_NAV_%d_Test_SW_VAL", Number(head)), &g_NavTestSwitch[head])
        .Click(first + 1, {NavControlTestClick, head});
    for (TuningKnob knob : kValuesOf<TuningKnob>)
        panel.Steps(first + 2 + 2 * Index(knob), {NavControlKnobStep, head, knob});
}

void AddTransponder(VcPanel& panel) {
    // The position comes from a function instead of a variable, so it is worked out anew at each
    // write.
    panel.Show("VC_Transponder_Mode_SW_VAL", TransponderSelectorPosition).Steps(66, TransponderModeSelectorStep);
    panel.Show("VC_Transponder_Fail_Light_VAL", &g_LampXpdrFail);
    panel.Show("VC_Transponder_ATC_SW_VAL", &g_XpdrSelect).Click(68, TransponderAtcSelectToggle);
    // Four digits take 69 to 76, two codes each, right up to the ident button at 77.
    for (SquawkDigit digit : kValuesOf<SquawkDigit>) panel.Steps(69 + 2 * Index(digit), {TransponderCodeStep, digit});
    panel.Show("VC_Transponder_IDENT_SW_VAL", &g_XpdrIdentButton).Click(77, TransponderIdentClick);
    panel.Show("VC_Transponder_ALT_SW_VAL", &g_XpdrAltSource).Click(78, TransponderAltSourceToggle);
}

void AddWeatherRadar(VcPanel& panel) {
    panel.Show("VC_Weather_Radar_Mode_SW_VAL", &g_WeatherRadarMode).Steps(96, WeatherRadarModeStep);
    panel.Show("VC_Weather_Radar_Gain_Control_SW_VAL", &g_WeatherRadarGain).Steps(98, WeatherRadarGainStep);
    panel.Show("VC_Weather_Radar_Tilt_SW_VAL", &g_WeatherRadarTilt).Steps(100, WeatherRadarTiltStep);
}

} // namespace

VcPanel VcNavigation() {
    VcPanel panel("VC_Navigation_SW_trigger_VAL");
    AddTransferSwitches(panel);
    AddIrs(panel);
    for (Side head : kSides) AddNavHead(panel, head);
    AddTransponder(panel);
    AddWeatherRadar(panel);
    // Both branches use the first head's knob codes, such as 27 to 30, so adding both would trip
    // the assert in Click.
    if (Variant().radioFit == RadioFit::Airline) {
        for (Side head : kSides) AddAdfHead(panel, head);
    } else {
        AddAdfPanel(panel);
        panel.Click(95, TransponderTestClick);
    }
    return panel;
}
