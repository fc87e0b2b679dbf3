/*
 * Works the standby instruments: the dials or the integrated display, whichever g_StandbyStyle
 * selects, and the RMI pointers. Handlers for controls found on only one kind check IsfdFitted
 * where both kinds share an action, such as the baro knob or the window. The display's own buttons
 * need aircraft power.
 */
#include "panels/standby.h"

#include "outputs/key_events.h"
#include "outputs/panel_windows.h"
#include "panels/brightness.h"
#include "panels/switch_kinds.h"
#include "state/displays/standby_display.h"
#include "state/panels/standby.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"
#include "state/systems/electrical.h"

namespace {

constexpr StepEvents kBaroEvents{KeyEvent::BaroDown, KeyEvent::BaroUp};
constexpr int kAttitudeResetTicks = Seconds(10);

} // namespace

// Every style except Dials counts as the integrated display.
bool IsfdFitted() { return g_StandbyStyle != StandbyStyle::Dials; }

void StandbyAttitudeSelectorStep(Step step) {
    g_StandbyAttitudeIlsSelector = NextPosition(g_StandbyAttitudeIlsSelector, step);
}

void StandbyAttitudeCageToggle() { g_StandbyAttitudeCaged = !g_StandbyAttitudeCaged; }

void StandbyBaroKnobStep(Step step) {
    // The index directs the event to the standby altimeter, leaving the others alone.
    SendKeyEvent(kBaroEvents[step], Index(Altimeter::Standby));
    StepRound(g_StandbyBaroKnobFrame, step, kBaroKnobPictures);
}

void StandbyAltimeterBaroKnobStep(Step step) {
    if (!IsfdFitted()) StandbyBaroKnobStep(step);
}

void StandbyIsfdBaroKnobStep(Step step) {
    if (IsfdFitted()) StandbyBaroKnobStep(step);
}

void StandbyIsfdBaroStdClick() {
    if (!AircraftPowered()) return;
    g_IsfdBaroStd = !g_IsfdBaroStd;
    // Only selecting STD sends the event; leaving it just clears the flag.
    if (g_IsfdBaroStd) SendKeyEvent(KeyEvent::BaroStandard, Index(Altimeter::Standby));
}

void StandbyIsfdApproachModeClick() {
    if (AircraftPowered()) StepRound(g_IsfdApproachMode, Step::Forward);
}

void StandbyIsfdBaroUnitToggle() {
    if (AircraftPowered()) StepRound(g_IsfdBaroUnit, Step::Forward);
}

void StandbyIsfdAttitudeResetClick() {
    using enum StandbyInitState;
    if (!AircraftPowered()) return;
    // Movement during initialisation calls for the whole alignment again, not the ten-second
    // reset.
    if (g_StandbyInitState == MovedWhileInitialising) {
        g_StandbyInitState = Initialising;
        g_StandbyInitCountdown.Start(kStandbyAlignmentTicks);
    } else if (IsOneOf(g_StandbyInitState, Operating, MovedDuringReset)) {
        g_StandbyInitState = AttitudeReset;
        g_StandbyInitCountdown.Start(kAttitudeResetTicks);
        // Cleared so that motion noted before the reset does not carry over into it.
        g_StandbyMotionLatch = false;
    }
}

void StandbyIsfdBrightnessStep(Step step) {
    if (AircraftPowered()) DisplayBrightnessKnobStep(DisplayIndex::Standby, step);
}

void StandbyAttitudeFaceClick() {
    if (!IsfdFitted()) ToggleWindow(PanelWindow::StandbyInstrument);
}

void StandbyIsfdFaceClick() {
    if (IsfdFitted()) ToggleWindow(PanelWindow::StandbyInstrument);
}

void RmiSelectorToggle(Side pointer) { StepEndlessSelector(g_RmiSelector[pointer], Step::Forward); }
