// The sense, the strength and the words of a resolution advisory. Vertical speeds are in ft/min.

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/numeric.h"
#include "state/perf/computed_speeds.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/tcas.h"
#include "systems/tcas/parts.h"

namespace {

constexpr double kNoDescendBelowFt = 1100;
constexpr double kNoIncreaseDescentBelowFt = 1450;

// Multiplied by this, a value in the advisory's direction comes out positive, so one comparison
// serves both senses.
constexpr double SignOf(RaSense sense) { return sense == RaSense::Upward ? 1 : -1; }
constexpr RaSense Opposite(RaSense sense) { return sense == RaSense::Upward ? RaSense::Downward : RaSense::Upward; }

struct Advisory {
    RaSense sense;
    // Signed like a vertical speed, so a descent at 1500 ft/min is held as -1500. While sinking at
    // 500, Beyond gives -1 * (-1500 + 500) = 1000 still to go; a negative result means that the
    // aircraft already does more.
    double limit;
    bool crossing = false;
    bool preventive = false;

    bool Upward() const { return sense == RaSense::Upward; }
    // By how much the limit asks for more than this vertical speed.
    double Beyond(double verticalSpeed) const { return SignOf(sense) * (limit - verticalSpeed); }
    TcasAural Maintain() const { return crossing ? TcasAural::MaintainCrossing : TcasAural::Maintain; }
};

class Conflict {
public:
    Conflict(const TrafficEntry& intruder, const Encounter& encounter) : m_intruder(intruder), m_encounter(encounter) {}

    // Away from the intruder's side, unless no climb or descent that can be flown gets clear there in time.
    Advisory Advise() const {
        const RaSense away = m_encounter.aboveUsFt <= 0 ? RaSense::Upward : RaSense::Downward;
        const double ownFt = AltitudeFt() + VerticalSpeedFps() * m_encounter.rangeTauSeconds;
        // The range test stands first because the tau may then be kNoTau and ownFt meaningless.
        // Otherwise the sense away from the intruder stands if the present vertical speeds already
        // leave us on that side at the closest approach.
        if (ByRangeAlone() || SignOf(away) * (ownFt - IntruderAtClosestFt()) >= 0) return {away, CorrectiveLimit(away)};

        constexpr struct {
            double feetPerSecond;
            double limit;
        } kEscapes[] = {{25, 1500}, {33.33, 2000}};
        // The gentler escape is tried first. Each pair is one rate in two units, as 25 * 60 =
        // 1500.
        for (const auto& escape : kEscapes) {
            if (Clears(away, AltitudeAfterEscapeFt(away, escape.feetPerSecond)))
                return {away, SignOf(away) * escape.limit};
        }
        return {.sense = Opposite(away), .limit = CorrectiveLimit(Opposite(away)), .crossing = true};
    }

    // Far above or below the intruder it is enough to limit the rate at which we close on it.
    std::optional<double> PreventiveLimit(RaSense sense) const {
        constexpr double kFarFt = 2000;
        const bool farAndConverging = -SignOf(sense) * m_encounter.aboveUsFt > kFarFt &&
                                      SignOf(sense) * (m_intruder.verticalSpeed - VerticalSpeedFpm()) > 0;
        if (ByRangeAlone() || !farAndConverging) return std::nullopt;
        // Upward, the only preventive limit is zero, and it is given when level flight or less
        // already keeps the separation.
        if (sense == RaSense::Upward) return RequiredRate(sense) <= 0 ? std::optional(0.0) : std::nullopt;
        // Downward, the required rate is the highest climb that still leaves the separation, so
        // the limit is the largest step within it: 1300 gives 1000. Below zero even level flight
        // is too high, and the corrective limit stays.
        for (double limit : {2000, 1000, 500, 0}) {
            if (RequiredRate(sense) >= limit) return limit;
        }
        return std::nullopt;
    }

    bool Clears(RaSense sense, double ownAltitudeFt) const {
        return SignOf(sense) * (ownAltitudeFt - IntruderAtClosestFt()) > m_encounter.thresholds.missFt;
    }

private:
    // The intruder is close, but not about to arrive.
    bool ByRangeAlone() const { return m_encounter.rangeTauSeconds > m_encounter.thresholds.raTauSeconds; }

    double IntruderAtClosestFt() const {
        // When the threat is by range alone, the intruder's present altitude is used, since a long
        // tau would project it far away.
        return m_intruder.altitude + (ByRangeAlone() ? 0 : m_intruder.verticalSpeed / 60 * m_encounter.rangeTauSeconds);
    }

    double AltitudeAfterEscapeFt(RaSense sense, double topFeetPerSecond) const {
        constexpr int kReactionSeconds = 5;
        constexpr double kAccelerationFps2 = 5;
        double rate = SignOf(sense) * VerticalSpeedFps();
        double gainedFt = 0;
        // The present rate holds for five seconds and then grows by 5 ft/s each second up to the
        // top. From level flight with a tau of 15 and a top of 25, the last ten seconds add 5 + 10
        // + 15 + 20 and six times 25, 200 ft in all.
        for (int second = 0; second < ToInt(m_encounter.rangeTauSeconds); ++second) {
            if (second >= kReactionSeconds) rate = std::min(rate + kAccelerationFps2, topFeetPerSecond);
            gainedFt += rate;
        }
        return AltitudeFt() + SignOf(sense) * gainedFt;
    }

    double RequiredRate(RaSense sense) const {
        if (m_intruder.closureRate == 0) return 0;
        // NM over knots gives hours: 2 NM at 400 kt is 0.3 minutes, so 300 ft to gain needs 1000
        // ft/min.
        const double minutes = m_encounter.rangeNm / m_intruder.closureRate * 60;
        return (IntruderAtClosestFt() + SignOf(sense) * m_encounter.thresholds.missFt - AltitudeFt()) / minutes;
    }

    // A climb is rounded up to the next step, a descent down to the one before.
    double CorrectiveLimit(RaSense sense) const {
        constexpr double kSteps[] = {1500, 2000, 3000, 4000, 4400};
        const double required = SignOf(sense) * RequiredRate(sense);
        // The shortened search ranges keep the result inside the table. A required 2300 becomes
        // 3000 upward and 2000 downward; less than 1500 gives 1500, and more than 4400 gives 4400.
        const double* step = sense == RaSense::Upward ? std::lower_bound(kSteps, std::end(kSteps) - 1, required)
                                                      : std::upper_bound(kSteps + 1, std::end(kSteps), required) - 1;
        return SignOf(sense) * *step;
    }

    const TrafficEntry& m_intruder;
    const Encounter& m_encounter;
};

bool ReversalRefused(const TrafficEntry& intruder, const Advisory& advisory, const Encounter& encounter) {
    constexpr int kSettlingSeconds = 9;
    constexpr double kCoAltitudeFt = 300;
    // An issued sense stands while its age is below nine, whatever the geometry says. After that
    // only a crossing reversal is refused, and only within 300 ft of the intruder's altitude.
    return intruder.raSense == Opposite(advisory.sense) &&
           (intruder.raAge < kSettlingSeconds || (advisory.crossing && std::abs(encounter.aboveUsFt) < kCoAltitudeFt));
}

bool StrongerInSameDirection(double limit, double before) {
    // A limit of zero belongs to both directions, so a step either way from it counts as stronger.
    return (before >= 0 && limit > before) || (before <= 0 && limit < before);
}

bool NearCeiling() {
    constexpr int kCertifiedCeilingFt = 41000;
    constexpr int kMarginFt = 200;
    const int ceilingFt = g_MaxAltitude < 0 ? kCertifiedCeilingFt : std::min(g_MaxAltitude, kCertifiedCeilingFt);
    return AltitudeFt() >= ceilingFt - kMarginFt;
}

TcasAural FirstAural(const Advisory& advisory) {
    using enum TcasAural;
    const double shortfall = advisory.Beyond(VerticalSpeedFpm());
    if (advisory.preventive) return shortfall <= 0 ? MonitorVerticalSpeed : Maintain;
    if (shortfall < 0) return advisory.Maintain();
    if (advisory.Upward()) return advisory.crossing ? CrossingClimb : Climb;
    if (SensedHeightBelow(kNoDescendBelowFt)) return advisory.Maintain();
    return advisory.crossing ? CrossingDescend : Descend;
}

TcasAural ReversalAural(const Advisory& advisory) {
    if (advisory.Upward() && NearCeiling()) return TcasAural::MonitorVerticalSpeed;
    if (advisory.Beyond(VerticalSpeedFpm()) <= 0) return advisory.Maintain();
    if (advisory.Upward()) return TcasAural::ClimbNow;
    return SensedHeightBelow(kNoDescendBelowFt) ? advisory.Maintain() : TcasAural::DescendNow;
}

bool Strengthens(const Advisory& advisory, const TrafficEntry& intruder) {
    // Both the present vertical speed and the issued limit must fall short of the new one. With
    // 1500 issued, a new 2000 strengthens at a climb of 1600 but not at 2200.
    return advisory.Beyond(VerticalSpeedFpm()) > 0 && advisory.Beyond(intruder.raVerticalSpeed) > 0 &&
           (advisory.Upward() || !SensedHeightBelow(kNoIncreaseDescentBelowFt));
}

void Issue(TrafficEntry& intruder, double limit, TcasAural aural) {
    intruder.raVerticalSpeed = limit;
    intruder.raAural = aural;
}

} // namespace

void Resolve(TrafficEntry& intruder, const Encounter& encounter) {
    const Conflict conflict(intruder, encounter);
    const RaSense senseBefore = intruder.raSense;
    // Taken before anything is issued: Combine voices only a difference between the two, so a pass
    // that issues nothing stays silent.
    intruder.raPreviousAural = intruder.raAural;

    Advisory advisory = conflict.Advise();
    if (senseBefore == RaSense::None) {
        const std::optional<double> preventiveLimit = conflict.PreventiveLimit(advisory.sense);
        advisory.preventive = preventiveLimit.has_value();
        advisory.limit = preventiveLimit.value_or(advisory.limit);
    } else if (ReversalRefused(intruder, advisory, encounter)) {
        // Repeating the issued sense and limit leaves nothing to strengthen, but the advisory can
        // still be weakened below.
        advisory = {senseBefore, intruder.raVerticalSpeed};
    } else if (advisory.crossing && StrongerInSameDirection(advisory.limit, intruder.raVerticalSpeed)) {
        // A crossing that would push harder the same way is dropped, and the earlier advisory
        // keeps its age, limit and words.
        return;
    }

    if (advisory.sense != senseBefore) intruder.raAge = 0;
    intruder.raSense = advisory.sense;
    // Once we are clear of the intruder's expected altitude, the limit drops to zero. A preventive
    // advisory is left out, as it would lose the limit just chosen for it.
    if (!advisory.preventive && conflict.Clears(advisory.sense, AltitudeFt())) {
        Issue(intruder, 0, TcasAural::AdjustVerticalSpeed);
    } else if (senseBefore == RaSense::None) {
        Issue(intruder, advisory.limit, FirstAural(advisory));
    } else if (advisory.sense != senseBefore) {
        Issue(intruder, advisory.limit, ReversalAural(advisory));
    } else if (Strengthens(advisory, intruder)) {
        Issue(intruder, advisory.limit, advisory.Upward() ? TcasAural::IncreaseClimb : TcasAural::IncreaseDescent);
    }
}
