/*
 * Builds five panels around the displays: the head-up display's keypad, an EFIS control panel for
 * either pilot, the source switches, the display selectors and the brightness knobs. Each public
 * function makes its own VcPanel, so click codes start again from 1 in each and may repeat between
 * panels. Controls that differ only by code and target are kept in tables and added in a loop,
 * while those with a position to show are mostly written out. Handlers that serve both pilots are
 * bound to a side when the panel is built.
 */
#include "hud/control_panel.h"
#include "panels/brightness.h"
#include "panels/display_select.h"
#include "panels/efis.h"
#include "panels/transfer.h"
#include "state/hud/control_panel.h"
#include "state/panels/brightness.h"
#include "state/panels/display_select.h"
#include "state/panels/efis.h"
#include "state/panels/transfer.h"
#include "state/persistence/options.h"
#include "vc/panels/panels.h"

namespace {

using enum Side;

// The press handlers share one signature, so VcEfis can bind the side to any of them. The codes
// fill the gaps left by the selectors: 12, for example, lies between the baro knob, which starts
// at 10, and the left VOR/ADF switch at 13.
constexpr struct {
    int code;
    void (*press)(Side);
} kEfisButtons[] = {
    {5, EfisMinsResetButton}, {6, EfisFpvButton},  {7, EfisMtrsButton},  {12, EfisBaroStd},   {19, EfisCtrButton},
    {22, EfisTfcButton},      {23, EfisWxrButton}, {24, EfisStaButton},  {25, EfisWptButton}, {26, EfisArptButton},
    {27, EfisDataButton},     {28, EfisPosButton}, {29, EfisTerrButton},
};

// The codes go up by two because each knob needs one for either direction.
constexpr struct {
    const char* name;
    int code;
    DisplayIndex display;
} kBrightnessKnobs[] = {
    {"VC_CAPT_OUTBD_DU_BRT_SW_VAL", 1, DisplayIndex::PfdCaptain},
    {"VC_CAPT_INBD_DU_BRT_SW_VAL", 3, DisplayIndex::NdCaptain},
    {"VC_LOWER_DU_BRT_SW_VAL", 5, DisplayIndex::LowerDu},
    {"VC_UPPER_DU_BRT_SW_VAL", 7, DisplayIndex::UpperDu},
    {"VC_FO_INBD_DU_BRT_SW_VAL", 9, DisplayIndex::NdFirstOfficer},
    {"VC_FO_OUTBD_DU_BRT_SW_VAL", 11, DisplayIndex::PfdFirstOfficer},
};

// The model counts the positions of these two selectors the other way round.
void AddMinsAndBaro(VcPanel& panel, Side side) {
    // The captain's name carries no mark of its side, while the first officer's has FO in it.
    constexpr PerSide<const char*> kBaroNames{"VC_EFIS_BARO_SW_VAL", "VC_FO_EFIS_BARO_SW_VAL"};
    // The comparison gives the model 0 for Radio and 1 for Baro, whatever the values of the enum
    // are. The clicks set a definite position rather than toggling, so repeating one asks for the
    // same position again.
    panel.Show(PilotsName(side, "EFIS_MINS_SW_VAL"), [side] { return g_EfisMinsSelector[side] == MinsReference::Baro; })
        .Click(1, {EfisMinsSelectorSet, side, MinsReference::Radio})
        .Click(2, {EfisMinsSelectorSet, side, MinsReference::Baro})
        .Steps(3, {EfisMinsKnobStep, side});
    // Inches show as 0 and hectopascals as 1.
    panel.Show(kBaroNames[side], [side] { return g_EfisBaroSelector[side] == BaroUnit::Hectopascals; })
        .Click(8, {EfisBaroSelectorSet, side, BaroUnit::Inches})
        .Click(9, {EfisBaroSelectorSet, side, BaroUnit::Hectopascals})
        .Steps(10, {EfisBaroKnobStep, side});
}

} // namespace

VcPanel VcHud() {
    VcPanel panel("VC_HUD_SW_trigger_VAL");
    AddDigitKeys(panel, 1, 10, HudControlDigitKey);
    // Neither these three keys nor the digits have a variable here, so they are clicked without
    // anything being shown.
    panel.Click(11, HudControlEnterKey).Click(13, HudControlSwapModesKey).Click(14, HudControlCycleStandbyModeKey);
    panel.Show("VC_HUD_KB_TEST_SW_VAL", &g_HudTestLamp).Click(12, HudControlTestKey);
    panel.Show("VC_HUD_RWY_SW_VAL", &g_HudRwyLamp).Click(15, HudControlRunwayKey);
    panel.Show("VC_HUD_GS_SW_VAL", &g_HudGsLamp).Click(16, HudControlGlideslopeKey);
    panel.Show("VC_HUD_CLR_SW_VAL", &g_HudClrLamp).Click(17, HudControlClearKey);
    // A lamp alone, with no click code.
    panel.Show("VC_HUD_FAULT_Light_VAL", &g_HudFaultLamp);
    panel.Show("VC_HUD_Annunciator_FAIL_Light_VAL", &g_HudFailLamp).Click(18, HudAnnunciatorClick);
    return panel;
}

// Called with either side. Both panels use the same codes and are told apart by the names that
// PilotsName makes and by the side bound into the handlers.
VcPanel VcEfis(Side side) {
    VcPanel panel(PilotsName(side, "EFIS_SW_trigger_VAL"));
    AddMinsAndBaro(panel, side);
    panel.Show(PilotsName(side, "EFIS_VORADF_L_SW_VAL"), &g_EfisVorAdfSwitch[side][Left])
        .Steps(13, {EfisVorAdfSwitchStep, side, Left});
    panel.Show(PilotsName(side, "EFIS_VORADF_R_SW_VAL"), &g_EfisVorAdfSwitch[side][Right])
        .Steps(15, {EfisVorAdfSwitchStep, side, Right});
    panel.Show(PilotsName(side, "EFIS_ND_Mode_SW_VAL"), &g_EfisModeKnob[side]).Steps(17, {EfisModeSelectorStep, side});
    panel.Show(PilotsName(side, "EFIS_ND_Range_SW_VAL"), &g_EfisRangeKnob[side])
        .Steps(20, {EfisRangeSelectorStep, side});
    // These buttons have codes but no variable to show.
    for (const auto& button : kEfisButtons) panel.Click(button.code, {button.press, side});
    return panel;
}

VcPanel VcDisplaySources() {
    VcPanel panel("VC_DSPY_SW_trigger_VAL");
    panel.Show("VC_DSPY_Source_SW_VAL", &g_DisplaysSourceSelector).Steps(1, DisplaysSourceSelectorStep);
    panel.Show("VC_DSPY_Control_Panel_SW_VAL", &g_DisplayControlPanelSource).Steps(3, DisplaysControlPanelSwitchStep);
    return panel;
}

VcPanel VcDisplaySelect() {
    constexpr PerSide<const char*> kMainPanelNames{"VC_Main_Panel_DU_CAPT_SW_VAL", "VC_Main_Panel_DU_FO_SW_VAL"};
    constexpr PerSide<const char*> kLowerNames{"VC_Lower_DU_SW_VAL", "VC_Lower_DU1_SW_VAL"};
    VcPanel panel("VC_Display_Select_SW_trigger_VAL");
    // The background follows an option rather than a switch, so nothing here can be clicked.
    panel.Show("VC_Display_Select_Background_VAL", &g_Options.pfdStyle);
    for (Side side : kSides) {
        // The position depends on the side as well as on the selector, so the raw selector state
        // is not shown directly. The lambda reads the selector each time it is called.
        panel.Show(kMainPanelNames[side], [side] { return KnobPosition(side, g_MainPanelDuSelector[side]); })
            .Steps(1 + 4 * Index(side), {DisplaySelectMainPanelDuSelectorStep, side});
        // The two selectors of a side take turns in the codes: the left side has 1 and 3, the
        // right side 5 and 7.
        panel.Show(kLowerNames[side], [side] { return KnobPosition(side, g_LowerDuKnob[side]); })
            .Steps(3 + 4 * Index(side), {DisplaySelectLowerDuSelectorStep, side});
    }
    return panel;
}

VcPanel VcDisplayBrightness() {
    VcPanel panel("VC_DU_BRT_SW_trigger_VAL");
    panel.KeepClickThroughRegistration();
    for (const auto& [name, code, display] : kBrightnessKnobs)
        panel.Show(name, &g_DisplayBrightness[display]).Steps(code, {DisplayBrightnessKnobStep, display});
    return panel;
}
