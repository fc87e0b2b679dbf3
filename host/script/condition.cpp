/*
 * Parses one condition of a script line and tests it against the simulator as it is at that
 * moment. The constructor finds out whether the reading gives a number or a text, and this settles
 * which relations may follow and how Holds and Finding read it afterwards. The value it is
 * compared with is taken once, when the line is parsed.
 */
#include "host/script/condition.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/text.h"
#include "host/script/readings.h"

namespace host {
namespace {

// As a script writes it: "OFF, ALIGN, NAV or ATT", with the blank last and a word that has a space in quotes.
std::string Listed(std::vector<std::string_view> words) {
    // A blank, ON, FLT CH and ON again come out as: ON, "FLT CH" or "". Repeats are dropped after
    // quoting.
    std::ranges::stable_partition(words, [](std::string_view word) { return !word.empty(); });
    std::vector<std::string> written;
    for (const std::string_view word : words) {
        const bool quoted = word.empty() || Contains(word, " ");
        std::string text = quoted ? '"' + std::string(word) + '"' : std::string(word);
        if (std::ranges::find(written, text) == written.end()) written.push_back(std::move(text));
    }
    std::string list;
    for (std::size_t at = 0; at < written.size(); ++at) {
        list += (at == 0 ? "" : at + 1 == written.size() ? " or " : ", ") + written[at];
    }
    return list;
}

} // namespace

double TakeValue(ScriptLine& line) {
    const std::string text = line.Text();
    if (const auto number = ParseDouble(text)) return *number;

    const size_t plus = text.find('+');
    // For "vref+5" the reading vref is looked up and 5 added: 145 when it reads 140. Without a
    // plus, substr takes the whole text and 0 is added. The sum is a snapshot: a condition's limit
    // does not follow vref later.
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
        RefuseWhatItNeverReads();
    } else {
        throw std::invalid_argument("there is no reading " + m_reading);
    }
}

// A condition that could never hold would only be found out when its time is up.
void Condition::RefuseWhatItNeverReads() const {
    const std::vector<std::string_view> words = WordsOf(m_reading);
    const auto holdsFor = [this](std::string_view word) {
        return m_relation == Relation::Is ? word == m_text : Contains(word, m_text);
    };
    // An empty list rules nothing out. With the words OFF and ALIGN, "shows ALI" passes and "is
    // ALI" is refused.
    if (words.empty() || std::ranges::any_of(words, holdsFor)) return;
    const std::string how = m_relation == Relation::Is ? " reads " : " shows ";
    throw std::invalid_argument(m_reading + " never" + how + '"' + m_text + "\"; it reads " + Listed(words));
}

bool Condition::Holds() const {
    switch (m_relation) {
        // Both comparisons are strict: at 100, neither "above 100" nor "below 100" holds.
        case Relation::Above: return *ReadNumber(m_simulator, m_reading) > m_limit;
        case Relation::Below: return *ReadNumber(m_simulator, m_reading) < m_limit;
        case Relation::Is: return *ReadText(m_simulator, m_reading) == m_text;
        case Relation::Shows: return ReadText(m_simulator, m_reading)->find(m_text) != std::string::npos;
    }
    return false;
}

std::string Condition::Finding() const {
    const std::optional<double> number = ReadNumber(m_simulator, m_reading);
    // One decimal is shown, so 99.96 that failed "above 100" reads as 100.0.
    return m_reading + " reads " + (number ? Format("%.1f", *number) : '"' + *ReadText(m_simulator, m_reading) + '"');
}

} // namespace host
