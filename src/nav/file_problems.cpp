/*
 * Judges a file's encoding from its first bytes, words the problem that encoding causes, and
 * passes problems to the host through Process().
 */
#include "nav/file_problems.h"

#include "platform/process.h"

TextEncoding EncodingOf(std::string_view start) {
    if (start.starts_with("\xEF\xBB\xBF")) return TextEncoding::Utf8ByteOrderMark;
    if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) return TextEncoding::Utf16;
    // Text in UTF-16 without a mark often starts with a plain character, such as 41 00 or 00 41
    // for "A". Two NULs, or a lone byte, count as 8-bit text.
    const bool nulBeside = start.size() >= 2 && (start[0] == '\0') != (start[1] == '\0');
    return nulBeside ? TextEncoding::Utf16 : TextEncoding::EightBit;
}

std::string_view EncodingProblem(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::EightBit: return {};
        case TextEncoding::Utf8ByteOrderMark:
            return "it begins with a byte-order mark, which is read as the first characters of line 1";
        case TextEncoding::Utf16: return "it is UTF-16 text, not 8-bit text";
    }
    // Reached for a value that is none of the enumerators.
    return {};
}

void ReportNavFileProblem(std::string_view path, std::string_view what) {
    const std::string text = std::string(path).append(": ").append(what);
    Process().ReportFileProblem(text.c_str());
}

void ReportEncodingProblem(std::string_view path, TextEncoding encoding) {
    if (encoding != TextEncoding::EightBit) ReportNavFileProblem(path, EncodingProblem(encoding));
}
