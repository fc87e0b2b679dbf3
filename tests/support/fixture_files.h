#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/files.h"
#include "common/paths.h"

// A test lays out its files wherever it likes; the code under test makes no folder of its own.
[[nodiscard]] inline bool WriteFixture(std::string_view path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(ResolvePath(path)).parent_path(), error);
    return WriteWholeFile(path, bytes);
}

// A folder, not empty, where the temporary file of a write to `path` would go: every write to `path` fails and leaves
// it as it is.
[[nodiscard]] inline bool BlockWritesTo(std::string_view path) {
    return WriteFixture(std::string(path) + ".tmp/obstacle", "");
}
