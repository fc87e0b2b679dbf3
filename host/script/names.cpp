#include "host/script/names.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "common/text.h"

namespace host {
namespace {

constexpr int kFirstKeyEvent = 65536;
constexpr int kKeyEventCount = 2560;

// The compiler writes this function's name as "... [with auto value = CommandId::BatteryOn]". For a number without a
// name it writes a cast, "(CommandId)1400", which has no colon and gives the empty text.
template <auto value>
const char* Signature() {
    return __PRETTY_FUNCTION__;
}

std::string_view NameIn(std::string_view signature) {
    const std::string_view value = signature.substr(signature.rfind('='));
    const size_t colon = value.rfind(':');
    return colon == std::string_view::npos ? "" : value.substr(colon + 1, value.size() - colon - 2);
}

template <typename Enum, int kFirst, int... kPlaces>
std::optional<Enum> Find(std::string_view name, std::integer_sequence<int, kPlaces...>) {
    static constexpr const char* (*kSignatures[])() = {Signature<static_cast<Enum>(kFirst + kPlaces)>...};
    for (int place = 0; !name.empty() && place < std::ssize(kSignatures); ++place) {
        if (NameIn(kSignatures[place]()) == name) return static_cast<Enum>(kFirst + place);
    }
    return std::nullopt;
}

// How many characters must be put in, taken out or changed to make the one text of the other.
std::size_t EditsBetween(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char c : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t at = 1; at < row.size(); ++at) {
            const std::size_t changed = diagonal + (c == b[at - 1] ? 0 : 1);
            diagonal = row[at];
            row[at] = std::min({row[at] + 1, row[at - 1] + 1, changed});
        }
    }
    return row.back();
}

} // namespace

std::vector<std::string> ClosestNames(std::string_view name, const std::vector<std::string>& names) {
    constexpr std::size_t kMostNamed = 3;
    const std::string wanted = ToUpper(name);
    std::vector<std::pair<std::size_t, const std::string*>> ranked;
    for (const std::string& candidate : names)
        ranked.emplace_back(EditsBetween(wanted, ToUpper(candidate)), &candidate);
    const auto shown = ranked.begin() + static_cast<std::ptrdiff_t>(std::min(kMostNamed, ranked.size()));
    std::partial_sort(ranked.begin(), shown, ranked.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : *a.second < *b.second;
    });
    std::vector<std::string> closest;
    for (auto at = ranked.begin(); at != shown; ++at) closest.push_back(*at->second);
    return closest;
}

std::optional<CommandId> CommandNamed(std::string_view name) {
    return Find<CommandId, 0>(name, std::make_integer_sequence<int, kCommandCount>());
}

std::optional<KeyEvent> KeyEventNamed(std::string_view name) {
    return Find<KeyEvent, kFirstKeyEvent>(name, std::make_integer_sequence<int, kKeyEventCount>());
}

} // namespace host
