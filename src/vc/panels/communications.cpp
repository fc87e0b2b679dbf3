/*
 * Builds the model's communications panel for the radio fit of the current variant.
 * VcCommunications first adds what both fits share, the three audio panels, and then branches: the
 * airline fit gets two VHF heads and the mask switches, the other fit three tuning panels and the
 * extra audio keys. The order of these calls is the order of the model's variables, so moving a
 * call changes that order. The audio helpers take their click codes from kAudioCodes, while the
 * radio helpers work theirs out from a first code and an index.
 */
#include <iterator>
#include <optional>

#include "common/text.h"
#include "panels/audio.h"
#include "panels/radios.h"
#include "state/panels/audio.h"
#include "state/panels/radios.h"
#include "state/systems/radio_displays.h"
#include "variants/variant_profile.h"
#include "vc/panels/panels.h"

namespace {

constexpr int kAirlinerTransmitterKeys = 7;

// The receiver controls are numbered from 1 as they lie on the panel: the top row, which has one control more in a
// business jet, then the five shared ones, and then the rest.
constexpr int kReceiverControls = 16;
constexpr int kAirlinerTopRow = 7;
constexpr int kBusinessJetTopRow = 8;
constexpr int kFirstOfLastFourReceivers = 13;

// The click codes of one audio panel. Its keys and receivers do not lie in one unbroken run, so
// the later ones have starting codes of their own.
struct AudioCodes {
    int transmitter1, transmitter8; // each begins a run
    int receiver1, receiver13, receiver14;
    int talk, mask, filter, altNorm;
};

// On the captain's panel receivers 1 to 13 run unbroken from 67 to 79, which is why receiver13 is
// 67 + 12. On the other two panels the talk codes follow receiver 8 directly (93 + 7 = 100, then
// 101), so receiver 13 has a separate code, 146 or 147.
constexpr EnumArray<Acp, AudioCodes> kAudioCodes{{
    {60, 128, 67, 79, 131, 80, 82, 83, 85},
    {86, 134, 93, 146, 137, 101, 103, 104, 106},
    {107, 140, 114, 147, 143, 122, 124, 125, 127},
}};

bool AirlineFit() { return Variant().radioFit == RadioFit::Airline; }
int TopRow() { return AirlineFit() ? kAirlinerTopRow : kBusinessJetTopRow; }

std::string AudioName(Acp acp, const std::string& control) {
    return Format("VC_ACP_%d_%s_SW_VAL", Index(acp) + 1, control.c_str());
}

// Keys from `first` up to, not including, `end`, counted from 0.
void AddTransmitters(VcPanel& panel, Acp acp, int first, int end) {
    const AudioCodes& codes = kAudioCodes[acp];
    for (int key = first; key < end; ++key) {
        // Keys count from 0, so on the captain's panel key 6 gets 60 + 6 = 66, and key 7 starts
        // the second run at 128 + 7 - 7 = 128.
        const int code = key < kAirlinerTransmitterKeys ? codes.transmitter1 + key
                                                        : codes.transmitter8 + key - kAirlinerTransmitterKeys;
        panel.Show(AudioName(acp, Format("Transmitter_%02d", key + 1)), &g_AcpLamps[acp].transmitter[key])
            .Click(code, {AudioPanelTransmitterSelect, acp, key});
    }
}

struct ReceiverControl {
    Reading lamp;
    Action push;
};

// In the order of their numbers. An airliner has fewer than the model.
std::vector<ReceiverControl> ReceiverControls(Acp acp) {
    using enum AcpReceiver;
    std::vector<ReceiverControl> controls;
    const auto addOwn = [&](AcpReceiver receiver) {
        controls.push_back({&g_AcpLamps[acp].receiver[receiver], {AudioPanelReceiverToggle, acp, receiver}});
    };
    // The top row takes the first 7 or 8 values of AcpReceiver, so the order of that enum is the
    // order on the panel. Speaker and the two calls are added by name further down.
    for (int place = 0; place < TopRow(); ++place) addOwn(kValuesOf<AcpReceiver>[place]);
    for (AcpSharedReceiver receiver : kValuesOf<AcpSharedReceiver>)
        controls.push_back({&g_AcpLamps[acp].sharedReceiver[receiver], {AudioPanelSharedReceiverToggle, receiver}});
    addOwn(Speaker);
    // With 7 in the top row, 5 shared and the speaker, an airliner ends at 13. A business jet has
    // 8, 5, the speaker and two calls, which makes 16.
    if (!AirlineFit()) {
        for (AcpReceiver call : {Call1, Call2}) addOwn(call);
    }
    return controls;
}

// Only the captain's panel has codes for the shared receivers.
std::optional<int> ReceiverCode(Acp acp, int number) {
    const AudioCodes& codes = kAudioCodes[acp];
    // This test comes first because the last run is laid out alike on all three panels. For the
    // captain, receiver 14 gives 131 + 14 - 13 - 1 = 131 and receiver 16 gives 133.
    if (number > kFirstOfLastFourReceivers) return codes.receiver14 + number - kFirstOfLastFourReceivers - 1;
    if (acp == Acp::Captain || number <= TopRow()) return codes.receiver1 + number - 1;
    // What is left is a number above the top row on one of the other two panels. In an airliner
    // that is 13, the speaker. In a business jet 13 is the last shared receiver, which has a lamp
    // there but no code.
    return AirlineFit() ? std::optional(codes.receiver13) : std::nullopt;
}

void AddReceiver(VcPanel& panel, Acp acp, int number) {
    const std::vector<ReceiverControl> controls = ReceiverControls(acp);
    const std::string name = AudioName(acp, Format("Receiver_Volume_Control_%02d", number));
    // The variable is still shown, as constantly off, so that the model gets a value for a control
    // that the airliner lacks. Returning here also keeps the indexing below within the list.
    if (number > std::ssize(controls)) {
        panel.Show(name, [] { return false; });
        return;
    }
    panel.Show(name, controls[number - 1].lamp);
    if (const auto code = ReceiverCode(acp, number)) panel.Click(*code, controls[number - 1].push);
}

// The other two panels show none of the shared receivers. A business jet's receiver 08 of those panels comes with
// the keys that only a business jet has.
void AddReceivers(VcPanel& panel, Acp acp) {
    for (int number = 1; number <= kReceiverControls; ++number) {
        // True for 8 to 12, which in an airliner are exactly the five shared receivers.
        const bool middle = number > kAirlinerTopRow && number < kFirstOfLastFourReceivers;
        if (acp == Acp::Captain || !middle) AddReceiver(panel, acp, number);
    }
}

void AddAudioPanel(VcPanel& panel, Acp acp) {
    const AudioCodes& codes = kAudioCodes[acp];
    AddTransmitters(panel, acp, 0, kAirlinerTransmitterKeys);
    AddReceivers(panel, acp);
    panel.Show(AudioName(acp, "Push_to_Talk"), &g_AcpPushToTalk[acp])
        .Click(codes.talk, {AudioPanelPushToTalk, acp, PushToTalkPosition::Interphone})
        .Click(codes.talk + 1, {AudioPanelPushToTalk, acp, PushToTalkPosition::Radio});
    panel.Show(AudioName(acp, "Filter"), &g_AcpFilter[acp]).Steps(codes.filter, {AudioPanelFilterStep, acp});
    panel.Show(AudioName(acp, "AltNorm"), &g_AcpAltNorm[acp]).Click(codes.altNorm, {AudioPanelAltNormToggle, acp});
}

void AddBusinessJetAudioKeys(VcPanel& panel, Acp acp) {
    AddTransmitters(panel, acp, kAirlinerTransmitterKeys, kAcpTransmitterKeys);
    // The captain's receiver 8 was already added by AddReceivers, which leaves it out for the
    // other two panels.
    if (acp != Acp::Captain) AddReceiver(panel, acp, kBusinessJetTopRow);
}

void AddMaskSwitch(VcPanel& panel, Acp acp) {
    panel.Show(AudioName(acp, "MASK"), &g_AcpMaskBoom[acp])
        .Click(kAudioCodes[acp].mask, {AudioPanelMaskBoomToggle, acp});
}

void AddTuningPanel(VcPanel& panel, Rtp rtp) {
    // Each tuning panel takes 13 codes: transfer, off, six radios, test, and two for each of two
    // knobs. The runs are 21 to 33, 34 to 46 and 47 to 59, just below the first audio code, 60.
    constexpr EnumArray<Rtp, int> kFirstCode{21, 34, 47};
    constexpr EnumArray<Radio, const char*> kKeyNames{"NAV1_SW", "NAV2_SW",  "ADF1_SW",
                                                      "ADF2_SW", "COMM1_SW", "COMM2_SW"};
    const auto name = [rtp](const char* control) { return Format("VC_ATR_%d_%s_VAL", Index(rtp) + 1, control); };
    const int first = kFirstCode[rtp];
    panel.Click(first, {RadioTuningTransferClick, rtp});
    panel.Show(name("Offside_Light"), &g_LampRtpOffside[rtp]);
    panel.Show(name("OFF_Light"), &g_RtpPanelOff[rtp]).Click(first + 1, {RadioTuningOffSwitchClick, rtp});
    for (Radio radio : kValuesOf<Radio>) {
        panel.Show(name(kKeyNames[radio]), &g_LampRtpSelect[rtp][radio])
            .Click(first + 2 + Index(radio), {RadioTuningSelect, rtp, radio});
    }
    panel.Show(name("Test_SW"), &g_RtpTestKey[rtp]).Click(first + 8, {RadioTuningTestClick, rtp});
    for (TuningKnob knob : kValuesOf<TuningKnob>)
        panel.Steps(first + 9 + 2 * Index(knob), {RadioTuningKnobStep, rtp, knob});
}

void AddVhfHead(VcPanel& panel, Side head) {
    // Each head takes ten codes, 1 to 10 and 11 to 20. In the first head the left window's knobs
    // start at 2 and 4, the test button is 6, and the right window's knobs start at 7 and 9.
    const int first = 1 + 10 * Index(head);
    panel.Show(Format("VC_VHF_%d_SW_VAL", Number(head)), &g_VhfHeadTransfer[head])
        .Click(first, {VhfControlHeadTransferClick, head});
    panel.Show(Format("VC_VHF_%d_Test_SW_VAL", Number(head)), &g_VhfTestButton[head])
        .Click(first + 5, {VhfControlHeadTestClick, head});
    for (Side window : kSides) {
        for (TuningKnob knob : kValuesOf<TuningKnob>)
            panel.Steps(first + 1 + 5 * Index(window) + 2 * Index(knob), {VhfControlHeadKnobStep, head, window, knob});
    }
}

} // namespace

// The model's variables in the order in which it expects them: the three audio panels with what both fits have, then
// the fit's own controls.
VcPanel VcCommunications() {
    VcPanel panel("VC_Communications_trigger_VAL");
    panel.KeepClickThroughRegistration();
    for (Acp acp : kValuesOf<Acp>) AddAudioPanel(panel, acp);
    if (AirlineFit()) {
        for (Side head : kSides) AddVhfHead(panel, head);
        for (Acp acp : kValuesOf<Acp>) AddMaskSwitch(panel, acp);
    } else {
        for (Rtp rtp : kValuesOf<Rtp>) AddTuningPanel(panel, rtp);
        for (Acp acp : kValuesOf<Acp>) AddBusinessJetAudioKeys(panel, acp);
    }
    return panel;
}
