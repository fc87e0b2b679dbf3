#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Paths are resolved as paths.h describes. Nothing here throws for a file that cannot be reached.

bool FileExists(std::string_view path);
bool FileIsWritable(std::string_view path); // false for a missing one
bool FolderExists(std::string_view path);

// All the bytes of a file.
std::optional<std::string> ReadWholeFile(std::string_view path);

// Writes under a temporary name and then renames, so that a failure leaves the old file whole. A missing folder is a
// failure: nothing here creates one.
[[nodiscard]] bool WriteWholeFile(std::string_view path, std::string_view bytes);

// One level, in a folder that is there. True when the folder is there afterwards.
bool CreateFolder(std::string_view path);

bool RemoveFile(std::string_view path);

// The names in a folder, in alphabetical order regardless of case. `extension` includes its dot; empty takes all.
std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension = {});
// The files in a folder, in the order the file system gives them.
std::vector<std::string> ListFilesAsStored(std::string_view folder);
std::vector<std::string> ListFolders(std::string_view folder);
