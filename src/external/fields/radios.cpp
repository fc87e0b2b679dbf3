/*
 * Publishes the radio panels, the transponder and the audio panels. The variant's radio fit
 * chooses between control heads on one hand and tuning panels with an ADF panel on the other, and
 * both choices fill the same COM and ADF fields. Shared helpers keep the layout of a window in one
 * place, and the callers add the lamps and selectors around it. Navigation heads, transponder and
 * audio panels are written for either fit.
 */
#include <algorithm>
#include <array>

#include "external/fields/fields.h"
#include "panels/transponder.h"
#include "state/panels/audio.h"
#include "state/panels/radios.h"
#include "state/panels/transponder.h"
#include "state/systems/radio_displays.h"
#include "variants/variant_profile.h"

namespace {

using enum Side;

// Each place has 64 bytes: two lamps, the left window at 8, the transfer at 32, the right window
// at 36 and the test button at 60.
constexpr PerSide<int> kComOffset{660, 724};
// Each place has 60 bytes: six ints for the left window, the transfer at 24, the right window at
// 28, then mode and tone from 52.
constexpr PerSide<int> kAdfOffset{2460, 2520};

bool AirlineFit() { return Variant().radioFit == RadioFit::Airline; }

// Five digits and the point after the third.
void WriteVhfWindow(FieldWriter& fields, int offset, const RadioWindow& window) {
    fields.Ints(offset, window.digits, window.comPoint);
}

// From right to left, after the point.
void WriteAdfWindow(FieldWriter& fields, int offset, const RadioWindow& window) {
    const Digits<5>& digits = window.digits;
    // For the window at 2460, the point goes to 2460, digits[4] to 2464 and digits[0] to 2480.
    fields.Ints(offset, window.adfPoint, digits[4], digits[3], digits[2], digits[1], digits[0]);
}

void WriteComWindows(FieldWriter& fields, Side place, const PerSide<RadioWindow>& windows, const PushButton& test) {
    WriteVhfWindow(fields, kComOffset[place] + 8, windows[Left]);
    WriteVhfWindow(fields, kComOffset[place] + 36, windows[Right]);
    fields.Ints(kComOffset[place] + 60, test);
}

void WriteAdfWindows(FieldWriter& fields, Side place, const PerSide<RadioWindow>& windows, Side transfer) {
    WriteAdfWindow(fields, kAdfOffset[place], windows[Left]);
    fields.Ints(kAdfOffset[place] + 24, transfer);
    WriteAdfWindow(fields, kAdfOffset[place] + 28, windows[Right]);
}

void WriteControlHeads(FieldWriter& fields, Side head) {
    fields.Ints(kComOffset[head], g_LampVhfActive[head]);
    fields.Ints(kComOffset[head] + 32, g_VhfHeadTransfer[head]);
    WriteComWindows(fields, head, g_VhfWindow[head], g_VhfTestButton[head]);
    WriteAdfWindows(fields, head, g_AdfHeadWindow[head], g_AdfHeadTransfer[head]);
    fields.Ints(kAdfOffset[head] + 52, g_AdfHeadMode[head], g_AdfHeadTone[head]);
}

// The block has no room for the third panel's digits.
void WriteTuningPanel(FieldWriter& fields, Rtp panel) {
    constexpr EnumArray<Rtp, int> kOffset{788, 828, 868};
    // Puts active on the left and standby on the right, so that WriteComWindows can treat them
    // like the two windows of a control head.
    const PerSide<RadioWindow> windows{g_RtpActiveWindow[panel], g_RtpStandbyWindow[panel]};
    // One flag for each radio, all false but the selected one.
    EnumArray<Radio, bool> selected{};
    selected[g_RtpSelectedRadio[panel]] = true;
    fields.Ints(kOffset[panel], g_LampRtpOffside[panel], windows[Left].adfPoint, windows[Right].adfPoint,
                g_RtpPanelOff[panel], selected);
    // Returns before the COM windows, since only two places exist there; 908 is the first offset
    // after this panel's own 40 bytes.
    if (panel == Rtp::Panel3) return fields.Ints(908, g_RtpTestKey[panel]);
    WriteComWindows(fields, panel == Rtp::Panel1 ? Left : Right, windows, g_RtpTestKey[panel]);
}

// It takes the place of the first control head.
void WriteAdfPanel(FieldWriter& fields) {
    WriteAdfWindows(fields, Left, g_AdfWindow, {});
    // 2512 is the first ADF place plus 52, where a control head has its mode and tone.
    fields.Ints(2512, g_AdfModeSelector[Left], g_AdfToneSwitch);
    // Empty windows overwrite the second place, so the block shows nothing left over there. Its
    // mode field still carries the right selector, and its tone is 0.
    WriteAdfWindows(fields, Right, {}, {});
    fields.Ints(2572, g_AdfModeSelector[Right], 0);
}

void WriteNavHead(FieldWriter& fields, int offset, Side head) {
    // A head takes 52 bytes: the test switch, then two windows of 24 each. This is the distance
    // from 2580 to 2632.
    fields.Ints(offset, g_NavTestSwitch[head]);
    WriteVhfWindow(fields, offset + 4, g_NavActiveWindow[head]);
    WriteVhfWindow(fields, offset + 28, g_NavStandbyWindow[head]);
}

void WriteTransponder(FieldWriter& fields) {
    fields.Ints(2684, TransponderSelectorPosition(), g_XpdrCodeDigits);
    fields.Ints(2704, g_LampXpdrFail, g_XpdrSelect, g_XpdrIdentButton, g_XpdrAltSource);
}

// The controls in the order in which they lie on the panel: the top row, the shared ones, and the rest.
std::array<bool, 16> ReceiverControls(Acp panel) {
    // Starts all false, so places that the copies below don't reach are published as 0. The three
    // copies together must not exceed 16, as std::copy doesn't check the end.
    std::array<bool, 16> controls{};
    const auto& own = g_AcpReceiver[panel];
    const AcpReceiver lastOnTop = AirlineFit() ? AcpReceiver::Top7 : AcpReceiver::Top8;
    // next marks where the last copy stopped, so the shared and remaining controls move along when
    // the top row ends at Top8 instead of Top7.
    auto next = std::copy_n(own.begin(), Index(lastOnTop) + 1, controls.begin());
    next = std::copy(g_AcpReceiverShared.begin(), g_AcpReceiverShared.end(), next);
    // Takes everything from Speaker to the end of the enum, so the order of AcpReceiver matters
    // here.
    std::copy(&own[AcpReceiver::Speaker], own.end(), next);
    return controls;
}

void WriteAudioPanel(FieldWriter& fields, Acp panel) {
    struct Offsets {
        int transmitters, switches, lastControls;
    };
    constexpr EnumArray<Acp, Offsets> kOffsets{{{912, 992, 1168}, {1008, 1072, 1192}, {1088, 1152, 1216}}};
    const Offsets at = kOffsets[panel];
    const std::array<bool, 16> controls = ReceiverControls(panel);
    const std::span receivers(controls);
    std::array<bool, kAcpTransmitterKeys> keys{};
    // Sets only the selected key: transmitter 2 lights the third field.
    for (int key = 0; key < kAcpTransmitterKeys; ++key) keys[key] = key == g_AcpTransmitter[panel];

    // Only the captain's panel has fields for all of the shared receivers.
    const int firstReceivers = panel == Acp::Captain ? 12 : AirlineFit() ? 7 : 8;
    // For the captain, 7 keys and 12 receivers take 76 bytes from 912 to 988, just where the next
    // line puts receiver 12.
    fields.Ints(at.transmitters, std::span(keys).first(7), receivers.first(firstReceivers));
    fields.Ints(at.switches - 4, receivers[12], g_AcpPushToTalk[panel]);
    fields.Ints(at.switches + 8, g_AcpFilter[panel], g_AcpAltNorm[panel]);
    fields.Ints(at.lastControls + 12, receivers.last(3));
    // The mask and boom switch goes out only in the airline fit, and the last three transmitter
    // keys only in the other. The fields of the fit not in use aren't touched.
    if (AirlineFit()) {
        fields.Ints(at.switches + 4, g_AcpMaskBoom[panel]);
    } else {
        fields.Ints(at.lastControls, std::span(keys).last(3));
    }
}

} // namespace

void WriteRadioFields(FieldWriter& fields) {
    if (AirlineFit()) {
        for (Side head : kSides) WriteControlHeads(fields, head);
    } else {
        for (Rtp panel : kValuesOf<Rtp>) WriteTuningPanel(fields, panel);
        WriteAdfPanel(fields);
    }
    WriteNavHead(fields, 2580, Left);
    WriteNavHead(fields, 2632, Right);
    WriteTransponder(fields);
    for (Acp panel : kValuesOf<Acp>) WriteAudioPanel(fields, panel);
}
