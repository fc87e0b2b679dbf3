#pragma once

#include <span>
#include <string>
#include <string_view>

#include "state/route/procedures.h"

// Puts a procedure together from the legs of its file, in flying order. It gives each leg the course, the end point and
// the text that the file leaves open. The end points are estimates; in flight the FMC places them again.
class ProcedureBuilder {
public:
    ProcedureBuilder(Procedure heading, std::string_view airport, bool isDeparture);

    const Procedure& SoFar() const { return m_procedure; }
    void Add(ProcedureLeg leg);

    // For an approach whose file stops short of its threshold.
    void EnsureRunwayLeg();

    Procedure Finish();

private:
    using Legs = std::span<ProcedureLeg>;

    // The leg being resolved is not among them yet.
    Legs Earlier() { return m_procedure.legs; }
    const ProcedureLeg* Previous() const { return m_procedure.legs.empty() ? nullptr : &m_procedure.legs.back(); }
    const ProcedureLeg* RecentPlacedLeg();

    void CompleteCourse(ProcedureLeg& leg) const;
    void AvoidExactReversal(ProcedureLeg& leg) const;

    void ResolveLegToFix(ProcedureLeg& leg);
    void NotePosition(const ProcedureLeg& leg);
    void NoteAltitude(const ProcedureLeg& leg);
    void ResolveRadiusArc(ProcedureLeg& leg);
    void ResolveDmeArc(ProcedureLeg& leg);
    void NameDmeArc(ProcedureLeg& leg, int wholeNm);

    void ResolveConditionalLeg(ProcedureLeg& leg);
    void ResolveAltitudeLeg(ProcedureLeg& leg);
    void ResolveStationLeg(ProcedureLeg& leg);
    void PlaceOpenEndBefore(ProcedureLeg& leg);

    Procedure m_procedure;
    std::string m_airport;
    bool m_isDeparture;
    int m_altitudeFt = 0;  // that the procedure has reached
    LatLon m_lastPosition; // from which navaids are looked up and conditional legs start
};
