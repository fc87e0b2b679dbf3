/*
 * Turns paths as the simulator writes them into ones that this system can open, and judges whether
 * a bare name may go into a path. ResolvePath starts at the shared root folder, or at the path's
 * own root, and walks the components as written; if that leads nowhere, it walks them again with a
 * case-blind search.
 */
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

// The exact name goes first, so of two entries that differ in case the one asked for wins. With no
// match, or a folder that cannot be read, the name comes back as written, so the path of a file
// yet to be created still resolves.
fs::path FindIgnoringCase(const fs::path& folder, const fs::path& name) {
    std::error_code error;
    if (fs::exists(folder / name, error)) return folder / name;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (EqualsIgnoringCase(entry->path().filename().string(), name.string())) return entry->path();
    }
    return folder / name;
}

// From where relative paths start, through every named component.
fs::path Follow(const fs::path& written, auto step) {
    fs::path reached = written.has_root_path() ? written.root_path() : g_RootFolder;
    for (const fs::path& name : written.relative_path()) {
        if (!name.empty() && name != ".") reached = step(reached, name);
    }
    return reached;
}

// Windows takes these for devices whatever extension follows.
bool IsDeviceName(std::string_view name) {
    // The stem ends at the first dot: "com1.txt" gives COM1, a port, while COM10 has five
    // characters and passes.
    const std::string stem = ToUpper(Trim(name.substr(0, name.find('.'))));
    const bool port = stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && IsDigit(stem.back());
    return port || stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL" || stem == "CONIN$" ||
           stem == "CONOUT$";
}

} // namespace

void SetRootFolder(std::string_view folder) { g_RootFolder = WithForwardSlashes(folder); }

// A path that exists as written is taken as it is, with one look at the disk rather than one in every folder.
std::string ResolvePath(std::string_view path) {
    const fs::path written = WithForwardSlashes(path);
    const fs::path asWritten =
        Follow(written, [](const fs::path& folder, const fs::path& name) { return folder / name; });
    std::error_code error;
    return fs::exists(asWritten, error) ? asWritten.string() : Follow(written, FindIgnoringCase).string();
}

bool IsPlainFileName(std::string_view name) {
    constexpr std::string_view kSeparators = "\\/:";
    // Taken as unsigned, for a signed char would make the bytes of UTF-8 text negative and so
    // control characters.
    const auto isControl = [](unsigned char c) { return c < ' ' || c == '\x7F'; };
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kSeparators) == std::string_view::npos &&
           std::ranges::none_of(name, isControl) && !IsDeviceName(name);
}
