/*
 * Tunes the COM, NAV and ADF radios from the tuning panels and control heads. A handler checks
 * that its panel can work, steps the present BCD frequency and sends the result to the simulator
 * as a key event. The ADF standby frequency is the exception: it is kept through SetAdfStandby.
 * The tuning panels first look up which radio is selected, while the control heads belong to one
 * radio and are told which window was used.
 */
#include "panels/radios.h"

#include "nav/ils.h"
#include "outputs/key_events.h"
#include "panels/switch_kinds.h"
#include "state/perf/nav_tuning.h"
#include "state/sim/radios.h"
#include "state/systems/electrical.h"
#include "state/systems/nav_receiver_test.h"
#include "state/systems/radio_displays.h"
#include "systems/radios/receivers.h"
#include "variants/variant_profile.h"

namespace {

constexpr int kWindowTestTicks = Seconds(4);
constexpr int kVorTestTicks = Seconds(42);

// Indexed by radio, then digit, then step, with the down event first in each pair. The rows must
// keep the order of the AdfDigit values.
constexpr PerSide<EnumArray<AdfDigit, StepEvents>> kAdfDigitEvents{{
    {{{KeyEvent::Adf1TenthsDown, KeyEvent::Adf1TenthsUp},
      {KeyEvent::Adf1UnitsDown, KeyEvent::Adf1UnitsUp},
      {KeyEvent::Adf1TensDown, KeyEvent::Adf1TensUp},
      {KeyEvent::Adf1HundredsDown, KeyEvent::Adf1HundredsUp}}},
    {{{KeyEvent::Adf2TenthsDown, KeyEvent::Adf2TenthsUp},
      {KeyEvent::Adf2UnitsDown, KeyEvent::Adf2UnitsUp},
      {KeyEvent::Adf2TensDown, KeyEvent::Adf2TensUp},
      {KeyEvent::Adf2HundredsDown, KeyEvent::Adf2HundredsUp}}},
}};

int StepCom(int bcd, TuningKnob knob, Step step) {
    return knob == TuningKnob::Whole ? StepComMhz(bcd, step) : StepFraction(bcd, step);
}

void TuneComStandby(Side radio, TuningKnob knob, Step step) {
    SendKeyEvent(kComStandbySetEvent[radio], StepCom(ComStandbyBcd(radio), knob, step));
}

void TuneNavStandby(Side radio, TuningKnob knob, Step step) {
    const int bcd = NavStandbyBcd(radio);
    SendKeyEvent(kNavStandbySetEvent[radio],
                 knob == TuningKnob::Whole ? StepNavMhz(bcd, step) : StepFraction(bcd, step));
}

void TuneAdfStandby(Side radio, TuningKnob knob, Step step) {
    const int bcd = AdfStandbyBcd(radio);
    // The whole ring steps the kHz and the fraction ring only the tenths digit.
    SetAdfStandby(radio, knob == TuningKnob::Whole ? StepAdfKhz(bcd, step) : StepAdfDigit(bcd, AdfDigit::Tenths, step));
}

void TakeNavFromFmc(Side radio) {
    g_NavAutoTune[radio] = false;
    g_NavManualMark[radio] = true;
}

void SwapNav(Side radio) {
    g_NavTunedByFmc[radio] = true;
    SendKeyEvent(kNavSwapEvent[radio], 1);
}

// The simulator has no standby frequency to swap with.
void SwapAdf(Side radio) {
    // The active frequency is read before the set event replaces it. With 350 active and 410 in
    // standby, 410 goes to the receiver and 350 becomes the standby.
    const int active = g_AdfReception[radio].frequencyBcd;
    SendKeyEvent(kAdfSetEvent[radio], MakeAdfSetValue(AdfStandbyBcd(radio)));
    SetAdfStandby(radio, active);
}

} // namespace

void RadioTuningOffSwitchClick(Rtp panel) {
    PlaySound(Sound::Click);
    if (!AircraftPowered()) return;
    // A panel being switched on starts with NAV 1; switching it off leaves the selection alone.
    if (g_RtpPanelOff[panel]) g_RtpSelectedRadio[panel] = Radio::Nav1;
    g_RtpPanelOff[panel] = !g_RtpPanelOff[panel];
}

void RadioTuningSelect(Rtp panel, Radio radio) {
    PlaySound(Sound::Click);
    // Without power, or with the panel off, the key only clicks.
    if (RtpOn(panel)) g_RtpSelectedRadio[panel] = radio;
}

// The key ends the automatic tuning of the panel's NAV receiver whatever is selected, and also without power.
void RadioTuningTransferClick(Rtp panel) {
    PlaySound(Sound::Click);
    TakeNavFromFmc(panel == Rtp::Panel1 ? Side::Left : Side::Right);
    if (!RtpOn(panel)) return;

    const Radio radio = g_RtpSelectedRadio[panel];
    if (IsNav(radio)) return SwapNav(SideOf(radio));
    if (IsAdf(radio)) return SwapAdf(SideOf(radio));
    // Whatever is neither NAV nor ADF is treated as a COM radio, here and in RadioTuningKnobStep.
    SendKeyEvent(kComSwapEvent[SideOf(radio)], 1);
}

void RadioTuningKnobStep(Rtp panel, TuningKnob knob, Step step) {
    if (!RtpOn(panel)) return;
    const Radio radio = g_RtpSelectedRadio[panel];
    if (IsNav(radio)) return TuneNavStandby(SideOf(radio), knob, step);
    if (IsAdf(radio)) return TuneAdfStandby(SideOf(radio), knob, step);
    TuneComStandby(SideOf(radio), knob, step);
}

void RadioTuningTestClick(Rtp panel) {
    PressButton(g_RtpTestKey[panel]);
    // The key moves in any case, but the window test needs a working panel.
    if (RtpOn(panel)) g_RtpTestTimer[panel].Start(kWindowTestTicks);
}

void NavControlKnobStep(Side head, TuningKnob knob, Step step) {
    if (!g_NavInvalid[head]) TuneNavStandby(head, knob, step);
}

void NavControlTransferClick(Side head) {
    PlaySound(Sound::Click);
    // Unlike the tuning panel's transfer key, an invalid head leaves the automatic tuning
    // untouched.
    if (g_NavInvalid[head]) return;
    SwapNav(head);
    TakeNavFromFmc(head);
}

void NavControlTestClick(Side head) {
    HoldTestButton(g_NavTestSwitch[head]);
    // The active frequency, not the standby, decides which test runs.
    const bool ils = IsIlsFrequency(NavFrequencyBcd(head));
    // An ILS test depends on the control head's status and a VOR test on the receiver's.
    if ((ils ? g_NavControlStatus : g_NavReceiverStatus)[head] != UnitStatus::Operating) return;

    // Stored at the click, so retuning during the test does not change which kind it is.
    g_NavTestIsIls[head] = ils;
    if (ils) {
        // The ILS test length comes from the aircraft variant; the VOR test lasts a fixed 42
        // seconds.
        g_IlsTestTimer[head].Start(Seconds(Variant().ilsTestSeconds));
    } else {
        g_VorTestTimer[head].Start(kVorTestTicks);
    }
}

void AdfPanelModeStep(Side radio, Step step) { StepSwitch(g_AdfModeSelector[radio], step); }

void AdfPanelToneSwitchStep(Step step) { StepSwitch(g_AdfToneSwitch, step); }

void AdfPanelTestButtonClick() { PlaySound(Sound::Click); }

void AdfPanelDigitStep(Side radio, AdfDigit digit, Step step) {
    if (!AircraftPowered() || g_AdfModeSelector[radio] == AdfMode::Off) return;
    // Units, tens and hundreds have step events of their own here. The tenths go out as a complete
    // new frequency, which for the right radio also needs AC power.
    if (digit != AdfDigit::Tenths) {
        SendKeyEvent(kAdfDigitEvents[radio][digit][step]);
    } else if (radio == Side::Left || AcPowered()) {
        SendKeyEvent(kAdfSetEvent[radio],
                     MakeAdfSetValue(StepAdfDigit(g_AdfReception[radio].frequencyBcd, digit, step)));
    }
}

void AdfControlHeadModeToggle(Side head) {
    // Any mode other than ADF goes to ADF.
    MoveSwitch(g_AdfHeadMode[head], g_AdfHeadMode[head] == AdfMode::Adf ? AdfMode::Antenna : AdfMode::Adf);
}

void AdfControlHeadToneToggle(Side head) { FlipSwitch(g_AdfHeadTone[head]); }

void AdfControlHeadTransferClick(Side head) {
    // The switch flips even without power, but the frequencies are then not exchanged.
    FlipSwitch(g_AdfHeadTransfer[head]);
    if (AircraftPowered()) SwapAdf(head);
}

void AdfControlHeadDigitStep(Side head, Side window, AdfDigit digit, Step step) {
    if (!AircraftPowered()) return;
    // The window on the side of the transfer switch tunes the active frequency, the other one the
    // standby.
    if (window == g_AdfHeadTransfer[head]) return SendKeyEvent(kAdfDigitEvents[head][digit][step]);
    SetAdfStandby(head, StepAdfDigit(AdfStandbyBcd(head), digit, step));
}

void VhfControlHeadKnobStep(Side head, Side window, TuningKnob knob, Step step) {
    if (!VhfAvailable(head)) return;
    // The sides are compared the other way round from the ADF head: a mismatch means the standby
    // window.
    if (window != g_VhfHeadTransfer[head]) return TuneComStandby(head, knob, step);
    SendKeyEvent(kComSetEvent[head], StepCom(ComFrequencyBcd(head), knob, step));
}

void VhfControlHeadTransferClick(Side head) {
    // The flip and the swap belong together: the active side changes along with the two
    // frequencies, so each window keeps tuning the frequency it had.
    FlipSwitch(g_VhfHeadTransfer[head]);
    SendKeyEvent(kComSwapEvent[head], 1);
}

void VhfControlHeadTestClick(Side head) {
    PressButton(g_VhfTestButton[head]);
    if (VhfAvailable(head)) g_VhfTestTimer[head].Start(kWindowTestTicks);
}
