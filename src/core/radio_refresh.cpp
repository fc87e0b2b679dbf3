/*
 * Corrects the radio values read from the simulator for the state of the aircraft's own receivers.
 * For each side the NAV signals are zeroed in the token store itself, so later readers of those
 * tokens see a dead receiver, while ADF reception is gathered into a record and stripped there.
 * The marker beacon follows once, as it hangs on the left NAV receiver alone.
 */
#include "core/radio_refresh.h"

#include "common/numeric.h"
#include "nav/ils.h"
#include "outputs/sim_data.h"
#include "state/panels/radios.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/nav_receiver_test.h"
#include "variants/variant_profile.h"

namespace {

// The stretch of the NAV 1 self-test in which the marker lights come on, in ticks left.
constexpr int kMarkerTestBegins = 701;
// Both ends count, so the lights are on for 53 ticks, from 701 down to 649.
constexpr int kMarkerTestEnds = 649;

constexpr int kAdf2Index = 2;

// Judged by the frequency of the tick before.
bool NavReceiverDeaf(Side radio) {
    const bool onLocalizer = IsIlsFrequency(ToInt(Sim(kNavFrequencyToken[radio]).previous));
    // On a localizer frequency one working half is enough to keep the signal; the failed
    // glideslope is removed separately.
    return onLocalizer ? g_LocalizerInvalid[radio] && g_GlideslopeInvalid[radio] : g_NavInvalid[radio];
}

void RefreshNavReceiver(Side radio) {
    if (NavReceiverDeaf(radio)) Sim(kNavSignalToken[radio]).value = 0;
    if (g_GlideslopeInvalid[radio]) Sim(kNavGlideSlopeReceivedToken[radio]).value = 0;
    g_NavIdent[radio] = ReadTextToken(kNavIdentToken[radio]);
    g_NavToFrom[radio] = CodeOr(ReadAircraftVariable("NAV TOFROM", "Enum", Number(radio)), ToFrom::Off);
}

// The marker receiver is part of NAV 1.
MarkerBeacon ReceivedMarker() {
    // A failed receiver outranks the self-test, and the self-test outranks a real beacon.
    if (g_NavInvalid[Side::Left]) return MarkerBeacon::None;
    const int testTicksLeft = g_VorTestTimer[Side::Left].TicksLeft();
    if (testTicksLeft <= kMarkerTestBegins && testTicksLeft >= kMarkerTestEnds) return MarkerBeacon::Test;
    return CodeOr(Sim(Token::MarkerBeacon).value, MarkerBeacon::None);
}

AdfReception ReadAdf1() {
    const int extension = Sim(Token::Adf1FrequencyExtension).Bits();
    const int middleDigits = Sim(Token::Adf1Frequency).Bits() & 0xFFF;
    // The token holds the three middle digits, the extension the first and the last. With 0x890
    // and 0x0105 this gives 0x10000 | 0x8900 | 0x5 = 0x18905.
    return {.frequencyBcd = (extension & 0xF00) << 8 | middleDigits << 4 | (extension & 0xF),
            .signal = Sim(Token::Adf1Signal).value,
            .relativeBearing = Sim(Token::Adf1Bearing).value,
            .audioOn = Sim(Token::Adf1Audio).IsSet(),
            .ident = ReadTextToken(Token::Adf1Ident)};
}

// The second receiver is read through aircraft variables by index and gives its frequency with all
// digits in one value, so nothing has to be joined.
AdfReception ReadAdf2() {
    return {.frequencyBcd = ToInt(ReadAircraftVariable("ADF ACTIVE FREQUENCY", "Frequency BCD32", kAdf2Index)),
            .signal = std::trunc(ReadAircraftVariable("ADF SIGNAL", "Number", kAdf2Index)),
            .relativeBearing = ReadAircraftVariable("ADF RADIAL", "Degrees", kAdf2Index),
            .audioOn = ToInt(ReadAircraftVariable("ADF SOUND", "Bool", kAdf2Index)) != 0,
            .ident = CalculateText("(A:ADF IDENT:2, String)")};
}

void RefreshAdf(Side radio) {
    AdfReception& adf = g_AdfReception[radio];
    // The whole record is replaced first, so the frequency, the ident and the audio flag stay
    // current even when the bearing is withheld below.
    adf = radio == Side::Left ? ReadAdf1() : ReadAdf2();
    // The business jet has its ADF mode on a selector of its own; the other fits take it from the
    // ADF head.
    const AdfMode mode = Variant().radioFit == RadioFit::BusinessJet ? g_AdfModeSelector[radio] : g_AdfHeadMode[radio];
    if (mode == AdfMode::Adf && !g_AdfInvalid[radio]) return;
    adf.signal = 0;
    adf.relativeBearing = kNoAdfBearing;
}

} // namespace

void RefreshRadios() {
    for (Side radio : kSides) {
        RefreshNavReceiver(radio);
        RefreshAdf(radio);
    }
    g_MarkerBeacon = ReceivedMarker();
}
