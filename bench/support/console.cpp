#include "bench/support/console.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace benchmark {
// The library's own flags, after Initialize has read them from the command line and the environment.
extern std::string FLAGS_benchmark_out;
extern std::string FLAGS_benchmark_out_format;
} // namespace benchmark

namespace {

using benchmark::BenchmarkReporter;

// Debian builds the library without NDEBUG, and its console and CSV reports say so before every run. The loop that
// times our code lies in its header and is compiled as our code is, so that warning is left out; the rest of what
// they say of the machine stays.
constexpr const char* kDebugWarning = "Library was built as DEBUG";

// Hands everything to the reporter of the chosen format, in the streams that the library gave this one, and passes
// on what that reporter says of the machine without the warning.
class WithoutDebugWarning : public BenchmarkReporter {
public:
    explicit WithoutDebugWarning(std::unique_ptr<BenchmarkReporter> reporter) : m_reporter(std::move(reporter)) {}

    bool ReportContext(const Context& context) override {
        std::ostringstream said;
        m_reporter->SetOutputStream(&GetOutputStream());
        m_reporter->SetErrorStream(&said);
        const bool goOn = m_reporter->ReportContext(context);
        m_reporter->SetErrorStream(&GetErrorStream());
        std::istringstream lines(said.str());
        for (std::string line; std::getline(lines, line);) {
            if (line.find(kDebugWarning) == std::string::npos) GetErrorStream() << line << '\n';
        }
        return goOn;
    }

    void ReportRuns(const std::vector<Run>& runs) override { m_reporter->ReportRuns(runs); }
    void Finalize() override { m_reporter->Finalize(); }

private:
    std::unique_ptr<BenchmarkReporter> m_reporter;
};

// What the library itself would write into the file of --benchmark_out.
std::unique_ptr<BenchmarkReporter> FileReporterOf(const std::string& format) {
    if (format == "json") return std::make_unique<benchmark::JSONReporter>();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (format == "csv") return std::make_unique<benchmark::CSVReporter>();
#pragma GCC diagnostic pop
    return std::make_unique<benchmark::ConsoleReporter>(benchmark::ConsoleReporter::OO_None);
}

} // namespace

void RunChosenBenchmarks() {
    WithoutDebugWarning display(std::unique_ptr<BenchmarkReporter>(benchmark::CreateDefaultDisplayReporter()));
    if (benchmark::FLAGS_benchmark_out.empty()) {
        benchmark::RunSpecifiedBenchmarks(&display);
        return;
    }
    WithoutDebugWarning file(FileReporterOf(benchmark::FLAGS_benchmark_out_format));
    benchmark::RunSpecifiedBenchmarks(&display, &file);
}
