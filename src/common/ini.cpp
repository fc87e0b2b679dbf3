/*
 * Keeps an INI file as a list of raw lines and finds sections and keys by scanning them anew on
 * each call, so there is no index to keep in step with edits. The constructor takes off the byte
 * order mark, decodes UTF-16 and splits the text; Text joins the lines and reverses the decoding.
 * Lookups and edits go through FindSection and FindKey, which give line numbers that hold only
 * until a line is inserted or erased. The helpers return views into a line, so that an edit can
 * replace just that part of it.
 */
#include "common/ini.h"

#include <algorithm>

#include "common/files.h"
#include "common/text.h"

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeByteOrderMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeByteOrderMark = "\xFE\xFF";

std::string_view ByteOrderMarkOf(std::string_view text) {
    for (std::string_view mark : {kUtf8ByteOrderMark, kUtf16LeByteOrderMark, kUtf16BeByteOrderMark}) {
        if (text.starts_with(mark)) return mark;
    }
    return {};
}

// The length tells the marks apart: two bytes for either UTF-16 order, three for UTF-8, none when
// there is no mark.
bool IsUtf16(std::string_view byteOrderMark) { return byteOrderMark.size() == 2; }

// `extra` is the number of bytes after the lead byte, each carrying six bits. For U+20AC it is 2:
// the lead is 0xE0 | 0x2 = 0xE2, then come 0x82 and 0xAC.
void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
        return;
    }
    constexpr unsigned char kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
    const int extra = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    text += static_cast<char>(kLeadBits[extra] | (c >> (6 * extra)));
    for (int shift = 6 * (extra - 1); shift >= 0; shift -= 6) text += static_cast<char>(0x80 | ((c >> shift) & 0x3F));
}

// Nothing when the bytes are no whole UTF-16 text.
std::optional<std::string> Utf8FromUtf16(std::string_view bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
        return bigEndian ? (byte(i) << 8) | byte(i + 1) : byte(i) | (byte(i + 1) << 8);
    };
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t c = unit(i);
        // The second half of a surrogate pair with no first half before it.
        if (c >= 0xDC00 && c < 0xE000) return std::nullopt;
        if (c >= 0xD800 && c < 0xDC00) {
            i += 2;
            if (i >= bytes.size() || unit(i) < 0xDC00 || unit(i) >= 0xE000) return std::nullopt;
            // Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i) - 0xDC00);
        }
        AppendUtf8(text, c);
    }
    return text;
}

// Bytes that are no UTF-8 become the characters of the same number.
std::string Utf16FromUtf8(std::string_view text, bool bigEndian) {
    std::string bytes;
    const auto append = [&](char32_t unit) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // The mask keeps the lead's own bits: 0x1F, 0x0F or 0x07 for one, two or three bytes to
        // follow. A sequence cut off by the end of the text is made from the bytes that are there.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) c = (c << 6) | (text[i + k] & 0x3F);
        i += extra + 1;
        if (c >= 0x10000) {
            append(0xD800 + ((c - 0x10000) >> 10));
            append(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            append(c);
        }
    }
    return bytes;
}

// "[Main] note" gives "Main", and a header without its closing bracket gives the rest of the line.
// The result is a view into `line`, which RenameSection needs.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (!line.starts_with('[')) return std::nullopt;
    line.remove_prefix(1);
    return Trim(line.substr(0, line.find(']')));
}

// Nothing for a comment or a line without an equals sign. The name ends at the first one, so
// "a=b=c" has the key "a".
std::optional<std::string_view> KeyName(std::string_view line) {
    line = Trim(line);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || line.starts_with(';') || line.starts_with("//")) return std::nullopt;
    return Trim(line.substr(0, equals));
}

// Needs a line that KeyName accepts. For a blank value the result is an empty view right behind
// the equals sign, not whatever Trim returns, so that ReplaceIn has a place in the line to insert
// at.
std::string_view WrittenValue(std::string_view line) {
    const std::string_view rest = line.substr(line.find('=') + 1);
    return Trim(rest).empty() ? rest.substr(0, 0) : Trim(rest);
}

// The size check keeps a lone quote, which is its own front and back, from counting as a pair.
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
    m_byteOrderMark = ByteOrderMarkOf(text);
    text.remove_prefix(m_byteOrderMark.size());
    std::optional<std::string> decoded;
    if (IsUtf16(m_byteOrderMark)) {
        decoded = Utf8FromUtf16(text, m_byteOrderMark == kUtf16BeByteOrderMark);
        m_unreadable = !decoded;
        // `text` now views `decoded`, which therefore has to live until the lines are split. Text
        // that cannot be decoded leaves no lines, and m_unreadable then stops Save.
        text = decoded ? std::string_view(*decoded) : std::string_view();
    }
    for (; !text.empty(); text.remove_prefix(m_lines.back().size())) {
        // Without std::min, a last line with no line feed would turn npos + 1 into 0, store an
        // empty line and never end the loop. "a\nb" becomes "a\n" and "b".
        m_lines.emplace_back(text.substr(0, std::min(text.find('\n'), text.size()) + 1));
    }
}

IniFile IniFile::Load(std::string_view path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    IniFile file(text.value_or(""));
    // A file that does not exist stays saveable, so that Load, Set and Save can create it.
    file.m_unreadable = file.m_unreadable || (!text && FileExists(path));
    return file;
}

bool IniFile::Save(std::string_view path) const { return !m_unreadable && WriteWholeFile(path, Text()); }

std::string IniFile::Text() const {
    std::string text;
    for (const std::string& line : m_lines) text += line;
    if (IsUtf16(m_byteOrderMark)) text = Utf16FromUtf8(text, m_byteOrderMark == kUtf16BeByteOrderMark);
    return m_byteOrderMark + text;
}

bool IniFile::HasSection(std::string_view section) const { return FindSection(section).has_value(); }

// In file order, with a repeated section listed each time.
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
    // A line break inside the value would start a new line in the file.
    value = value.substr(0, value.find_first_of("\r\n"));
    if (const auto line = FindKey(section, key)) {
        const std::string_view old = WrittenValue(m_lines[*line]);
        // An equal value leaves the line alone, quotes included. A different one replaces the old
        // quotes too: "x" in quotes set to y is written as a bare y.
        if (Unquoted(old) != value) ReplaceIn(m_lines[*line], old, value);
        return;
    }
    if (!HasSection(section)) InsertLine(m_lines.size(), std::string("[").append(section).append("]"));
    // Looked up only now, since the line before may have just added the section.
    if (const auto range = FindSection(section)) InsertLine(range->end, std::string(key).append("=").append(value));
}

void IniFile::SetInt(std::string_view section, std::string_view key, int value) {
    Set(section, key, std::to_string(value));
}

void IniFile::RemoveKey(std::string_view section, std::string_view key) {
    // Only the first match goes; a later key of the same name then becomes the one that is found.
    if (const auto line = FindKey(section, key)) m_lines.erase(m_lines.begin() + *line);
}

void IniFile::RemoveSection(std::string_view section) {
    const auto range = FindSection(section);
    // Comments between the keys go with the section, while blank lines and comments after its last
    // key stay.
    if (range) m_lines.erase(m_lines.begin() + range->header, m_lines.begin() + range->end);
}

void IniFile::RenameSection(std::string_view section, std::string_view newName) {
    const auto range = FindSection(section);
    // SectionName has a value here because FindSection matched this very line. The brackets and
    // what surrounds them stay.
    if (range) ReplaceIn(m_lines[range->header], *SectionName(m_lines[range->header]), newName);
}

std::optional<IniFile::LineRange> IniFile::FindSection(std::string_view section) const {
    std::optional<LineRange> range;
    for (std::size_t line = 0; line < m_lines.size(); ++line) {
        if (const auto name = SectionName(m_lines[line])) {
            // Any header closes the range, even one that repeats the same name.
            if (range) break;
            if (EqualsIgnoringCase(*name, section)) range = {line, line + 1};
        } else if (range && KeyName(m_lines[line])) {
            range->end = line + 1;
        }
    }
    return range;
}

// Searches the first section of that name only; a key in a later one is not found.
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
    // The last line may have no line end, and the new text would run on from it.
    if (position > 0 && !m_lines[position - 1].ends_with('\n')) m_lines[position - 1] += lineEnd;
    m_lines.insert(m_lines.begin() + position, text + lineEnd);
}
