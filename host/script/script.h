#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "host/session.h"

namespace host {

// Throws when the line fails.
void RunLine(Session& session, std::string_view text, std::ostream& output);

// Runs a script to its end and ends the session. Throws at the first line that fails, naming the script and the line.
void RunScript(Session& session, std::istream& script, const std::string& scriptName, std::ostream& output);

// A line of help for each form that a script's line can take.
std::string ScriptHelp();

} // namespace host
