#include "host/script/script.h"

#include <algorithm>
#include <iostream>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "common/text.h"
#include "host/script/line.h"

namespace host {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Usage(const ScriptForm& form) {
    return std::string(Trim(std::string(form.keywords) + " " + std::string(form.arguments)));
}

void Perform(const ScriptForm& form, ScriptLine& line) {
    try {
        form.action(line);
        if (line.HasMore()) throw std::invalid_argument(line.Text() + " is one argument too many");
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(error.what() + ("; write: " + Usage(form)));
    }
}

// A file that the module could not use, fuel that it took unasked, or fuel that the tanks could not hold does not end
// the run: the module goes on as it would in the simulator. What the run was told is told where the script stood.
void CheckForFaults(Session& session, const std::string& where) {
    const Setup& setup = session.Scene().setup;
    for (const std::string& problem : session.Scene().process.TakeFileProblems()) {
        std::cerr << Shown(setup, problem) << '\n';
    }
    for (const std::string& notice : session.Scene().TakeNotices()) std::cerr << where << Shown(setup, notice) << '\n';
    const std::vector<std::string> faults = session.Scene().process.TakeFaults();
    if (!faults.empty()) throw std::runtime_error("the module caught an exception: " + faults.front());
}

} // namespace

void RunLine(Session& session, std::string_view text, std::ostream& output) {
    const std::vector<Word> words = SplitQuotedWords(text);
    if (words.empty()) return;
    for (const ScriptForm& form : ScriptForms()) {
        ScriptLine line(session, output, words);
        const auto accepted = [&line](std::string_view keyword) { return line.Accept(keyword); };
        if (std::ranges::all_of(SplitWords(form.keywords), accepted)) return Perform(form, line);
    }
    throw std::runtime_error("\"" + std::string(Trim(text)) + "\" is no line that the host knows; see --help");
}

void RunScript(Session& session, std::istream& script, const std::string& scriptName, std::ostream& output) {
    int lineNumber = 0;
    const auto where = [&] { return Format("%s:%d: ", scriptName.c_str(), lineNumber); };
    try {
        for (std::string text; std::getline(script, text);) {
            // Editors that save UTF-8 may begin the file with a byte-order mark, which belongs to no line.
            if (++lineNumber == 1 && text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
            RunLine(session, text, output);
            output.flush();
            CheckForFaults(session, where());
        }
        session.End();
        CheckForFaults(session, where());
    } catch (const std::exception& error) {
        throw std::runtime_error(where() + Shown(session.Scene().setup, error.what()));
    }
}

std::string ScriptHelp() {
    std::string help;
    for (const ScriptForm& form : ScriptForms()) {
        help += Format("  %-44s%s\n", Usage(form).c_str(), std::string(form.help).c_str());
    }
    return help;
}

} // namespace host
