#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "host/session.h"
#include "host/words.h"

namespace host {

// One line of a script as its action sees it. Taking an argument throws when it is missing or of the wrong kind.
class ScriptLine {
public:
    ScriptLine(Session& session, std::ostream& output, std::span<const Word> arguments)
        : session(session), output(output), m_arguments(arguments) {}

    bool HasMore() const { return !m_arguments.empty(); }
    std::string Text();
    double Number();
    int Integer();
    int IntegerWithin(int lowest, int highest);
    // True for the first word and false for the second.
    bool Choice(std::string_view yes, std::string_view no);
    // Takes the next argument only if it is this word.
    bool Accept(std::string_view word);
    std::span<const Word> Rest();

    Session& session;
    std::ostream& output;

private:
    std::span<const Word> m_arguments;
};

struct ScriptForm {
    std::string_view keywords;
    std::string_view arguments;
    std::string_view help;
    void (*action)(ScriptLine&);
};

// Every form that a line can take.
std::span<const ScriptForm> ScriptForms();

} // namespace host
