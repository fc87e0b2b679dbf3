#pragma once

// The crew learns of a navigation file that the module cannot use only by what is missing from the FMC; a host is
// told which file, and why.

#include <string>
#include <string_view>

// The navigation files are 8-bit text. What their first bytes tell of another encoding.
enum class TextEncoding { EightBit, Utf8ByteOrderMark, Utf16 };

// UTF-16 shows by its byte-order mark, or by a NUL beside the first character.
TextEncoding EncodingOf(std::string_view start);

// Why the encoding keeps the text from reading as written; empty for 8-bit text.
std::string_view EncodingProblem(TextEncoding encoding);

// Tells the host "PATH: WHAT".
void ReportNavFileProblem(std::string_view path, std::string_view what);
// Nothing for 8-bit text.
void ReportEncodingProblem(std::string_view path, TextEncoding encoding);
