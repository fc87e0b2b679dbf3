#pragma once

#include "state/systems/tcas.h"

// What counts as a threat at one sensitivity level.
struct ThreatThresholds {
    double raTauSeconds;
    double raRangeNm;
    double taTauSeconds;
    double taRangeNm;
    double raSeparationFt;
    double taSeparationFt;
    double missFt; // the vertical separation that a resolution advisory aims for
};

// One intruder as seen from our aircraft. A tau is the time to the closest approach, and kNoTau while there is none.
struct Encounter {
    static constexpr double kNoTau = 10000;

    const ThreatThresholds& thresholds;
    double rangeNm;
    double rangeTauSeconds;
    double verticalTauSeconds;
    double aboveUsFt;
};

// Classifies the whole list, and sets the displays' limits and the voices by it.
void ClassifyTcasThreats();
void ResetTcasAdvisories();

// Chooses, strengthens, weakens or reverses the resolution advisory against this intruder.
void Resolve(TrafficEntry& intruder, const Encounter& encounter);
