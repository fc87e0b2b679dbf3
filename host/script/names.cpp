#include "host/script/names.h"

#include <utility>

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

} // namespace

std::optional<CommandId> CommandNamed(std::string_view name) {
    return Find<CommandId, 0>(name, std::make_integer_sequence<int, kCommandCount>());
}

std::optional<KeyEvent> KeyEventNamed(std::string_view name) {
    return Find<KeyEvent, kFirstKeyEvent>(name, std::make_integer_sequence<int, kKeyEventCount>());
}

} // namespace host
