/*
 * Answers which speed the FMC aims for in climb, cruise or descent, and for what reason. Each
 * query function wraps its query in a Speeds, which hides whether an ECON speed is the kept one or
 * is worked out for a prediction, and then switches on the mode of the asked copy. A speed is a
 * CAS or a Mach in the same field, told apart by IsMachSpeed, so each bound has to be applied in
 * the unit of the speed it meets. The global state is only read here.
 */
#include "fmc/perf/speed_modes.h"

#include <algorithm>

#include "airframe/flight_mechanics.h"
#include "common/numeric.h"
#include "fmc/perf/altitude_limits.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/cruise.h"
#include "state/perf/perf_init.h"
#include "state/perf/perf_limits.h"
#include "state/perf/rta.h"

namespace {

using enum SpeedReason;

// The speeds that the modes choose from. A prediction works out the ECON speeds for its own weight and level.
class Speeds {
public:
    Speeds(const TargetSpeedQuery& query, Copy copy)
        : m_query(query), m_copy(copy), m_prediction(query.purpose == SpeedPurpose::Prediction) {}

    double ClimbEconCas() const { return m_prediction ? EconSpeedSchedule(m_query.weightKg) : g_EconCas[m_copy]; }
    double DescentEconCas() const { return m_prediction ? EconDescentCas() : g_EconDescentCas[m_copy]; }
    double ClimbEconMach() const { return EconMach(g_EconMach); }
    double DescentEconMach() const { return EconMach(g_EconDescentMach); }
    // A prediction gets the ECON Mach as it is, even below the crossover altitude, whereas
    // LongRangeCruise turns to CAS there for both purposes.
    double CruiseEcon() const { return m_prediction ? ClimbEconMach() : AsFlownInCruise(ClimbEconMach()); }
    double LongRangeCruise() const { return AsFlownInCruise(Subsonic(g_LrcMach)); }

    // The RTA target is kept as a true airspeed, so its CAS and Mach depend on the altitude asked
    // about. For example, 450 kt where sound travels at 580 kt is about Mach 0.776.
    double RtaCas() const { return TasToCas(g_RtaTargetSpeed[m_copy], m_query.air); }
    double RtaMach() const { return Subsonic(g_RtaTargetSpeed[m_copy] / IsaSpeedOfSoundKt(m_query.air.altitudeFt)); }

    double Cas(const ActModPair<int>& selected) const { return selected[m_copy]; }
    double Mach(const ActModPair<double>& selected) const { return Subsonic(selected[m_copy]); }

    // The first argument has to be the CAS and the second the Mach, as only the first is
    // converted. If 300 kt is Mach 0.70 at this altitude, it wins over Mach 0.78; higher up, where
    // it is Mach 0.80, the Mach wins. A tie goes to the Mach.
    TargetSpeed Slower(TargetSpeed cas, TargetSpeed mach) const {
        return mach.speed > CasToMach(cas.speed, m_query.air) ? cas : mach;
    }

    // An RTA speed keeps within each bound as the RTA window times it: of a bound's CAS and Mach, the slower at the
    // altitude binds the maximum and the faster the minimum. So the arrival that the target flies lies between FIRST
    // and LAST, and the target is never above the maximum CAS where that is the slower.
    TargetSpeed RtaLimited(LegPhase phase, TargetSpeed target) const {
        const auto& [min, max] = g_SpeedLimits.active[phase];
        const Air& air = m_query.air;
        // Both bounds are brought into the target's own unit. Where a maximum of 340 kt equals
        // Mach 0.75, a target of Mach 0.80 comes down to 0.75, though the maximum Mach may be
        // 0.82; Limited would leave it at 0.80.
        if (IsMachSpeed(target.speed)) {
            const double slowest = std::max(Subsonic(min.mach), CasToMach(min.cas, air));
            target.speed = Clamp(target.speed, slowest, std::min(Subsonic(max.mach), CasToMach(max.cas, air)));
        } else {
            const double slowest = std::max(min.cas, MachToCas(Subsonic(min.mach), air));
            target.speed = Clamp(target.speed, slowest, std::min(max.cas, MachToCas(Subsonic(max.mach), air)));
        }
        return target;
    }

private:
    // A prediction ignores the kept pair, so its climb and descent ECON Mach are the same number,
    // found from the query's weight and cruise altitude.
    double EconMach(const ActModPair<double>& kept) const {
        return Subsonic(m_prediction ? EconCruiseMach(m_query.weightKg, m_query.cruiseAltitudeFt) : kept[m_copy]);
    }

    // Low or slow, the cruise is flown by CAS.
    double AsFlownInCruise(double mach) const {
        constexpr double kSlowestMachFlown = 0.6;
        const double cruiseFt = m_prediction ? m_query.cruiseAltitudeFt : g_CruiseAltitude[m_copy];
        // Mach 0.55 is turned into CAS at any altitude, Mach 0.78 only below the crossover. The
        // conversion is made at the cruise altitude, not at the altitude of the query's air.
        return cruiseFt < g_CrossoverAltitude || mach < kSlowestMachFlown ? MachToCas(mach, {cruiseFt}) : mach;
    }

    // Held by reference, so a Speeds must not outlive the query that it was built from.
    const TargetSpeedQuery& m_query;
    Copy m_copy;
    bool m_prediction;
};

// PERF LIMITS bind the speeds that the FMC works out, not those that the crew selects.
TargetSpeed Limited(LegPhase phase, TargetSpeed target) {
    // The limits are those of the active copy, even when the speed is asked for the Mod copy. A
    // CAS is held only to the CAS bounds and a Mach only to the Mach bounds.
    const auto& [min, max] = g_SpeedLimits.active[phase];
    target.speed = IsMachSpeed(target.speed) ? Clamp(target.speed, Subsonic(min.mach), Subsonic(max.mach))
                                             : Clamp(target.speed, min.cas, max.cas);
    return target;
}

TargetSpeed ClimbLimited(TargetSpeed target) { return Limited(LegPhase::Climb, target); }
TargetSpeed CruiseLimited(TargetSpeed target) { return Limited(LegPhase::Cruise, target); }
TargetSpeed DescentLimited(TargetSpeed target) { return Limited(LegPhase::Descent, target); }

TargetSpeed LevelCruiseSpeed(const Speeds& speeds, CruiseSpeedMode mode) {
    using Mode = CruiseSpeedMode;
    switch (mode) {
        case Mode::None:
        // The call gives the speed, which may be a CAS or a Mach; the bare name beside it is the
        // SpeedReason, brought in by the using enum above.
        case Mode::Econ: return CruiseLimited({speeds.CruiseEcon(), CruiseEcon});
        case Mode::SelectedCas: return {speeds.Cas(g_CruiseSelectedCas), CruiseSelectedCas};
        case Mode::SelectedMach: return {speeds.Mach(g_CruiseSelectedMach), CruiseSelectedMach};
        case Mode::Lrc: return CruiseLimited({speeds.LongRangeCruise(), CruiseLrc});
        case Mode::Rta: return speeds.RtaLimited(LegPhase::Cruise, {speeds.RtaMach(), CruiseRta});
        case Mode::EngOut: return CruiseLimited({double(g_CruiseEngineOutSpeed), CruiseEngOut});
        case Mode::EngOutCas: return {speeds.Cas(g_CruiseEngOutCas), CruiseEngOutCas};
        case Mode::EngOutMach: return {speeds.Mach(g_CruiseEngOutMach), CruiseEngOutMach};
        default: return {speeds.CruiseEcon(), CruiseEcon};
    }
}

// A climb during cruise takes the selected speeds and the limits of the cruise, not those of the
// climb phase. The maximum rate and angle speeds are the ones that ClimbModeSpeed uses, but held
// to the cruise bounds.
TargetSpeed CruiseClimbSpeed(const Speeds& speeds, ClimbSpeedMode mode) {
    using Mode = ClimbSpeedMode;
    switch (mode) {
        case Mode::None:
        case Mode::Econ: return CruiseLimited({speeds.CruiseEcon(), CruiseClimbEcon});
        case Mode::SelectedCas: return {speeds.Cas(g_CruiseSelectedCas), CruiseClimbSelectedCas};
        case Mode::SelectedMach: return {speeds.Mach(g_CruiseSelectedMach), CruiseClimbSelectedMach};
        case Mode::MaxRate: return CruiseLimited({g_MaxRateClimbCas, CruiseClimbMaxRate});
        case Mode::MaxAngle: return CruiseLimited({g_MaxAngleClimbCas, CruiseClimbMaxAngle});
        case Mode::EngOut: return CruiseLimited({double(g_CruiseEngineOutSpeed), CruiseClimbEngOut});
        case Mode::EngOutCas: return {speeds.Cas(g_CruiseEngOutCas), CruiseClimbEngOutCas};
        case Mode::EngOutMach: return {speeds.Mach(g_CruiseEngOutMach), CruiseClimbEngOutMach};
        case Mode::Rta: return speeds.RtaLimited(LegPhase::Cruise, {speeds.RtaMach(), CruiseClimbRta});
        default: return {speeds.CruiseEcon(), CruiseClimbOtherMode};
    }
}

TargetSpeed CruiseDescentSpeed(const Speeds& speeds, DescentSpeedMode mode) {
    using Mode = DescentSpeedMode;
    switch (mode) {
        case Mode::None:
        case Mode::Econ: return CruiseLimited({speeds.CruiseEcon(), CruiseDescentEcon});
        case Mode::SelectedCas: return {speeds.Cas(g_CruiseSelectedCas), CruiseDescentSelectedCas};
        case Mode::SelectedMach: return {speeds.Mach(g_CruiseSelectedMach), CruiseDescentSelectedMach};
        // The RTA speed is a CAS here, while level cruise and cruise climb take it as a Mach;
        // RtaLimited converts the bounds to suit either.
        case Mode::Rta: return speeds.RtaLimited(LegPhase::Cruise, {speeds.RtaCas(), CruiseDescentRta});
        // A mode with no case of its own, such as SelectedPair, ends here with the ECON speed,
        // which is not held to PERF LIMITS.
        default: return {speeds.CruiseEcon(), CruiseDescentOtherMode};
    }
}

} // namespace

TargetSpeed ClimbModeSpeed(const TargetSpeedQuery& query, Copy copy) {
    using Mode = ClimbSpeedMode;
    const Speeds speeds(query, copy);
    // The reasons are passed in so that the default case below can label the same pair of speeds
    // differently.
    const auto econ = [&](SpeedReason byCas, SpeedReason byMach) {
        return speeds.Slower({speeds.ClimbEconCas(), byCas}, {speeds.ClimbEconMach(), byMach});
    };
    switch (g_ClimbSpeedMode[copy]) {
        case Mode::None:
        // The slower speed is picked first and bounded afterwards, so only the bounds in the
        // winner's unit count.
        case Mode::Econ: return ClimbLimited(econ(ClimbEconCas, ClimbEconMach));
        case Mode::SelectedCas: return {speeds.Cas(g_ClimbSelectedCas), ClimbSelectedCas};
        case Mode::SelectedMach: return {speeds.Mach(g_ClimbSelectedMach), ClimbSelectedMach};
        case Mode::MaxRate: return ClimbLimited({g_MaxRateClimbCas, ClimbMaxRate});
        case Mode::MaxAngle: return ClimbLimited({g_MaxAngleClimbCas, ClimbMaxAngle});
        case Mode::EngOut: return ClimbLimited({double(g_ClimbEngineOutSpeed), ClimbEngOut});
        case Mode::EngOutCas: return {speeds.Cas(g_ClimbEngOutCas), ClimbEngOutCas};
        case Mode::EngOutMach: return {speeds.Mach(g_ClimbEngOutMach), ClimbEngOutMach};
        case Mode::SelectedPair:
            // The CAS is flown low down and the Mach from the altitude where the two meet. As the
            // crew selected both, neither is limited.
            return speeds.Slower({speeds.Cas(g_ClimbSelectedCas), ClimbPairCas},
                                 {speeds.Mach(g_ClimbSelectedMach), ClimbPairMach});
        case Mode::Rta: return speeds.RtaLimited(LegPhase::Climb, {speeds.RtaCas(), ClimbRta});
        default:
            // The purpose changes only the label: a prediction marks the Mach half as having no
            // mode, other callers the CAS half. The speed is ECON without PERF LIMITS.
            return query.purpose == SpeedPurpose::Prediction ? econ(ClimbEconCas, ClimbNoModeMach)
                                                             : econ(ClimbNoModeCas, ClimbEconMach);
    }
}

TargetSpeed CruiseModeSpeed(const TargetSpeedQuery& query, Copy copy) {
    const Speeds speeds(query, copy);
    // The page mode decides which of the three speed modes counts; the other two are ignored,
    // whatever they hold. With any other page mode the result is a default TargetSpeed.
    switch (g_CruisePageMode[copy]) {
        case CruisePageMode::Level: return LevelCruiseSpeed(speeds, g_CruiseSpeedMode[copy]);
        case CruisePageMode::Climb: return CruiseClimbSpeed(speeds, g_CruiseClimbSpeedMode[copy]);
        case CruisePageMode::Descent: return CruiseDescentSpeed(speeds, g_CruiseDescentSpeedMode[copy]);
        default: return {};
    }
}

TargetSpeed DescentModeSpeed(const TargetSpeedQuery& query, Copy copy) {
    using Mode = DescentSpeedMode;
    const Speeds speeds(query, copy);
    const auto econ = [&] {
        const TargetSpeed cas{speeds.DescentEconCas(), DescentEconCas};
        const TargetSpeed mach{speeds.DescentEconMach(), DescentEconMach};
        // Unlike the climb, the comparison can take speeds that come with the query; without them
        // it rests on the query's air alone.
        const bool slower = query.speeds ? IsSlowerThanMach(cas.speed, mach.speed, query.air, *query.speeds)
                                         : IsSlowerThanMach(cas.speed, mach.speed, query.air);
        return slower ? cas : mach;
    };
    switch (g_DescentSpeedMode[copy]) {
        case Mode::None:
        case Mode::Econ: return DescentLimited(econ());
        case Mode::SelectedCas: return {speeds.Cas(g_DescentSelectedCas), DescentSelectedCas};
        case Mode::SelectedMach: return {speeds.Mach(g_DescentSelectedMach), DescentSelectedMach};
        case Mode::Rta: return speeds.RtaLimited(LegPhase::Descent, {speeds.RtaCas(), DescentRta});
        case Mode::SelectedPair:
            return speeds.Slower({speeds.Cas(g_DescentSelectedCas), DescentPairCas},
                                 {speeds.Mach(g_DescentSelectedMach), DescentPairMach});
        // The same choice as for Econ, but without PERF LIMITS.
        default: return econ();
    }
}
