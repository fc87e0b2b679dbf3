/*
 * Tunes the ILS of the route's landing runway and warns the crew when the radios differ from it.
 * AutoTuneIlsFromRoute reads the approach-end leg of the active route, finds a localizer in the
 * airport's runway table and leaves its frequency and course in g_TunedIlsFrequency and
 * g_TunedIlsCourse. CheckIlsTuneAgreement later holds the NAV receivers of the engaged channels
 * against these two, so it is only as fresh as the last tuning. Frequencies arrive as BCD from the
 * radios and as text from the database; both forms end in the same channel test.
 */
#include "nav/ils.h"

#include <algorithm>
#include <cstdint>

#include "common/numeric.h"
#include "common/text.h"
#include "nav/approach_names.h"
#include "nav/runway_names.h"
#include "outputs/fmc_messages.h"
#include "state/autoflight/channels.h"
#include "state/nav/tuned_ils.h"
#include "state/panels/transfer.h"
#include "state/route/procedures.h"
#include "state/route/route.h"
#include "state/sim/radios.h"

namespace {

// Place 0 is the lowest digit: of 0x1030, place 3 gives 1 and place 1 gives 3.
int BcdDigit(int bcd, int place) { return bcd >> (4 * place) & 0xF; }

// Localizers have the odd tenths from 108 to 111 MHz: 108.10 and 108.15 pass, 108.20 does not.
bool IsLocalizerChannel(int megahertzOver100, int tenths, int hundredths) {
    return megahertzOver100 >= 8 && megahertzOver100 <= 11 && IsOneOf(tenths, 1, 3, 5, 7, 9) &&
           IsOneOf(hundredths, 0, 5);
}

// A five-digit channel number stands where an ILS approach has its frequency.
bool IsChannelNumber(std::string_view text) {
    return text.size() == 5 && IsAllDigits(text) && LeadingInt(text) >= 20001 && LeadingInt(text) <= 39999;
}

// The frequency is only a view, so the runway's text must outlive it.
struct Localizer {
    std::string_view frequency;
    int course;
};

// Tuning this clears the ILS: CheckIlsTuneAgreement takes the empty frequency as nothing to
// compare.
constexpr Localizer kNoLocalizer{"", kNoIlsCourse};

std::array<Localizer, 2> LocalizersOf(const RunwayEntry& runway) {
    return {{{runway.ilsFrequency, runway.ilsCourse}, {runway.secondIlsFrequency, runway.secondIlsCourse}}};
}

void Tune(Localizer localizer) {
    g_TunedIlsFrequency = localizer.frequency;
    g_TunedIlsCourse = static_cast<std::uint16_t>(localizer.course);
}

// A designator without its side letter stands for every runway of that number.
const RunwayEntry* FirstMatching(const RunwayTable& runways, std::string_view designator) {
    for (const RunwayEntry& runway : runways) {
        if (runway.runway.starts_with(designator)) return &runway;
    }
    return nullptr;
}

Localizer LocalizerOnFrequency(const RunwayTable& runways, std::string_view designator, std::string_view frequency) {
    for (const RunwayEntry& runway : runways) {
        if (!runway.runway.starts_with(designator)) continue;
        for (const Localizer& localizer : LocalizersOf(runway)) {
            if (localizer.frequency == frequency) return localizer;
        }
    }
    return kNoLocalizer;
}

// The cosine is greatest for the smallest angle and needs no wrapping at north: for heading 358,
// course 2 is 4 degrees off and beats course 350, which is 8 off. On a tie the first localizer
// stays.
Localizer BestAlignedLocalizer(const RunwayEntry* runway) {
    if (!runway) return kNoLocalizer;
    const auto [first, second] = LocalizersOf(*runway);
    return CosDeg(second.course - runway->heading) > CosDeg(first.course - runway->heading) ? second : first;
}

// A runway without a localizer leaves the tuning as it is.
void TuneFirstLocalizer(const RunwayEntry* runway) {
    // A missing runway clears the tuning.
    if (!runway) return Tune(kNoLocalizer);
    for (const Localizer& localizer : LocalizersOf(*runway)) {
        if (IsIlsFrequencyText(localizer.frequency)) return Tune(localizer);
    }
}

// The back course "B27L" is flown on the localizer of runway 09R.
std::string FrontCourseRunway(std::string_view approachName) {
    // In "B27-A" the fourth character is no side, so only "27" is turned round.
    const bool hasSide = IsOneOf(Slice(approachName, 3, 1), "L", "R");
    return ReciprocalRunway(Slice(approachName, 1, hasSide ? 3 : 2));
}

void TuneForRunway(std::string_view designator, std::string_view reference) {
    const RouteEnd end = LandingAirport();
    if (!IsLandingChosen(end)) {
        // Without a chosen landing there is no runway to take a course from, so only the frequency
        // changes.
        if (IsIlsFrequencyText(reference)) g_TunedIlsFrequency = reference;
        return;
    }

    const RunwayTable& runways = RunwaysOf(end).active;
    const ProcedureRef& approach = ChosenApproach(end);
    if (IsIlsFrequencyText(reference)) {
        // The frequency must match a runway's text exactly; if none does, the tuning is cleared.
        Tune(LocalizerOnFrequency(runways, designator, reference));
    } else if (IsChannelNumber(reference)) {
        Tune(BestAlignedLocalizer(FirstMatching(runways, designator)));
    } else if (approach && approach->name.starts_with('B')) {
        TuneFirstLocalizer(FirstMatching(runways, FrontCourseRunway(approach->name)));
    } else {
        TuneFirstLocalizer(FirstMatching(runways, designator));
    }
}

bool HasWrongCourse(Side receiver) { return ToInt(NavCourseDeg(receiver)) != g_TunedIlsCourse; }

// The transfer switch decides which receiver feeds a channel, so a receiver that feeds no engaged
// channel is not judged.
bool AnyEngagedReceiver(bool (*isWrong)(Side)) {
    return std::ranges::any_of(kSides, [isWrong](Side channel) {
        return g_CmdEngaged[channel] && isWrong(SourceFor(channel, g_VhfNavTransferSwitch));
    });
}

} // namespace

bool IsLocalizerApproachChosen(RouteEnd end) {
    const ProcedureRef& approach = ChosenApproach(end);
    return approach && NamesBeamApproach(approach->name);
}

// The leading 1 of the frequency is not in the BCD: 0x1030 is 110.30, giving 10, 3 and 0.
bool IsIlsFrequency(int frequencyBcd) {
    const auto digit = [frequencyBcd](int place) { return BcdDigit(frequencyBcd, place); };
    return IsLocalizerChannel(10 * digit(3) + digit(2), digit(1), digit(0));
}

// "110.3", "110.30" or "110.350".
bool IsIlsFrequencyText(std::string_view frequency) {
    if (frequency.size() < 5 || frequency[0] != '1' || frequency[3] != '.') return false;
    if (!IsAllDigits(frequency.substr(1, 2)) || !IsOneOf(Slice(frequency, 6), "", "0")) return false;
    // A character that is no digit gives a number outside the accepted tenths or hundredths, so
    // the channel test turns it down.
    const int hundredths = frequency.size() > 5 ? frequency[5] - '0' : 0;
    return IsLocalizerChannel(LeadingInt(frequency.substr(1, 2)), frequency[4] - '0', hundredths);
}

void AutoTuneIlsFromRoute() {
    const RouteLeg* runwayLeg = g_ActiveRoute.Find(LegKind::ApproachEnd);
    if (!g_RouteActivated || !runwayLeg || !g_ActiveRoute.First()->HasFix()) return Tune(kNoLocalizer);
    // "RW27L" gives "27L". An approach end that is no runway fix leaves the tuning as it was.
    if (IsRunwayFixName(Slice(runwayLeg->ident, 0, 4)))
        TuneForRunway(Slice(runwayLeg->ident, 2, 3), runwayLeg->refNavaid);
}

void CheckIlsTuneAgreement() {
    if (IsOneOf(g_TunedIlsFrequency, "", "000.00") || OnGround()) return;
    if (!std::ranges::any_of(kValuesOf<RouteEnd>, IsLocalizerApproachChosen)) return;

    if (AnyEngagedReceiver([](Side receiver) { return !IsOnRouteIls(receiver); }))
        PostFmcMessageToBoth(MessageClass::Alerting, "RW/APP TUNE DISAGREE");
    if (AnyEngagedReceiver(HasWrongCourse)) PostFmcMessageToBoth(MessageClass::Alerting, "RW/APP CRS ERROR");
}

std::string NavFrequencyText(Side receiver) {
    const int bcd = NavFrequencyBcd(receiver);
    return Format("1%d%d.%d%d", BcdDigit(bcd, 3), BcdDigit(bcd, 2), BcdDigit(bcd, 1), BcdDigit(bcd, 0));
}

// Compared as text with two decimals, so "110.30" is a match only for "110.30".
bool IsOnRouteIls(Side receiver) { return NavFrequencyText(receiver) == g_TunedIlsFrequency; }
