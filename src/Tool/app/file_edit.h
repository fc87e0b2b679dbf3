#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ini.h"

namespace rigwright {

// What went wrong, in words for the user. Empty when all is well.
using Problem = std::optional<std::string>;

// An INI file that is changed in memory and then replaced in one step.
class FileEdit {
public:
    // A missing file is created, but only in a folder that is there, or whose parent is when `mayCreateFolder`.
    explicit FileEdit(std::string path, bool mayCreateFolder = false);

    // Leaves a file alone that the edit has not changed.
    [[nodiscard]] Problem Save() const;
    // Takes back a Save, as far as the disk allows.
    void Undo() const;

    IniFile ini;

private:
    bool MayWrite() const;
    bool FolderReady() const; // makes the one missing level, where that is allowed

    std::string m_path;
    bool m_mayCreateFolder;
    bool m_existed;
    std::string m_original;
};

// Saves all of the files, in order, or none.
[[nodiscard]] Problem SaveTogether(const std::vector<FileEdit>& edits);

// Whether `name` and an extension make an ordinary file of the folder that they are put in, on Windows too.
bool IsSafeFileStem(std::string_view name);

} // namespace rigwright
