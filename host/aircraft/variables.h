#pragma once

#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "state/sim/tokens.h"

namespace host {

struct StationPosition {
    double latitude = 0;
    double longitude = 0;
    double altitudeM = 0;
};

// All that a module can read of the aircraft: the token variables, and the variables that go by name. A name is in
// upper case, ends in its index unless that is 0 ("EXIT OPEN:1"), and has the unit in which the module asks for it.
// Any thread may call.
class Variables {
public:
    double Get(Token token) const;
    double Get(std::string_view name) const;
    void Set(Token token, double value);
    void Set(std::string_view name, double value);

    // A held variable reads as that value whatever the aircraft does, until it is held at std::nullopt.
    void Hold(Token token, std::optional<double> value);
    void Hold(std::string_view name, std::optional<double> value);

    // Null for none. The text stays where it is until it is set again.
    const char16_t* Text(Token token) const;
    void SetText(Token token, std::u16string_view text);

    StationPosition Position(std::string_view name) const;
    void SetPosition(std::string_view name, StationPosition position);

    struct Cell {
        double value = 0;
        std::optional<double> held;
    };

    // Where a variable by name is kept, for a reader that takes it every frame: read as Get(name) and Position(name)
    // would, without a search by name. The place stays the variable's for as long as the Variables do.
    const Cell& Place(std::string_view name);
    const StationPosition& PositionPlace(std::string_view name);
    double Get(const Cell& cell) const;
    StationPosition Position(const StationPosition& place) const;

private:
    Cell& CellOf(std::string_view name);

    mutable std::mutex m_mutex;
    std::array<Cell, kTokenNumberLimit> m_tokens;
    std::map<std::string, Cell, std::less<>> m_named;
    std::map<Token, std::u16string> m_texts;
    std::map<std::string, StationPosition, std::less<>> m_positions;
};

std::string IndexedName(std::string_view name, int index);

} // namespace host
