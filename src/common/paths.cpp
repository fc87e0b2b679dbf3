#include "common/paths.h"

#include <algorithm>
#include <filesystem>

#include "common/text.h"

namespace fs = std::filesystem;

namespace {

fs::path g_RootFolder = ".";

fs::path WithForwardSlashes(std::string_view path) {
    std::string text(path);
    std::ranges::replace(text, '\\', '/');
    return text;
}

fs::path FindIgnoringCase(const fs::path& folder, const fs::path& name) {
    std::error_code error;
    if (fs::exists(folder / name, error)) return folder / name;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (EqualsIgnoringCase(entry->path().filename().string(), name.string())) return entry->path();
    }
    return folder / name;
}

} // namespace

void SetRootFolder(std::string_view folder) { g_RootFolder = WithForwardSlashes(folder); }

std::string ResolvePath(std::string_view path) {
    const fs::path written = WithForwardSlashes(path);
    fs::path resolved = written.has_root_path() ? written.root_path() : g_RootFolder;
    for (const fs::path& name : written.relative_path()) {
        if (!name.empty() && name != ".") resolved = FindIgnoringCase(resolved, name);
    }
    return resolved.string();
}

bool IsPlainFileName(std::string_view name) {
    constexpr std::string_view kForbidden{"\\/:\0", 4};
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == std::string_view::npos;
}
