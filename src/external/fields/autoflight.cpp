/*
 * Publishes the mode control panel, the autoflight status lights and the mode annunciations at
 * fixed offsets. Each function covers one of these groups and only reads state, so their order
 * does not matter. Within a call the order of the values is the layout.
 */
#include "external/fields/fields.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/mcp_display.h"
#include "state/panels/warnings.h"
#include "state/perf/messages.h"
#include "state/systems/electrical.h"
#include "state/systems/warning_lights.h"

namespace {

using enum Side;

void WriteModeControlPanel(FieldWriter& fields) {
    const McpLights& lights = g_McpLights;
    fields.Ints(424, g_McpCourseDigits[Left], lights.atArm, g_AtArmSwitch);
    fields.Ints(444, g_McpSpeedLimitSymbol, g_McpSpeedDigits, lights.vnav, g_McpHeadingDigits, lights.lnav);
    fields.Ints(480, g_McpAltitudeDigits, g_McpVsSign, g_McpVsDigits, lights.cmd, g_McpCourseDigits[Right]);
    fields.Ints(540, g_McpCourseKnob[Left].frame, lights.master[Left]);
    fields.Ints(548, g_McpChangeoverButton, g_McpSpeedKnob.frame, g_McpSpdIntvButton);
    fields.Ints(560, g_McpBankAngleIndex, g_McpHeadingKnob.frame, lights.vorLoc);
    fields.Ints(572, g_McpAltitudeKnob.frame, g_McpAltIntvButton, g_McpVsWheel.frame, lights.cws);
    fields.Ints(592, lights.master[Right], g_McpCourseKnob[Right].frame, g_FdSwitch[Left]);
    fields.Ints(604, lights.n1, lights.speed, lights.lvlChg, lights.hdgSel, lights.app, lights.altHold, lights.vs);
    // Inverted, so that 1 stands for a lowered disengage bar.
    fields.Ints(632, !g_ApDisengageBarUp, g_FdSwitch[Right]);
    // The altitude as one number, apart from the single digits written at 480.
    fields.Ints(3392, g_McpAltitude);
}

// The FMC lights are published steady, also while they flash.
void WriteStatusLights(FieldWriter& fields) {
    // An alert on either side lights both FMC fields, as long as the aircraft has power.
    const bool fmcAlert = AircraftPowered() && g_FmcAlertLight != PerSide<FmcAlertLight>::Filled(FmcAlertLight::Off);
    // Any state but Dark is written as 1, so the kind of light is not passed on.
    fields.Ints(640, g_LampAp != AutoflightLamp::Dark, g_LampAt != AutoflightLamp::Dark);
    fields.Ints(648, fmcAlert || g_LampFmc[Left], fmcAlert || g_LampFmc[Right], g_ApAtTestSwitch);
}

void WriteModeAnnunciations(FieldWriter& fields) {
    fields.Ints(3720, g_AtFmaShown.code, g_AfdsStatusShown.code);
    // Pitch comes before roll here, but after it in the CWS pair below.
    fields.Ints(3728, g_PitchFmaShown.code, g_ArmedPitchFmaCode, g_RollFmaShown.code, g_ArmedRollFmaCode);
    fields.Ints(3744, g_CwsRollShown.code, g_CwsPitchShown.code);
}

} // namespace

void WriteAutoflightFields(FieldWriter& fields) {
    WriteModeControlPanel(fields);
    WriteStatusLights(fields);
    WriteModeAnnunciations(fields);
}
