/*
 * Each update moves the button, self-test and knob timers on and rebuilds the fail lamp and the
 * code digits from the selected transponder's state. In between, the standby byte goes out to the
 * simulator in an exchange of its own. The lights test overrides the fail lamp and, while the
 * transponder has power, the window.
 */
#include "systems/transponder.h"

#include <cstdint>

#include "common/countdown.h"
#include "common/side.h"
#include "outputs/sounds.h"
#include "platform/fsuipc.h"
#include "state/panels/lights.h"
#include "state/panels/transfer.h"
#include "state/panels/transponder.h"
#include "state/sim/link.h"
#include "state/sim/radios.h"
#include "state/sim/sounds.h"
#include "state/systems/digits.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/equipment/warning_computers.h"
#include "state/systems/irs.h"
#include "state/systems/radio_displays.h"
#include "state/systems/tcas.h"
#include "systems/radios/windows.h"

namespace {

bool TcasPassesTest() {
    const Side irs = SourceFor(Side::Left, g_IrsTransferSelector);
    // An IRS in attitude mode passes only while its timer runs and a heading has been entered; in
    // Nav it needs neither.
    const bool headingEntered =
        g_IrsState[irs] == IrsState::Attitude && g_IrsAttLevelTimer[irs].Running() && g_IrsEnteredHeading != kNoHeading;
    return g_FsuipcTraffic && !g_TcasInoperative && (g_IrsState[irs] == IrsState::Nav || headingEntered);
}

// Online traffic programs read from this byte whether we are squawking.
void ReportStandby() {
    constexpr std::uint32_t kStandbyOffset = 0x7B91;
    if (!g_FsuipcLinked) return;
    const std::uint8_t standby = g_XpdrFailed[g_XpdrSelect] || g_XpdrModeSelector.position < XpdrMode::TaOnly;
    Fsuipc().Write(kStandbyOffset, standby);
    Fsuipc().Exchange();
}

Digits<4> CodeWindow() {
    if (!g_XpdrPowered[g_XpdrSelect]) return BlankDigits<4>();
    if (!LightsTestSelected() && !g_TcasTestCountdown.Running()) return BcdDigits<4>(TransponderCodeBcd());
    // The lights test wins over the self-test, which lights all segments while more than 6.5
    // seconds remain and then leaves the window blank.
    const bool lit = LightsTestSelected() ? RadioTestBlinkOn() : g_TcasTestCountdown.TicksLeft() > Seconds(6.5);
    return lit ? AllSegments<4>() : BlankDigits<4>();
}

} // namespace

void UpdateTransponder() {
    g_XpdrIdentButton.Tick();
    if (g_TcasTestCountdown.Tick()) PlaySound(TcasPassesTest() ? Sound::TcasTestOk : Sound::TcasTestFail);
    g_LampXpdrFail =
        !g_PanelLampBusUnpowered && (LightsTestSelected() ? RadioTestBlinkOn() : g_XpdrFailed[g_XpdrSelect]);
    ReportStandby();
    g_XpdrCodeDigits = CodeWindow();
    // The timer is ticked first, so it runs on even when the knob has left Test, and the knob is
    // then not forced to Standby.
    if (g_XpdrModeSelector.returnTimer.Tick() && g_XpdrModeSelector.position == XpdrMode::Test) {
        g_XpdrModeSelector.position = XpdrMode::Standby;
    }
}
