#include "host/script/line.h"

#include <stdexcept>
#include <utility>

#include "common/text.h"

namespace host {

std::string ScriptLine::Text() {
    if (!HasMore()) throw std::invalid_argument("an argument is missing");
    const std::string_view text = m_arguments.front().text;
    m_arguments = m_arguments.subspan(1);
    return std::string(text);
}

double ScriptLine::Number() {
    const std::string text = Text();
    if (const auto number = ParseDouble(text)) return *number;
    throw std::invalid_argument(text + " is no number");
}

int ScriptLine::Integer() {
    const std::string text = Text();
    if (const auto number = ParseInt(text)) return *number;
    throw std::invalid_argument(text + " is no whole number");
}

int ScriptLine::IntegerWithin(int lowest, int highest) {
    const int number = Integer();
    if (number >= lowest && number <= highest) return number;
    throw std::invalid_argument(Format("%d is not within %d to %d", number, lowest, highest));
}

bool ScriptLine::Choice(std::string_view yes, std::string_view no) {
    if (Accept(yes)) return true;
    if (Accept(no)) return false;
    throw std::invalid_argument("it must be " + std::string(yes) + " or " + std::string(no));
}

bool ScriptLine::Accept(std::string_view word) {
    if (!HasMore() || m_arguments.front().text != word) return false;
    m_arguments = m_arguments.subspan(1);
    return true;
}

std::span<const Word> ScriptLine::Rest() { return std::exchange(m_arguments, {}); }

} // namespace host
