/*
 * Wraps std::filesystem and file streams so that a caller gets false, nothing or a shorter list
 * where a file cannot be reached. Paths go through ResolvePath first. The listing functions share
 * ListEntries, and ListFiles and ListFolders sort what it returns. WriteWholeFile has WriteBytes
 * fill a neighbouring file before that takes the target's place.
 */
#include "common/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/paths.h"
#include "common/text.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> ListEntries(std::string_view folder, fs::file_type type, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives the end iterator at once, and so an empty list.
    for (fs::directory_iterator entry(ResolvePath(folder), error), end; entry != end; entry.increment(error)) {
        const bool wanted = extension.empty() || EqualsIgnoringCase(entry->path().extension().string(), extension);
        if (wanted && entry->status(error).type() == type) names.push_back(entry->path().filename().string());
    }
    return names;
}

std::vector<std::string> Alphabetical(std::vector<std::string> names) {
    std::ranges::sort(names, {}, ToUpper);
    return names;
}

bool WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk may show only now; good() must come after it.
    file.close();
    return file.good();
}

} // namespace

bool FileExists(std::string_view path) {
    std::error_code error;
    return fs::is_regular_file(ResolvePath(path), error);
}

bool FileIsWritable(std::string_view path) {
    // Opening for both reading and writing neither creates the file nor empties it.
    return std::fstream(ResolvePath(path), std::ios::in | std::ios::out | std::ios::binary).is_open();
}

bool FolderExists(std::string_view path) {
    std::error_code error;
    return fs::is_directory(ResolvePath(path), error);
}

std::optional<std::string> ReadWholeFile(std::string_view path) {
    const fs::path resolved = ResolvePath(path);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(resolved, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    // A file that shrank since its size was taken fails here; an empty one succeeds.
    if (!std::ifstream(resolved, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool WriteWholeFile(std::string_view path, std::string_view bytes) {
    const fs::path target = ResolvePath(path);
    const fs::path temporary = target.string() + ".tmp";
    std::error_code error;
    if (WriteBytes(temporary, bytes)) {
        fs::rename(temporary, target, error);
        if (!error) return true;
    }
    fs::remove(temporary, error);
    return false;
}

bool CreateFolder(std::string_view path) {
    std::error_code error;
    // create_directory returns false for a folder that already exists, so FolderExists settles it.
    return fs::create_directory(ResolvePath(path), error) || FolderExists(path);
}

bool RemoveFile(std::string_view path) {
    std::error_code error;
    // fs::remove would also delete an empty folder, hence the check.
    return FileExists(path) && fs::remove(ResolvePath(path), error);
}

std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension) {
    return Alphabetical(ListEntries(folder, fs::file_type::regular, extension));
}

std::vector<std::string> ListFilesAsStored(std::string_view folder) {
    return ListEntries(folder, fs::file_type::regular, {});
}

std::vector<std::string> ListFolders(std::string_view folder) {
    return Alphabetical(ListEntries(folder, fs::file_type::directory, {}));
}
