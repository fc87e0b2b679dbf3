#include "systems/audio_panels.h"

#include <algorithm>

#include "common/countdown.h"
#include "common/side.h"
#include "outputs/key_events.h"
#include "state/core/lighting.h"
#include "state/panels/audio.h"
#include "state/panels/lights.h"
#include "state/panels/radios.h"
#include "state/sim/key_events.h"
#include "state/sim/radios.h"
#include "state/sim/tokens.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/instrument_transfer.h"
#include "state/systems/radio_displays.h"
#include "systems/radios/receivers.h"
#include "variants/variant_profile.h"

namespace {

constexpr auto kPanels = kValuesOf<Acp>;

bool ComHeard(Side radio) {
    constexpr PerSide<AcpReceiver> kReceiver{AcpReceiver::Vhf1, AcpReceiver::Vhf2};
    constexpr PerSide<int> kTransmitter{kAcpVhf1, kAcpVhf2};
    // A radio that has lost its power still counts; only its failure keeps it out.
    return !g_VhfFailed[radio] && std::ranges::any_of(kPanels, [&](Acp panel) {
        return g_AcpReceiver[panel][kReceiver[radio]] || g_AcpTransmitter[panel] == kTransmitter[radio];
    });
}

void SetSimAudio(Token state, KeyEvent set, bool wanted) {
    if (Sim(state).IsSet() != wanted) SendKeyEvent(set, wanted);
}

void SwitchSimAudio(bool isOn, bool wanted, KeyEvent on, KeyEvent off) {
    if (isOn != wanted) SendKeyEvent(wanted ? on : off, 1);
}

void SwitchNavigationAudio() {
    constexpr PerSide<AcpSharedReceiver> kNav{AcpSharedReceiver::Nav1, AcpSharedReceiver::Nav2};
    constexpr PerSide<AcpSharedReceiver> kAdf{AcpSharedReceiver::Adf1, AcpSharedReceiver::Adf2};
    for (Side radio : kSides) {
        SwitchSimAudio(Sim(kNavAudioToken[radio]).IsSet(), g_AcpReceiverShared[kNav[radio]] && !g_NavInvalid[radio],
                       kNavAudioOnEvent[radio], kNavAudioOffEvent[radio]);
    }
    // An airliner's ADF head takes its receiver's ident off the audio panels while its TONE switch is on.
    for (Side radio : kSides) {
        const bool muted = g_AdfInvalid[radio] || (Variant().radioFit == RadioFit::Airline && g_AdfHeadTone[radio]);
        SwitchSimAudio(g_AdfReception[radio].audioOn, g_AcpReceiverShared[kAdf[radio]] && !muted,
                       kAdfAudioOnEvent[radio], kAdfAudioOffEvent[radio]);
    }
    const bool markerWorks = g_NavSource[Side::Left] && !g_NavInvalid[Side::Left];
    SetSimAudio(Token::MarkerAudio, KeyEvent::MarkerAudioSet,
                g_AcpReceiverShared[AcpSharedReceiver::Marker] && markerWorks);
}

AcpLamps SelectionLamps(Acp panel) {
    AcpLamps lamps{.receiver = g_AcpReceiver[panel], .sharedReceiver = g_AcpReceiverShared};
    for (int key = 0; key < kAcpTransmitterKeys; ++key) lamps.transmitter[key] = key == g_AcpTransmitter[panel];
    return lamps;
}

// The lights test goes through the rows of lamps from the top, a second each. The airliners light the first two
// together.
AcpLamps TestLamps() {
    const bool businessJet = Variant().radioFit == RadioFit::BusinessJet;
    const int counter = businessJet ? g_AcpLampTestCounter : g_LightsTestBlink;
    AcpLamps lamps;
    if (counter >= Seconds(2)) {
        constexpr int kAirlinerKeys = 7;
        const bool keys = !businessJet || counter >= Seconds(3);
        const bool topRow = !businessJet || !keys;
        std::ranges::fill_n(lamps.transmitter.begin(), businessJet ? kAcpTransmitterKeys : kAirlinerKeys, keys);
        for (AcpReceiver receiver : kValuesOf<AcpReceiver>)
            lamps.receiver[receiver] = topRow && receiver <= AcpReceiver::Top8;
    } else if (counter >= Seconds(1)) {
        constexpr int kSecondRowKeys = 2;
        lamps.sharedReceiver.Fill(true);
        lamps.receiver[AcpReceiver::Speaker] = true;
        std::ranges::fill_n(lamps.transmitter.rbegin(), kSecondRowKeys, businessJet);
    } else if (counter >= 0) {
        lamps.receiver[AcpReceiver::Call1] = lamps.receiver[AcpReceiver::Call2] = true;
    }
    return lamps;
}

} // namespace

// The lamps are the panels' own: a failed VHF 1 leaves them lit, only the panels' supply puts them out. Without that
// supply, and while the lights test runs, the idents stay as they are until the panels work again.
void UpdateAudioControlPanels() {
    for (auto& pushToTalk : g_AcpPushToTalk) pushToTalk.Tick();
    SetSimAudio(Token::ComReceiveBoth, KeyEvent::ComReceiveBothSet, ComHeard(Side::Left) && ComHeard(Side::Right));
    if (g_PanelBusUnpowered) {
        g_AcpLamps.Fill({});
    } else if (LightsTestSelected()) {
        g_AcpLamps.Fill(TestLamps());
    } else {
        SwitchNavigationAudio();
        for (Acp panel : kPanels) g_AcpLamps[panel] = SelectionLamps(panel);
    }
}
