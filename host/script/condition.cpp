#include "host/script/condition.h"

#include <stdexcept>

#include "common/text.h"
#include "host/script/readings.h"

namespace host {

double TakeValue(ScriptLine& line) {
    const std::string text = line.Text();
    if (const auto number = ParseDouble(text)) return *number;

    const size_t plus = text.find('+');
    const std::optional<double> reading = ReadNumber(line.session.Running(), text.substr(0, plus));
    const std::optional<double> addition = plus == std::string::npos ? 0 : ParseDouble(text.substr(plus + 1));
    if (reading && addition) return *reading + *addition;
    throw std::invalid_argument(text + " is no number");
}

Condition::Condition(ScriptLine& line) : m_simulator(line.session.Running()), m_reading(line.Text()) {
    if (ReadNumber(m_simulator, m_reading)) {
        m_relation = line.Choice("above", "below") ? Relation::Above : Relation::Below;
        m_limit = TakeValue(line);
    } else if (ReadText(m_simulator, m_reading)) {
        m_relation = line.Choice("is", "shows") ? Relation::Is : Relation::Shows;
        m_text = line.Text();
    } else {
        throw std::invalid_argument("there is no reading " + m_reading);
    }
}

bool Condition::Holds() const {
    switch (m_relation) {
        case Relation::Above: return *ReadNumber(m_simulator, m_reading) > m_limit;
        case Relation::Below: return *ReadNumber(m_simulator, m_reading) < m_limit;
        case Relation::Is: return *ReadText(m_simulator, m_reading) == m_text;
        case Relation::Shows: return ReadText(m_simulator, m_reading)->find(m_text) != std::string::npos;
    }
    return false;
}

std::string Condition::Finding() const {
    const std::optional<double> number = ReadNumber(m_simulator, m_reading);
    return m_reading + " reads " + (number ? Format("%.1f", *number) : '"' + *ReadText(m_simulator, m_reading) + '"');
}

} // namespace host
