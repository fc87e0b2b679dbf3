/*
 * Keeps an INI file's text as loaded beside the edited copy; comparing the two decides whether
 * Save or Undo touches the disk at all. SaveTogether builds on this: it saves in order and, at the
 * first failure, undoes the earlier saves, last one first.
 */
#include "Tool/app/file_edit.h"

#include <tuple>
#include <utility>

#include "common/files.h"
#include "common/paths.h"

namespace rigwright {
namespace {

std::string_view FolderOf(std::string_view path) { return path.substr(0, path.find_last_of("\\/")); }

} // namespace

// `ini` is declared before `m_path`, so it loads from `path` before the move takes the string.
FileEdit::FileEdit(std::string path, bool mayCreateFolder)
    : ini(IniFile::Load(path)),
      m_path(std::move(path)),
      m_mayCreateFolder(mayCreateFolder),
      m_existed(FileExists(m_path)),
      m_original(ini.Text()) {}

Problem FileEdit::Save() const {
    // The order matters: FolderReady may create a folder, so MayWrite has to agree first.
    if (ini.Text() == m_original || (MayWrite() && FolderReady() && ini.Save(m_path))) return std::nullopt;
    return "Could not write " + ResolvePath(m_path);
}

void FileEdit::Undo() const {
    if (ini.Text() == m_original) return;
    std::ignore = m_existed ? WriteWholeFile(m_path, m_original) : RemoveFile(m_path);
}

// Renaming would replace even a file that its owner has made read-only.
bool FileEdit::MayWrite() const {
    if (m_existed) return FileIsWritable(m_path);
    return FolderExists(m_mayCreateFolder ? FolderOf(FolderOf(m_path)) : FolderOf(m_path));
}

bool FileEdit::FolderReady() const { return !m_mayCreateFolder || CreateFolder(FolderOf(m_path)); }

Problem SaveTogether(const std::vector<FileEdit>& edits) {
    for (std::size_t saved = 0; saved < edits.size(); ++saved) {
        if (Problem problem = edits[saved].Save()) {
            while (saved > 0) edits[--saved].Undo();
            return problem;
        }
    }
    return std::nullopt;
}

bool IsSafeFileStem(std::string_view name) { return IsPlainFileName(std::string(name) + ".ini"); }

} // namespace rigwright
