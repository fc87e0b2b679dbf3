#include "bench/support/console.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <sstream>
#include <string>

namespace {

// Debian builds the library without NDEBUG, and it says so before every run. The loop that times our code lies in its
// header and is compiled as our code is, so that warning is left out; the rest of what it says of the machine stays.
class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    bool ReportContext(const Context& context) override {
        name_field_width_ = context.name_field_width;
        printed_header_ = false;
        std::ostringstream text;
        PrintBasicContext(&text, context);
        std::istringstream lines(text.str());
        for (std::string line; std::getline(lines, line);) {
            if (line.find("Library was built as DEBUG") == std::string::npos) GetErrorStream() << line << '\n';
        }
        return true;
    }
};

} // namespace

void RunChosenBenchmarks() {
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
