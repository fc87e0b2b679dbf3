#include <optional>
#include <span>

#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "panels/audio.h"
#include "state/panels/audio.h"
#include "variants/variant_profile.h"

namespace {

using enum CommandId;
using enum AcpReceiver;

// The two fits share one run of commands. Some keys have two, and some commands mean nothing in one fit.
constexpr int kAirlinerKeys[] = {0, 1, 2, 3, 3, 4, 4, 5, 5, 6, 6};
constexpr int kBusinessJetKeys[] = {0, 1, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9};

constexpr std::nullopt_t kNone = std::nullopt;
constexpr std::optional<AcpReceiver> kAirlinerTopRow[] = {Vhf1, Vhf2, Vhf3,  Top4,  kNone, kNone,
                                                          Top5, Top6, kNone, kNone, Top7};
constexpr std::optional<AcpReceiver> kBusinessJetTopRow[] = {Vhf1,  Vhf2,  Vhf3, kNone, Top4, Top5,
                                                             kNone, kNone, Top6, Top7,  Top8};

struct PanelRows {
    CommandId transmitters, topRow, call1, call2, speaker, talkRadio, talkInterphone, mask, altNorm, filter;
};

constexpr EnumArray<Acp, PanelRows> kPanelRows{{
    {CaptAcpTransmitVhf1, CaptAcpReceiveVhf1, CaptAcpReceiveCall1, CaptAcpReceiveCall2, CaptAcpReceiveSpeaker,
     CaptAcpTalkRadio, CaptAcpTalkInterphone, CaptAcpMaskToggle, CaptAcpAltNormToggle, CaptAcpFilterLeft},
    {FoAcpTransmitVhf1, FoAcpReceiveVhf1, FoAcpReceiveCall1, FoAcpReceiveCall2, FoAcpReceiveSpeaker, FoAcpTalkRadio,
     FoAcpTalkInterphone, FoAcpMaskToggle, FoAcpAltNormToggle, FoAcpFilterLeft},
    {ObserverAcpTransmitVhf1, ObserverAcpReceiveVhf1, ObserverAcpReceiveCall1, ObserverAcpReceiveCall2,
     ObserverAcpReceiveSpeaker, ObserverAcpTalkRadio, ObserverAcpTalkInterphone, ObserverAcpMaskToggle,
     ObserverAcpAltNormToggle, ObserverAcpFilterLeft},
}};

void AddTransmitters(CommandTable& table, Acp panel, std::span<const int> keys) {
    for (CommandId id = kPanelRows[panel].transmitters; int key : keys) {
        table.Add(id, [=] { AudioPanelTransmitterSelect(panel, key); });
        id = id + 1;
    }
}

void AddReceiver(CommandTable& table, CommandId id, Acp panel, AcpReceiver receiver) {
    table.Add(id, [=] { AudioPanelReceiverToggle(panel, receiver); });
}

void AddTopRow(CommandTable& table, Acp panel, std::span<const std::optional<AcpReceiver>> receivers) {
    for (int place = 0; place < std::ssize(receivers); ++place) {
        if (receivers[place]) AddReceiver(table, kPanelRows[panel].topRow + place, panel, *receivers[place]);
    }
}

// All three speaker commands work the captain's.
void AddAirlinerControls(CommandTable& table, Acp panel) {
    AddTransmitters(table, panel, kAirlinerKeys);
    AddTopRow(table, panel, kAirlinerTopRow);
    AddReceiver(table, kPanelRows[panel].speaker, Acp::Captain, Speaker);
    AddToggleOffOn(table, kPanelRows[panel].mask, g_AcpMaskBoom[panel], [=] { AudioPanelMaskBoomToggle(panel); });
}

void AddBusinessJetControls(CommandTable& table, Acp panel) {
    AddTransmitters(table, panel, kBusinessJetKeys);
    AddTopRow(table, panel, kBusinessJetTopRow);
    AddReceiver(table, kPanelRows[panel].speaker, panel, Speaker);
    AddReceiver(table, kPanelRows[panel].call1, panel, Call1);
    AddReceiver(table, kPanelRows[panel].call2, panel, Call2);
}

} // namespace

void AddAudioCommands(CommandTable& table) {
    for (Acp panel : kValuesOf<Acp>) {
        const PanelRows& rows = kPanelRows[panel];
        Variant().radioFit == RadioFit::Airline ? AddAirlinerControls(table, panel)
                                                : AddBusinessJetControls(table, panel);
        table.Add(rows.talkRadio, [=] { AudioPanelPushToTalk(panel, PushToTalkPosition::Radio); });
        table.Add(rows.talkInterphone, [=] { AudioPanelPushToTalk(panel, PushToTalkPosition::Interphone); });
        AddToggleOffOn(table, rows.altNorm, g_AcpAltNorm[panel], [=] { AudioPanelAltNormToggle(panel); });
        AddSelector(
            table, rows.filter, [=](Step step) { AudioPanelFilterStep(panel, step); }, g_AcpFilter[panel]);
    }
    AddPositions<AcpSharedReceiver>(table, AcpReceiveNav1, AudioPanelSharedReceiverToggle);
}
