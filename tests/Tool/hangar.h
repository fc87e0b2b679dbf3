#pragma once

#include <gmock/gmock.h>

#include <string>

#include "Tool/app/installation.h"
#include "Tool/fleet/fleet.h"
#include "Tool/loads/update.h"
#include "common/files.h"
#include "common/text.h"
#include "host/installation.h"
#include "tests/support/fixture_files.h"

namespace rigwright {

// An installation of the test's own, without aircraft until the test installs some.
class Hangar : public testing::Test {
protected:
    Hangar() {
        Open();
        for (const VariantState& state : g_VariantStates) RemoveFile(state.aircraftConfig);
        RemoveFile(g_ToolPaths.loadFile);
        installation.Remove(R"(Vyrn\737VE\MyConfig)");
        Open();
    }

    // As at the start of the program.
    void Open() {
        OpenInstallation(installation.Root());
        ReadLoadFile();
        LoadFleet();
    }

    void Install(Variant variant, const std::string& config) {
        Write(ConfigPath(variant), config);
        Open();
    }

    // "Aircraft 3" is in section 3.
    static std::string Entries(int count) {
        std::string text;
        for (int number = 0; number < count; ++number)
            text += Format("[fltsim.%d]\ntitle=Aircraft %d\n", number, number);
        return text;
    }

    static std::string ConfigPath(Variant variant) { return g_VariantStates[variant].aircraftConfig; }
    static std::string Read(const std::string& path) { return ReadWholeFile(path).value_or("no file"); }
    static void Write(const std::string& path, const std::string& text) { ASSERT_TRUE(WriteFixture(path, text)); }
    // A folder in the way of the temporary file stops even a user who may write anywhere.
    static void MakeUnwritable(const std::string& path) { ASSERT_TRUE(BlockWritesTo(path)); }

    host::TemporaryInstallation installation;
};

} // namespace rigwright
