/*
 * Turns the command line into a setup, runs one script in a session on it, and maps the outcome to
 * an exit code. ParseOptions only gathers and checks; Run opens the script, picks the installation
 * and hands both to the session. Errors travel as exceptions up to main, which prints them to
 * standard error and returns 1. Standard output carries what the script prints, or the help.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "common/text.h"
#include "host/installation.h"
#include "host/script/script.h"
#include "variants/names.h"
#include "variants/profiles.h"

namespace {

constexpr char kHelp[] = R"(usage: vyrn-host [--variant 737-800] [--root DIR] [--realtime] [--seed N] SCRIPT

Runs a gauge module in a stand-in for the simulator. A SCRIPT of - is read from standard input.

  --variant NAME  737-600, -700, -700ER, -800, -900, -900ER, -BBJ, -BBJ2 or -BBJ3; or 737-700C, whose panels load
                  the 737-700's module
  --root DIR      the installation to work in; without it, a fresh copy of the sample installation
  --realtime      18 ticks a second and real threads; without it, as fast as can be and the same every time
  --seed N        for the module's random numbers

The module is loaded at the first line that needs it, so earlier lines set the scene. A # begins a comment.

)";

constexpr char kCduHelp[] = R"(
The CDU's keys are INITREF RTE CLB CRZ DES MENU LEGS DEPARR HOLD PROG N1LIMIT FIX PREV NEXT EXEC DEL CLR, 1L to 6L and
1R to 6R, as in: cdu 1 RTE "KAAA" 1L EXEC
)";

struct Options {
    host::Setup setup{.variant = &kVariant800};
    std::string script;
    bool help = false;
};

// Aircraft that have no module of their own, and the model whose module their panels load.
constexpr std::pair<std::string_view, const VariantProfile*> kAircraftOfOtherModules[] = {{"737-700C", &kVariant700}};

// The module, and the aircraft when it is not the module's own.
void ChooseVariant(host::Setup& setup, const std::string& name) {
    for (const VariantProfile* variant : kVariants) {
        if (!EqualsIgnoringCase(ModelName(*variant), name)) continue;
        setup.variant = variant;
        // An earlier --variant may have set it: after 737-700C and then 737-800, the 800's module
        // would otherwise run with the 700C's aircraft.
        setup.aircraft.clear();
        return;
    }
    for (const auto& [aircraft, variant] : kAircraftOfOtherModules) {
        if (!EqualsIgnoringCase(aircraft, name)) continue;
        setup.variant = variant;
        // The table's spelling is kept, whatever case the user typed.
        setup.aircraft = aircraft;
        return;
    }
    throw std::runtime_error("there is no variant " + name + "; see --help");
}

uint32_t SeedFrom(const std::string& text) {
    // The int becomes unsigned modulo 2^32, so -1 would seed with 4294967295.
    if (const std::optional<int> seed = ParseInt(text)) return *seed;
    throw std::runtime_error("the seed " + text + " is no whole number");
}

std::string RootFrom(const std::string& folder) {
    if (!std::filesystem::is_directory(folder)) throw std::runtime_error("there is no folder " + folder);
    // Absolute, so that the path still leads to the folder if the working directory changes.
    return std::filesystem::absolute(folder).string();
}

Options ParseOptions(int count, char** arguments) {
    Options options;
    for (int i = 1; i < count; ++i) {
        const std::string argument = arguments[i];
        const auto value = [&]() -> std::string {
            // Steps i past the option, so the loop does not meet the value again. Whatever follows
            // is taken, even another option: --root --help looks for a folder named --help. The
            // message still names the option, as argument is a copy.
            if (++i == count) throw std::runtime_error(argument + " needs a value");
            return arguments[i];
        };
        if (argument == "--help") {
            // Only noted here: the arguments after it are still checked, and a wrong one ends in
            // an error in place of the help.
            options.help = true;
        } else if (argument == "--realtime") {
            options.setup.realTime = true;
        } else if (argument == "--variant") {
            ChooseVariant(options.setup, value());
        } else if (argument == "--root") {
            options.setup.root = RootFrom(value());
        } else if (argument == "--seed") {
            options.setup.seed = SeedFrom(value());
        } else if (options.script.empty() && !argument.starts_with("--")) {
            // A lone - passes as a script, since only two dashes mark an option. A second script
            // falls through to the error below.
            options.script = argument;
        } else {
            throw std::runtime_error("what is " + argument + "? See --help");
        }
    }
    return options;
}

void Run(Options options) {
    if (options.script.empty()) throw std::runtime_error("no script was given; see --help");
    const bool fromInput = options.script == "-";
    std::ifstream file;
    if (!fromInput) {
        // Some systems let a stream open a folder and fail only at the first read; leaving it
        // closed gives the message below at once.
        if (!std::filesystem::is_directory(options.script)) file.open(options.script);
        if (!file.is_open()) throw std::runtime_error("cannot read the script " + options.script);
    }

    // A copy is gone after the run, so what is said of its files names those of the sample installation.
    std::optional<host::TemporaryInstallation> copy;
    if (options.setup.root.empty()) {
        // The copy is declared before the session and so destroyed after it: the folder is there
        // as long as the session is.
        options.setup.root = copy.emplace().Root();
        options.setup.shownRoot = host::SampleFolder();
    }
    host::Session session(options.setup);
    RunScript(session, fromInput ? std::cin : file, fromInput ? "<stdin>" : options.script, std::cout);
    for (const std::string& box : session.Scene().desktop.ErrorBoxes()) std::cerr << Shown(options.setup, box) << '\n';
    for (const std::string& box : session.Scene().desktop.PlainBoxes()) std::cerr << Shown(options.setup, box) << '\n';
}

} // namespace

int main(int count, char** arguments) {
    try {
        const Options options = ParseOptions(count, arguments);
        if (options.help) {
            std::cout << kHelp << host::ScriptHelp() << kCduHelp;
        } else {
            Run(options);
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "vyrn-host: " << error.what() << '\n';
        return 1;
    }
}
