/*
 * Fills the frequency windows and lamps of the tuning panels and of the VHF, NAV and ADF control
 * heads. Each update function first ticks its timers, where it has any, and then asks a ShownOn
 * function what to display. Those return an active and standby pair after weighing supply, lights
 * test, on state or failure, and the unit's own test. The timers move once a call, so a second
 * call in one tick would cut the tests short.
 */
#include "systems/radio_panels.h"

#include <algorithm>

#include "common/countdown.h"
#include "common/side.h"
#include "state/core/lighting.h"
#include "state/panels/lights.h"
#include "state/panels/radios.h"
#include "state/sim/radios.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/nav_receiver_test.h"
#include "state/systems/radio_displays.h"
#include "systems/radios/receivers.h"
#include "systems/radios/windows.h"
#include "variants/variant_profile.h"

namespace {

// A default-built pair stands for dark windows, which is how the functions below blank a display.
struct Frequencies {
    RadioWindow active;
    RadioWindow standby;
};

constexpr Frequencies InBoth(const RadioWindow& window) { return {window, window}; }

constexpr RadioWindow VhfWindow(int bcd) {
    constexpr int kHundredMhz = 0x10000;
    // The BCD value holds four digits without the leading 1 of the hundreds. 0x1850 becomes
    // 0x11850 and shows the digits 1 1 8 5 0; the mask keeps higher bits from mixing with that 1.
    return {.digits = BcdDigits<5>(kHundredMhz | (bcd & 0xFFFF)), .comPoint = true};
}

constexpr RadioWindow AdfWindow(int bcd) { return {.digits = BcdDigits<5>(bcd), .adfPoint = true}; }

constexpr RadioWindow kVhfTestPattern{.digits = AllSegments<5>(), .comPoint = true};
constexpr RadioWindow kAdfTestPattern{.digits = AllSegments<5>(), .adfPoint = true};
// Passes through VhfWindow, so its first digit is a 1 and only the other four are 8.
constexpr RadioWindow kNavTestPattern = VhfWindow(0x8888);
// Lights both points because a tuning panel can show VHF as well as ADF frequencies.
constexpr RadioWindow kRtpTestPattern{AllSegments<5>(), true, true};

Frequencies NavFrequencies(Side radio) { return {VhfWindow(NavFrequencyBcd(radio)), VhfWindow(NavStandbyBcd(radio))}; }
Frequencies ComFrequencies(Side radio) { return {VhfWindow(ComFrequencyBcd(radio)), VhfWindow(ComStandbyBcd(radio))}; }

Frequencies AdfFrequencies(Side radio) {
    return {AdfWindow(g_AdfReception[radio].frequencyBcd), AdfWindow(AdfStandbyBcd(radio))};
}

Frequencies FrequenciesOf(Radio radio) {
    const Side side = SideOf(radio);
    if (IsNav(radio)) return NavFrequencies(side);
    return IsAdf(radio) ? AdfFrequencies(side) : ComFrequencies(side);
}

Frequencies Blinking(const RadioWindow& pattern) { return RadioTestBlinkOn() ? InBoth(pattern) : Frequencies{}; }

// A panel's own test shows the pattern for its first half and nothing for the second.
Frequencies UnlessTested(const Frequencies& frequencies, const Countdown& test, const RadioWindow& pattern) {
    if (!test.Running()) return frequencies;
    // With exactly two seconds left the windows are already dark.
    return test.TicksLeft() > Seconds(2) ? InBoth(pattern) : Frequencies{};
}

void ShowOnHead(PerSide<RadioWindow>& windows, Side activeWindow, const Frequencies& shown) {
    windows[activeWindow] = shown.active;
    // The side that is not active always gets the standby frequency, so moving the transfer switch
    // swaps the two windows.
    windows[Other(activeWindow)] = shown.standby;
}

// Either this panel tunes a radio that is not its own, or another panel tunes this one's.
bool TunedOffside(Rtp panel) {
    constexpr EnumArray<Rtp, Radio> kOwnRadio{Radio::Nav1, Radio::Adf1, Radio::Nav2};
    // The count includes this panel's own selection, hence more than 1. If the Nav1 and Adf1
    // panels both select Nav1, the count of 2 marks the first, and the second is marked for having
    // left its own radio.
    return g_RtpSelectedRadio[panel] != kOwnRadio[panel] ||
           std::ranges::count(g_RtpSelectedRadio, kOwnRadio[panel]) > 1;
}

// The lights test checks the lamps and digits of a panel or head: with their supply it shows, though the radio behind
// them has failed.
Frequencies ShownOnRtp(Rtp panel) {
    if (panel == Rtp::Panel1 ? g_PanelBusUnpowered : g_RtpBus23Unpowered) return {};
    // Comes before the on switch, so a panel that is supplied but switched off takes part in the
    // lights test.
    if (LightsTestSelected()) return Blinking(kRtpTestPattern);
    if (!RtpOn(panel)) return {};
    return UnlessTested(FrequenciesOf(g_RtpSelectedRadio[panel]), g_RtpTestTimer[panel], kRtpTestPattern);
}

Frequencies ShownOnVhfHead(Side head) {
    if (g_VhfUnpowered[head]) return {};
    // Has to precede the failure check, or a failed radio would keep its head dark during the
    // lights test.
    if (LightsTestSelected()) return Blinking(kVhfTestPattern);
    return g_VhfFailed[head] ? Frequencies{}
                             : UnlessTested(ComFrequencies(head), g_VhfTestTimer[head], kVhfTestPattern);
}

Frequencies ShownOnNavHead(Side head) {
    if (g_NavInvalid[head]) return {};
    return LightsTestSelected() ? Blinking(kNavTestPattern) : NavFrequencies(head);
}

Frequencies ShownOnAdf(Side radio, bool powered, bool on) {
    if (!powered) return {};
    // These blink a tick longer than the others.
    if (LightsTestSelected()) return g_LightsTestBlink >= Seconds(1) ? InBoth(kAdfTestPattern) : Frequencies{};
    return on ? AdfFrequencies(radio) : Frequencies{};
}

} // namespace

void UpdateRadioTuningPanels() {
    for (Rtp panel : kValuesOf<Rtp>) {
        g_RtpTestTimer[panel].Tick();
        g_RtpTestKey[panel].Tick();
        // The whole row is cleared first, so the lamp of an earlier selection goes out and at most
        // one stays lit.
        g_LampRtpSelect[panel] = {};
        g_LampRtpSelect[panel][g_RtpSelectedRadio[panel]] = RtpOn(panel);
        g_LampRtpOffside[panel] = RtpOn(panel) && TunedOffside(panel);
        const Frequencies shown = ShownOnRtp(panel);
        g_RtpActiveWindow[panel] = shown.active;
        g_RtpStandbyWindow[panel] = shown.standby;
    }
}

void UpdateVhfControlHeads() {
    for (Side head : kSides) {
        g_VhfTestTimer[head].Tick();
        g_VhfTestButton[head].Tick();
        // The lamps are the head's own: its supply lights them, also over a radio that has failed.
        for (Side window : kSides) {
            // In the lights test both lamps of a head blink together; otherwise only the one
            // beside the active window is lit.
            const bool lit = LightsTestSelected() ? RadioTestBlinkOn() : window == g_VhfHeadTransfer[head];
            g_LampVhfActive[head][window] = lit && !g_VhfUnpowered[head];
        }
        ShowOnHead(g_VhfWindow[head], g_VhfHeadTransfer[head], ShownOnVhfHead(head));
    }
}

void UpdateNavReceivers() {
    for (Side head : kSides) {
        g_VorTestTimer[head].Tick();
        g_IlsTestTimer[head].Tick();
        g_NavTestSwitch[head].Tick();
        const Frequencies shown = ShownOnNavHead(head);
        g_NavActiveWindow[head] = shown.active;
        g_NavStandbyWindow[head] = shown.standby;
    }
}

void UpdateAdfReceivers() {
    for (Side radio : kSides) {
        if (Variant().radioFit == RadioFit::BusinessJet) {
            // There is a single window for each receiver here, so the standby frequency is
            // dropped. Power on any of the ADF panels is enough for both.
            g_AdfWindow[radio] =
                ShownOnAdf(radio, Any(g_AdfPanelPowered), g_AdfModeSelector[radio] != AdfMode::Off).active;
        } else {
            // The left receiver counts as on whenever the aircraft has power, while the right one
            // also needs AC.
            const bool on = radio == Side::Left || AcPowered();
            ShowOnHead(g_AdfHeadWindow[radio], g_AdfHeadTransfer[radio], ShownOnAdf(radio, AircraftPowered(), on));
        }
    }
}
