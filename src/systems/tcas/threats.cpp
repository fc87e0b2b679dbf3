/*
 * Turns the traffic list into advisories, display limits and spoken words, one pass per call. Each
 * entry is measured against our aircraft, takes the mildest class that its range, its altitude and
 * the transponder mode allow, and goes to Resolve only as a resolution advisory. The results are
 * combined into shared limits and a summary, from which the voices are chosen. The comparisons
 * rely on TrafficClass rising with the seriousness of the threat. The last words spoken are kept
 * between passes.
 */
#include <algorithm>
#include <cmath>

#include "common/interpolation.h"
#include "nav/geodesy.h"
#include "outputs/sounds.h"
#include "state/panels/transponder.h"
#include "state/sim/flight.h"
#include "state/sim/link.h"
#include "state/sim/sounds.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/gpws.h"
#include "state/systems/position.h"
#include "state/systems/tcas.h"
#include "systems/tcas/parts.h"

namespace {

using enum TrafficClass;

// From the lowest sensitivity level up.
constexpr ThreatThresholds kThresholds[] = {
    {15, 0.20, 20, 0.30, 600, 850, 300},  {15, 0.20, 25, 0.33, 600, 850, 300}, {20, 0.35, 30, 0.48, 600, 850, 300},
    {25, 0.55, 40, 0.75, 600, 850, 350},  {30, 0.80, 45, 1.00, 600, 850, 400}, {35, 1.10, 48, 1.30, 700, 850, 600},
    {35, 1.10, 48, 1.30, 800, 1200, 700},
};

constexpr double kProximateNm = 6;
constexpr double kProximateFt = 1200;
constexpr double kNoResolutionBelowFt = 1000;
constexpr double kNoVoiceBelowFt = 500;

TcasAural g_LastAural = TcasAural::None;

// What one pass over the list has found, beyond the limits.
struct Summary {
    TrafficClass previousHighest = TrafficClass::Other;
    TcasAural newUpwardAural = TcasAural::None;
    TcasAural newDownwardAural = TcasAural::None;
};

Encounter EncounterWith(const TrafficEntry& intruder) {
    const double rangeNm = GreatCircleDistanceNm(g_PresentPosition, intruder.position);
    const double aboveUsFt = intruder.altitude - AltitudeFt();
    const double convergenceFpm = VerticalSpeedFpm() - intruder.verticalSpeed;
    // Equal signs mean that the gap is closing. With the intruder 1000 ft above and sinking at 500
    // while we climb at 1500, 1000 / 2000 * 60 gives a tau of 30 seconds.
    const bool converging = convergenceFpm != 0 && aboveUsFt / convergenceFpm >= 0;
    // The lowest level takes the first row, so a level must stay within the seven rows counted
    // from there.
    return {.thresholds = kThresholds[intruder.sensitivityLevel - kLowestSensitivityLevel],
            .rangeNm = rangeNm,
            .rangeTauSeconds = intruder.closureRate > 0 ? rangeNm / intruder.closureRate * 3600 : Encounter::kNoTau,
            .verticalTauSeconds = converging ? aboveUsFt / convergenceFpm * 60 : Encounter::kNoTau,
            .aboveUsFt = aboveUsFt};
}

TrafficClass RangeClass(const Encounter& encounter) {
    const ThreatThresholds& limit = encounter.thresholds;
    // Range counts beside time because an aircraft that closes slowly can be very near and still
    // have a long tau.
    if (encounter.rangeTauSeconds <= limit.raTauSeconds || encounter.rangeNm <= limit.raRangeNm)
        return ResolutionAdvisory;
    if (encounter.rangeTauSeconds <= limit.taTauSeconds || encounter.rangeNm <= limit.taRangeNm) return TrafficAdvisory;
    return encounter.rangeNm <= kProximateNm ? Proximate : TrafficClass::Other;
}

TrafficClass VerticalClass(const Encounter& encounter, double closureKt) {
    const ThreatThresholds& limit = encounter.thresholds;
    if (encounter.verticalTauSeconds <= limit.raTauSeconds) {
        constexpr CurvePoint kMissNmByAltitude[] = {{1000, 0.2}, {30000, 1.1}};
        // The range left when the altitudes meet: 2 NM at 360 kt with 15 seconds to go leaves 0.5
        // NM. That is a resolution advisory at 30000 ft, where the curve allows 1.1, but a traffic
        // advisory at 1000 ft, where it allows 0.2.
        const double missNm = encounter.rangeNm - closureKt * encounter.verticalTauSeconds / 3600;
        return missNm <= Interpolate(kMissNmByAltitude, AltitudeFt()) ? ResolutionAdvisory : TrafficAdvisory;
    }
    const double separationFt = std::abs(encounter.aboveUsFt);
    if (separationFt < limit.raSeparationFt) return ResolutionAdvisory;
    if (encounter.verticalTauSeconds <= limit.taTauSeconds || separationFt < limit.taSeparationFt)
        return TrafficAdvisory;
    return separationFt < kProximateFt ? Proximate : TrafficClass::Other;
}

TrafficClass HighestClassAllowed(const TrafficEntry& intruder) {
    const XpdrMode mode = g_XpdrModeSelector.position;
    // Below TaOnly an entry can be no more than Proximate; close to the ground or at the lowest
    // level, a traffic advisory is the most.
    if (mode < XpdrMode::TaOnly) return Proximate;
    const bool tooLow = intruder.sensitivityLevel <= kLowestSensitivityLevel || SensedHeightBelow(kNoResolutionBelowFt);
    return mode == XpdrMode::TaRa && !tooLow ? ResolutionAdvisory : TrafficAdvisory;
}

void EndResolution(TrafficEntry& intruder) {
    // Minus one, so that the pass which starts the next advisory counts it up to zero.
    intruder.raAge = -1;
    intruder.raSense = RaSense::None;
    intruder.raVerticalSpeed = kNoRaVerticalSpeed;
    intruder.raAural = intruder.raPreviousAural = TcasAural::None;
}

void Classify(TrafficEntry& intruder) {
    const Encounter encounter = EncounterWith(intruder);
    intruder.previousAdvisory = intruder.advisory;
    if (intruder.holdOff > 0) --intruder.holdOff;
    // A hold-off of 5 counts down to 4, 3 and 2 unclassified, and the fourth pass classifies.
    intruder.advisory = intruder.holdOff > 1
                            ? Unclassified
                            : std::min({RangeClass(encounter), VerticalClass(encounter, intruder.closureRate),
                                        HighestClassAllowed(intruder)});
    if (intruder.advisory != ResolutionAdvisory) return EndResolution(intruder);
    // The age counts passes and stands still while the simulator is paused or slewing.
    if (!SimPausedOrSlewing()) ++intruder.raAge;
    Resolve(intruder, encounter);
}

// Every entry counts towards the highest advisories, a traffic advisory too: left out with the resolution steps, it
// would never reach the map, and TRAFFIC would never sound. The strongest advisory of each sense sets its limit.
void Combine(const TrafficEntry& intruder, Summary& summary) {
    g_TcasHighestAdvisory = std::max(g_TcasHighestAdvisory, intruder.advisory);
    summary.previousHighest = std::max(summary.previousHighest, intruder.previousAdvisory);
    if (intruder.raSense == RaSense::None) return;

    const bool upward = intruder.raSense == RaSense::Upward;
    double& limit = upward ? g_TcasRaMinVerticalSpeed : g_TcasRaMaxVerticalSpeed;
    const bool stronger = upward ? intruder.raVerticalSpeed > limit : intruder.raVerticalSpeed < limit;
    // An unset limit is replaced whatever the comparison says. An equal one is not, so the limit
    // and words of the earlier entry stand.
    if (!stronger && limit != kNoRaVerticalSpeed) return;
    limit = intruder.raVerticalSpeed;
    if (intruder.raAural != intruder.raPreviousAural) {
        (upward ? summary.newUpwardAural : summary.newDownwardAural) = intruder.raAural;
    }
}

// The same words are never spoken twice in a row.
void Say(TcasAural aural) {
    constexpr Sound kVoices[] = {
        Sound::MonitorVerticalSpeed,
        Sound::Climb,
        Sound::CrossingClimb,
        Sound::Descend,
        Sound::CrossingDescend,
        Sound::IncreaseClimb,
        Sound::IncreaseDescent,
        Sound::DescendNow,
        Sound::ClimbNow,
        Sound::AdjustVerticalSpeed,
        Sound::MaintainVerticalSpeed,
        Sound::MaintainCrossing,
        Sound::Traffic,
        Sound::ClearOfConflict,
    };
    if (aural == TcasAural::None || aural == g_LastAural) return;
    g_LastAural = aural;
    // The table must follow the order of TcasAural from MonitorVerticalSpeed on, as the index is
    // the distance from there.
    PlaySound(kVoices[Index(aural) - Index(TcasAural::MonitorVerticalSpeed)]);
}

void FlyBetweenThreats() {
    constexpr double kNarrowestWindowFpm = 500;
    constexpr double kWidenedHalfWindowFpm = 750;
    double& lowest = g_TcasRaMinVerticalSpeed;
    double& highest = g_TcasRaMaxVerticalSpeed;
    // Opposed limits can leave a narrow window or none: at least 1500 and at most -1500 give a
    // width of -3000 and a middle of 0, so the shared limits become -750 and 750.
    if (highest - lowest <= kNarrowestWindowFpm) {
        const double middle = (lowest + highest) / 2;
        lowest = middle - kWidenedHalfWindowFpm;
        highest = middle + kWidenedHalfWindowFpm;
    }
    const bool inside = VerticalSpeedFpm() > lowest && VerticalSpeedFpm() < highest;
    Say(inside ? TcasAural::Maintain : TcasAural::MonitorVerticalSpeed);
}

void Announce(const Summary& summary) {
    const TrafficClass now = g_TcasHighestAdvisory;
    const TrafficClass before = summary.previousHighest;
    // Done before the return below, so that a later encounter can use the same words again even if
    // this one ended with the voices inhibited.
    if (std::max(now, before) <= Proximate) g_LastAural = TcasAural::None;
    if (g_SensedOnGround || SensedHeightBelow(kNoVoiceBelowFt) || g_EgpwsAlert != GpwsAlert::None) return;

    if (before <= Proximate && now == TrafficAdvisory) Say(TcasAural::Traffic);
    // A fall to a traffic advisory counts as clear too, and the traffic call is not made then.
    if (before == ResolutionAdvisory && now < ResolutionAdvisory) Say(TcasAural::ClearOfConflict);
    if (g_TcasRaMinVerticalSpeed != kNoRaVerticalSpeed && g_TcasRaMaxVerticalSpeed != kNoRaVerticalSpeed)
        FlyBetweenThreats();
    // New words in both senses silence both; with neither new, Say ignores None.
    if (summary.newDownwardAural == TcasAural::None) Say(summary.newUpwardAural);
    if (summary.newUpwardAural == TcasAural::None) Say(summary.newDownwardAural);
}

void ClearDisplays() {
    g_TcasHighestAdvisory = TrafficClass::Other;
    g_TcasRaMinVerticalSpeed = g_TcasRaMaxVerticalSpeed = kNoRaVerticalSpeed;
}

} // namespace

void ClassifyTcasThreats() {
    // Combine only tightens the limits and raises the class, so what the last pass left would
    // never go away.
    ClearDisplays();
    Summary summary;
    for (TrafficEntry& intruder : g_TrafficList) {
        Classify(intruder);
        Combine(intruder, summary);
    }
    Announce(summary);
}

void ResetTcasAdvisories() {
    ClearDisplays();
    g_LastAural = TcasAural::None;
}
