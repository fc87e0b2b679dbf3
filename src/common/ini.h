#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An INI file, read as the Windows profile functions read it: names match in any case, the first of two equal sections
// or keys holds, and a value loses the blanks and one pair of quotes around it. A file that starts with a UTF-16 byte
// order mark is read as UTF-8 and written back in UTF-16, as its owner wrote it. An edit keeps every byte that it does
// not mean to change, since users and other programs write these files too.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(std::string_view text);

    // A missing file reads as an empty one.
    static IniFile Load(std::string_view path);

    // Fails too when the file was there but could not be read: saving would wipe what it holds.
    [[nodiscard]] bool Save(std::string_view path) const;

    std::string Text() const;

    bool HasSection(std::string_view section) const;
    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(std::string_view section) const;

    std::optional<std::string> Find(std::string_view section, std::string_view key) const;
    std::string Get(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    // The number that the value starts with; `fallback` when the key is missing or empty.
    int GetInt(std::string_view section, std::string_view key, int fallback) const;

    // A new key goes after the last one of its section, a new section to the end. The value ends at a line break.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    void SetInt(std::string_view section, std::string_view key, int value);
    void RemoveKey(std::string_view section, std::string_view key);
    void RemoveSection(std::string_view section);
    void RenameSection(std::string_view section, std::string_view newName);

private:
    // A section's header line, and the line after its last key.
    struct LineRange {
        std::size_t header;
        std::size_t end;
    };

    std::optional<LineRange> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;
    void InsertLine(std::size_t position, const std::string& text);

    std::string m_byteOrderMark;
    std::vector<std::string> m_lines; // each with its own line end, in UTF-8 when the file is in UTF-16
    bool m_unreadable = false;        // so also a UTF-16 file that is cut short or holds a broken character
};
