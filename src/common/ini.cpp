#include "common/ini.h"

#include <algorithm>

#include "common/files.h"
#include "common/text.h"

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (!line.starts_with('[')) return std::nullopt;
    line.remove_prefix(1);
    return Trim(line.substr(0, line.find(']')));
}

std::optional<std::string_view> KeyName(std::string_view line) {
    line = Trim(line);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || line.starts_with(';') || line.starts_with("//")) return std::nullopt;
    return Trim(line.substr(0, equals));
}

std::string_view WrittenValue(std::string_view line) {
    const std::string_view rest = line.substr(line.find('=') + 1);
    return Trim(rest).empty() ? rest.substr(0, 0) : Trim(rest);
}

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// `old` is a view into `line`.
void ReplaceIn(std::string& line, std::string_view old, std::string_view replacement) {
    line.replace(static_cast<std::size_t>(old.data() - line.data()), old.size(), replacement);
}

} // namespace

IniFile::IniFile(std::string_view text) {
    if (text.starts_with(kUtf8ByteOrderMark)) m_byteOrderMark = kUtf8ByteOrderMark;
    for (text.remove_prefix(m_byteOrderMark.size()); !text.empty(); text.remove_prefix(m_lines.back().size())) {
        m_lines.emplace_back(text.substr(0, std::min(text.find('\n'), text.size()) + 1));
    }
}

IniFile IniFile::Load(std::string_view path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    IniFile file(text.value_or(""));
    file.m_unreadable = !text && FileExists(path);
    return file;
}

bool IniFile::Save(std::string_view path) const { return !m_unreadable && WriteWholeFile(path, Text()); }

std::string IniFile::Text() const {
    std::string text = m_byteOrderMark;
    for (const std::string& line : m_lines) text += line;
    return text;
}

bool IniFile::HasSection(std::string_view section) const { return FindSection(section).has_value(); }

std::vector<std::string> IniFile::Sections() const {
    std::vector<std::string> names;
    for (const std::string& line : m_lines) {
        if (const auto name = SectionName(line)) names.emplace_back(*name);
    }
    return names;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
    std::vector<std::string> names;
    const LineRange range = FindSection(section).value_or(LineRange{});
    for (std::size_t line = range.header + 1; line < range.end; ++line) {
        if (const auto name = KeyName(m_lines[line])) names.emplace_back(*name);
    }
    return names;
}

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
    const auto line = FindKey(section, key);
    if (!line) return std::nullopt;
    return std::string(Unquoted(WrittenValue(m_lines[*line])));
}

std::string IniFile::Get(std::string_view section, std::string_view key, std::string_view fallback) const {
    return Find(section, key).value_or(std::string(fallback));
}

int IniFile::GetInt(std::string_view section, std::string_view key, int fallback) const {
    const std::string value = Get(section, key);
    return value.empty() ? fallback : LeadingInt(value);
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    value = value.substr(0, value.find_first_of("\r\n"));
    if (const auto line = FindKey(section, key)) {
        const std::string_view old = WrittenValue(m_lines[*line]);
        if (Unquoted(old) != value) ReplaceIn(m_lines[*line], old, value);
        return;
    }
    if (!HasSection(section)) InsertLine(m_lines.size(), std::string("[").append(section).append("]"));
    if (const auto range = FindSection(section)) InsertLine(range->end, std::string(key).append("=").append(value));
}

void IniFile::SetInt(std::string_view section, std::string_view key, int value) {
    Set(section, key, std::to_string(value));
}

void IniFile::RemoveKey(std::string_view section, std::string_view key) {
    if (const auto line = FindKey(section, key)) m_lines.erase(m_lines.begin() + *line);
}

void IniFile::RemoveSection(std::string_view section) {
    const auto range = FindSection(section);
    if (range) m_lines.erase(m_lines.begin() + range->header, m_lines.begin() + range->end);
}

void IniFile::RenameSection(std::string_view section, std::string_view newName) {
    const auto range = FindSection(section);
    if (range) ReplaceIn(m_lines[range->header], *SectionName(m_lines[range->header]), newName);
}

std::optional<IniFile::LineRange> IniFile::FindSection(std::string_view section) const {
    std::optional<LineRange> range;
    for (std::size_t line = 0; line < m_lines.size(); ++line) {
        if (const auto name = SectionName(m_lines[line])) {
            if (range) break;
            if (EqualsIgnoringCase(*name, section)) range = {line, line + 1};
        } else if (range && KeyName(m_lines[line])) {
            range->end = line + 1;
        }
    }
    return range;
}

std::optional<std::size_t> IniFile::FindKey(std::string_view section, std::string_view key) const {
    const LineRange range = FindSection(section).value_or(LineRange{});
    for (std::size_t line = range.header + 1; line < range.end; ++line) {
        const auto name = KeyName(m_lines[line]);
        if (name && EqualsIgnoringCase(*name, key)) return line;
    }
    return std::nullopt;
}

// A new line ends as the file's first one does, and in a new file as the simulator's do.
void IniFile::InsertLine(std::size_t position, const std::string& text) {
    const bool bareLineFeeds = !m_lines.empty() && m_lines[0].ends_with('\n') && !m_lines[0].ends_with("\r\n");
    const char* const lineEnd = bareLineFeeds ? "\n" : "\r\n";
    if (position > 0 && !m_lines[position - 1].ends_with('\n')) m_lines[position - 1] += lineEnd;
    m_lines.insert(m_lines.begin() + position, text + lineEnd);
}
