/*
 * Cuts a line into words that are views into the caller's text, so the line's storage must outlive
 * them.
 */
#include "host/words.h"

#include <stdexcept>

#include "common/text.h"

namespace host {

std::vector<Word> SplitQuotedWords(std::string_view line) {
    std::vector<Word> words;
    for (line = Trim(line); !line.empty() && line.front() != '#'; line = Trim(line)) {
        if (line.front() == '"' || line.front() == '\'') {
            const size_t close = line.find(line.front(), 1);
            if (close == std::string_view::npos) throw std::runtime_error("a quote is not closed");
            words.push_back({line.substr(1, close - 1), true});
            line.remove_prefix(close + 1);
        } else {
            // An unquoted word also ends at a #, so `a#b` gives `a` and the loop then stops.
            words.push_back({line.substr(0, line.find_first_of(" \t#"))});
            line.remove_prefix(words.back().text.size());
        }
    }
    return words;
}

} // namespace host
