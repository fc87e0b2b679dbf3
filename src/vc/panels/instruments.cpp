/*
 * Builds the table of the standby instruments, where the variant decides how much can be clicked.
 * The clocks' controls, the approach selector and the caging control are left out for a business
 * jet, while the chronograph needles and the standby display's keys stay. Codes do not move
 * between variants: 5 to 25 just go unused on a business jet.
 */
#include "panels/clocks.h"
#include "panels/standby.h"
#include "state/panels/clocks.h"
#include "state/panels/standby.h"
#include "state/persistence/options.h"
#include "state/systems/clocks.h"
#include "state/vc/link.h"
#include "variants/variant_profile.h"
#include "vc/panels/panels.h"

namespace {

// Read only to be written, so what it reads is what the 3D cockpit shows.
int ChronographSecond(Side clock) { return g_VcChronographSecond[clock] = g_ChrTicks[clock] / kTicksPerSecond % 60; }

void AddAirlinerClock(VcPanel& panel, Side clock) {
    // Each clock owns nine codes, 5 to 13 on the left and 14 to 22 on the right. Five go to the
    // two keys and the three timer states, which leaves 10 to 13 for four set positions on the
    // left; a fifth would run into the right clock's 14.
    const int first = clock == Side::Left ? 5 : 14;
    panel.Show(PilotsName(clock, "Chronograph_SW_VAL"), &g_ClockChrKey[clock]).Click(first, {ClockChrClick, clock});
    panel.Show(PilotsName(clock, "Date_SW_VAL"), &g_ClockDateKey[clock]).Click(first + 1, {ClockDateTimeClick, clock});
    panel.Show(PilotsName(clock, "ET_SW_VAL"), &g_ClockEtState[clock])
        .Click(first + 2, {ClockEtSelect, clock, ElapsedTimeState::Run})
        .Click(first + 3, {ClockEtSelect, clock, ElapsedTimeState::Hold})
        .Click(first + 4, {ClockEtSelect, clock, ElapsedTimeState::Reset});
    panel.Show(PilotsName(clock, "Clock_Set_SW_VAL"), &g_ClockSetSelector[clock]);
    for (ClockSetPosition position : kValuesOf<ClockSetPosition>)
        panel.Click(first + 5 + Index(position), {ClockSetSelectorSet, clock, position});
}

void AddAirlinerInstruments(VcPanel& panel) {
    for (Side clock : kSides) AddAirlinerClock(panel, clock);
    panel.Show("VC_Approach_Selector_SW_VAL", &g_StandbyAttitudeIlsSelector).Steps(23, StandbyAttitudeSelectorStep);
    panel.Show("VC_Caging_Control_SW_VAL", &g_StandbyAttitudeCaged).Click(25, StandbyAttitudeCageToggle);
}

void AddIsfdKeys(VcPanel& panel) {
    panel.Click(26, StandbyIsfdApproachModeClick).Click(27, StandbyIsfdBaroUnitToggle);
    // Reversed, so 28 steps forward and 29 back.
    panel.ReversedSteps(28, StandbyIsfdBrightnessStep);
    panel.Click(30, StandbyIsfdAttitudeResetClick).Click(31, StandbyIsfdBaroStdClick);
}

} // namespace

VcPanel VcStandbyInstruments() {
    using enum Side;
    VcPanel panel("VC_Standby_Inst_SW_trigger_VAL");
    // Registration then leaves the trigger alone, and a click that waits in it is still served by
    // the next ServeClick.
    panel.KeepClickThroughRegistration();
    panel.Show("VC_Standby_Instrument_Style_VAL", &g_StandbyStyle);
    panel.Show("VC_Altimeter_Airspeed_SW_VAL", &g_StandbyBaroKnobFrame).Steps(1, StandbyBaroKnobStep);
    panel.Show("VC_RMI_Left_SW_VAL", &g_RmiSelector[Left]).Click(3, {RmiSelectorToggle, Left});
    panel.Show("VC_RMI_Right_SW_VAL", &g_RmiSelector[Right]).Click(4, {RmiSelectorToggle, Right});
    for (Side clock : kSides) panel.Show(PilotsName(clock, "Chronograph_needle_VAL"), {ChronographSecond, clock});
    if (!Variant().businessJet) AddAirlinerInstruments(panel);
    AddIsfdKeys(panel);
    return panel;
}
