#pragma once

#include <string_view>
#include <vector>

namespace host {

struct Word {
    std::string_view text; // without its quotes
    bool quoted = false;
};

// Splits at blanks, except within single or double quotes, and stops at a #. Throws when a quote is left open.
std::vector<Word> SplitQuotedWords(std::string_view line);

} // namespace host
