#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The place of a name in the list, to which it is added when it is new.
inline int IndexOfName(std::vector<std::string>& names, std::string_view name) {
    auto found = std::ranges::find(names, name);
    if (found == names.end()) found = names.emplace(found, name);
    return static_cast<int>(found - names.begin());
}

} // namespace host
