#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/text.h"
#include "host/installation.h"
#include "host/script/script.h"

// The sample flight, flown a stretch at a time and without its pictures, so that a test can look on or take over.
// A line that fails throws.
class SampleFlight {
public:
    explicit SampleFlight(host::Session& session)
        : m_session(session),
          m_script(std::filesystem::path(host::SampleFolder()).parent_path() / "flights" / "sample.flight") {}

    // Up to the line that reports that phase.
    void FlyTo(const std::string& phase) {
        for (const std::string& line : TakeLinesUpTo("report \"" + phase + '"')) {
            if (!line.starts_with("deck ")) Run(line);
        }
    }

    // Leaves out the lines up to one that begins so, and that line too.
    void SkipPast(const std::string& beginning) { TakeLinesUpTo(beginning); }

    // Lines of the test's own.
    void Run(const std::string& lines) {
        for (std::string_view line : SplitLines(lines)) {
            try {
                host::RunLine(m_session, line, m_log);
            } catch (const std::exception& error) {
                throw std::runtime_error(Log() + std::string(Trim(line)) + ": " + error.what());
            }
        }
    }

    // What those lines print.
    std::string Printed(const std::string& lines) {
        const std::size_t before = m_log.str().size();
        Run(lines);
        return m_log.str().substr(before);
    }

    std::string Log() const { return m_log.str(); }

private:
    std::vector<std::string> TakeLinesUpTo(const std::string& beginning) {
        std::vector<std::string> lines;
        while (std::getline(m_script, lines.emplace_back())) {
            if (lines.back().starts_with(beginning)) return lines;
        }
        throw std::runtime_error("the rest of the flight has no line " + beginning);
    }

    host::Session& m_session;
    std::ifstream m_script;
    std::ostringstream m_log;
};
