#pragma once

#include <iosfwd>
#include <string>

#include "host/session.h"

namespace host {

// Runs a script to its end and ends the session. Throws at the first line that fails, naming the script and the line.
void RunScript(Session& session, std::istream& script, const std::string& scriptName, std::ostream& output);

// A line of help for each form that a script's line can take.
std::string ScriptHelp();

} // namespace host
