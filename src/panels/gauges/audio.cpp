/*
 * Builds an audio control panel for each crew station in two layouts, business jet and airline,
 * and fits the one that matches the variant's radios. Tables of columns give the transmitter keys
 * and the volume controls beneath them, and the shared receivers follow in a row of their own.
 * Lamps are read from the state of the panel in question, and clicks pass the panel and the key or
 * receiver to the audio handlers.
 */
#include "panels/audio.h"
#include "common/text.h"
#include "panels/gauges/gauges.h"
#include "panels/gauges/readouts.h"
#include "panels/panel.h"
#include "variants/variant_profile.h"

namespace {

// The places of a key and of the volume control under it are kept apart, as they differ by a pixel
// or more in some columns.
struct Column {
    const char* legend;
    int keyX;
    int receiverX;
};

// A column's place in the table is also its transmitter number and its receiver's place in
// AcpReceiver, so the order matters. These eight take 0 to 7, and the two CALL keys of this layout
// go on with 8 and 9.
constexpr Column kBusinessJetColumns[] = {
    {"VHF 1", 20, 20},  {"VHF 2", 47, 47}, {"VHF 3", 74, 74},   {"HF 1", 101, 101},
    {"HF 2", 128, 129}, {"INT", 155, 157}, {"CABIN", 182, 184}, {"PA", 209, 212},
};
// The same numbers have other legends here: 4 is SERV INT, but HF 2 on the business jet, and PA is
// 6 instead of 7.
constexpr Column kAirlineColumns[] = {
    {"VHF 1", 34, 34},       {"VHF 2", 61, 61},      {"VHF 3", 88, 88}, {"HF", 116, 115},
    {"SERV\nINT", 143, 142}, {"FLT\nINT", 170, 169}, {"PA", 197, 196},
};
constexpr EnumArray<AcpSharedReceiver, const char*> kSharedLegends{"NAV 1", "NAV 2", "ADF 1", "ADF 2", "MKR"};

Widget TransmitterKey(Acp panel, int key, Rect box, std::string legend) {
    return LitKey(box, std::move(legend), &g_AcpLamps[panel].transmitter[key], LampColor::White)
        .Click({AudioPanelTransmitterSelect, panel, key});
}

// A volume control, whose cap lights while it is pushed on.
Widget VolumeControl(Rect box, std::string legend, const bool* lit, Action push) {
    // The knob hangs from the top of the box, not from its middle, to leave room for the legend. A
    // box at 20, 60 that is 24 wide has its knob centred at 32, 72 and its legend at 88. The whole
    // box takes the click, legend included.
    const Point center{box.Center().x, box.y + 12};
    // The cap has two frames, chosen by the lit flag: 1 glows white and 0 has the colour of a key.
    const auto paintCap = [](const Easel& easel) {
        easel.canvas.Fill(Ellipse(easel.box), easel.frame == 1 ? GlowOf(LampColor::White) : easel.colors.key);
    };
    return Group({
                     Knob(Rect::Around(center, 22, 22), ""),
                     Icon(Rect::Around(center, 8, 8), 2, paintCap, lit),
                     Label(center + Point{0, 16}, std::move(legend), Easel::kNameSize),
                 })
        .ClickedIn(box)
        .Click(std::move(push));
}

// The legend may be left out, as for the two call receivers, which share one label below them.
Widget Receiver(Acp panel, AcpReceiver receiver, Rect box, std::string legend = "") {
    return VolumeControl(box, std::move(legend), &g_AcpLamps[panel].receiver[receiver],
                         {AudioPanelReceiverToggle, panel, receiver});
}

// The boxes are those of a column that stands at 0.
Widget TopRows(Acp panel, std::span<const Column> columns, Rect key, Rect receiver) {
    std::vector<Widget> parts;
    // The key and the receiver of a column must get the same number, so i goes up only in the
    // second push, after both have used it. The table can't be longer than the list of receivers.
    for (int i = 0; const Column& column : columns) {
        parts.push_back(TransmitterKey(panel, i, key.Moved({column.keyX, 0}), column.legend));
        parts.push_back(Receiver(panel, kValuesOf<AcpReceiver>[i++], receiver.Moved({column.receiverX, 0})));
    }
    return Group(std::move(parts));
}

Widget SharedReceivers(Acp panel, EnumArray<AcpSharedReceiver, int> x, Rect box) {
    std::vector<Widget> parts;
    for (AcpSharedReceiver receiver : kValuesOf<AcpSharedReceiver>) {
        // The lamp belongs to this panel, but the action names only the receiver: a push does the
        // same from whichever panel it comes.
        parts.push_back(VolumeControl(box.Moved({x[receiver], 0}), kSharedLegends[receiver],
                                      &g_AcpLamps[panel].sharedReceiver[receiver],
                                      {AudioPanelSharedReceiverToggle, receiver}));
    }
    return Group(std::move(parts));
}

// Three positions with an unnamed centre: up asks for the radio and down for the interphone. The
// layouts differ only in the names they pass.
Widget PushToTalk(Acp panel, Rect box, std::string_view names) {
    return Toggle(box, "", names, &g_AcpPushToTalk[panel])
        .UpDown({AudioPanelPushToTalk, panel, PushToTalkPosition::Radio},
                {AudioPanelPushToTalk, panel, PushToTalkPosition::Interphone});
}

Widget Filter(Acp panel, Rect box) {
    return Selector(box, "", "V|B|R", &g_AcpFilter[panel]).StepsLeftRight({AudioPanelFilterStep, panel});
}

Widget AltNorm(Acp panel, Rect box) {
    return Toggle(box, "", "ALT|NORM", &g_AcpAltNorm[panel]).Click({AudioPanelAltNormToggle, panel});
}

// Numbered from 1, so the station with index 0 is Audio_Control_Panel_1. Both layouts of a station
// get the same name, which works because only one is fitted.
std::string NameOf(Acp panel) { return Format("Audio_Control_Panel_%d", Index(panel) + 1); }

// The observer's panel is narrower, 232 against 255, with everything at the same places. The call
// keys and receivers exist in this layout alone.
Gauge BusinessJetPanel(Acp panel) {
    return Panel(NameOf(panel), {panel == Acp::Observer ? 232 : 255, 208},
                 {
                     AltNorm(panel, {103, 153, 24, 39}),
                     PushToTalk(panel, {22, 148, 25, 53}, "RADIO||INT"),
                     Filter(panel, {50, 149, 51, 51}),
                     Label({126, 11}, "MIC SELECTOR"),
                     TopRows(panel, kBusinessJetColumns, {0, 18, 23, 37}, {0, 60, 24, 37}),
                     TransmitterKey(panel, 8, {156, 106, 23, 37}, "CALL\n1"),
                     TransmitterKey(panel, 9, {184, 106, 23, 37}, "CALL\n2"),
                     SharedReceivers(panel, {20, 47, 74, 101, 129}, {0, 104, 24, 37}),
                     Receiver(panel, AcpReceiver::Speaker, {212, 104, 24, 37}, "SPKR"),
                     Receiver(panel, AcpReceiver::Call1, {157, 144, 24, 37}),
                     Receiver(panel, AcpReceiver::Call2, {184, 144, 24, 37}),
                     Label({183, 174}, "CALL CONTROL", Easel::kNameSize),
                 });
}

// Adds the mask and boom switch, which the business jet layout lacks.
Gauge AirlinePanel(Acp panel) {
    return Panel(
        NameOf(panel), {254, 208},
        {
            Toggle({64, 150, 25, 41}, "", "MASK|BOOM", &g_AcpMaskBoom[panel]).Click({AudioPanelMaskBoomToggle, panel}),
            AltNorm(panel, {183, 150, 25, 41}),
            PushToTalk(panel, {29, 149, 25, 45}, "R/T||I/C"),
            Filter(panel, {104, 149, 51, 50}),
            Label({127, 16}, "MIC SELECTOR"),
            TopRows(panel, kAirlineColumns, {0, 26, 22, 36}, {0, 74, 25, 33}),
            SharedReceivers(panel, {48, 75, 103, 131, 158}, {0, 110, 25, 33}),
            Receiver(panel, AcpReceiver::Speaker, {185, 110, 25, 33}, "SPKR"),
        });
}

} // namespace

void AddAudioGauges(std::vector<Gauge>& gauges) {
    // The radio fit is read once for all stations, and the opposite conditions below give each
    // station exactly one of its two panels.
    const bool airline = Variant().radioFit == RadioFit::Airline;
    for (Acp panel : kValuesOf<Acp>) {
        gauges.push_back(BusinessJetPanel(panel).When(IsLitOrFlat).FittedIf(!airline));
        gauges.push_back(AirlinePanel(panel).When(IsLitOrFlat).FittedIf(airline));
    }
}
