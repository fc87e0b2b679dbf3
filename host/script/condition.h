#pragma once

#include <string>

#include "host/script/line.h"

namespace host {

// A number, or a reading that is one: "150", "vr", "vref+5".
double TakeValue(ScriptLine& line);

// "airspeed above vr", "pitch is 'G/S'", "cdu shows 'ACT RTE'"
class Condition {
public:
    // Takes its three words from the line.
    explicit Condition(ScriptLine& line);

    bool Holds() const;

    // "airspeed reads 92.4"
    std::string Finding() const;

private:
    enum class Relation { Above, Below, Is, Shows };

    void RefuseWhatItNeverReads() const;

    Simulator& m_simulator;
    std::string m_reading;
    Relation m_relation;
    double m_limit = 0;
    std::string m_text;
};

} // namespace host
