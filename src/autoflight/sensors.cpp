/*
 * Answers the autoflight's questions from live simulator and panel state: which side guides, which
 * receiver and IRS serve it, what that receiver gets, and the air data. Nothing is stored here, so
 * each call reads the state afresh. Pass a side through ReceiverOf before the receiver checks,
 * since they index by receiver.
 */
#include "autoflight/sensors.h"

#include <cmath>

#include "nav/ils.h"
#include "state/autoflight/channels.h"
#include "state/core/aircraft_entry.h"
#include "state/panels/transfer.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"
#include "state/sim/frame_data.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/irs.h"

namespace {

constexpr double kZeroCelsiusK = 273.15;
constexpr double kSoundSpeedKtPerRootK = 38.967854;
constexpr double kKnotsPerFootPerSecond = 0.3048 * 3.6 / 1.852;
constexpr double kGearAllowanceFt = 5.45;

} // namespace

std::optional<Side> GuidingSide() {
    // Both channels are tried before either flight director: with channel B engaged and only A's
    // director on, the answer is B.
    for (Side side : kSides) {
        if (ChannelEngaged(side)) return side;
    }
    for (Side side : kSides) {
        if (g_FlightDirectorOn[side]) return side;
    }
    return std::nullopt;
}

Side ReceiverOf(Side side) { return SourceFor(side, g_VhfNavTransferSwitch); }

bool IrsNavigatesFor(Side side) { return g_IrsState[SourceFor(side, g_IrsTransferSelector)] == IrsState::Nav; }

std::optional<Side> GuidingReceiver() {
    const std::optional<Side> side = GuidingSide();
    return side ? std::optional(ReceiverOf(*side)) : std::nullopt;
}

bool IsTunedToLocalizer(Side receiver) { return IsIlsFrequency(NavFrequencyBcd(receiver)); }

bool ReceivesLocalizer(Side receiver) {
    return NavReceived(receiver) && NavIsLocalizer(receiver) && !g_LocalizerInvalid[receiver];
}

bool ReceivesVorOrLocalizer(Side receiver) {
    // The tuned frequency picks which invalid flag counts; the other flag is ignored.
    return NavReceived(receiver) && !(IsTunedToLocalizer(receiver) ? g_LocalizerInvalid : g_NavInvalid)[receiver];
}

double LocalizerCourseDeg(Side receiver) {
    // The sum is not wrapped: a course of 270 becomes 450 on the back course.
    return g_NavStation[receiver].localizerCourse + (NavOnBackCourse(receiver) ? 180 : 0);
}

double LocalizerNeedle(Side receiver) {
    return NavOnBackCourse(receiver) ? -CourseNeedle(receiver) : CourseNeedle(receiver);
}

bool FailOperationalFitted() {
    return g_Options.failOperationalAutoland && g_Options.isfd && g_McpStyle == McpStyle::Alternative;
}

double TrueAltitudeFt() { return AltitudeM() * kFeetPerMetre; }

Air AirAtTrueAltitude() { return {TrueAltitudeFt(), OutsideAirTemperatureC(), AmbientPressure16thHpa()}; }

// The speed of sound grows with the root of absolute temperature: at 15 °C, Mach 0.5 gives about
// 331 kt.
double TrueAirspeedKt() { return std::sqrt(OutsideAirTemperatureC() + kZeroCelsiusK) * Mach() * kSoundSpeedKtPerRootK; }

double TrueAirspeedFpm() { return TrueAirspeedKt() * 1852 * kFeetPerMetre / 60; }

// The trend is in feet per second each second: 2 over 10 seconds gives about 11.8 kt.
double SpeedTrendKt(double seconds) { return g_SpeedTrend * kKnotsPerFootPerSecond * seconds; }

double WheelHeightFt() { return RadioHeightFt() - kGearAllowanceFt; }
