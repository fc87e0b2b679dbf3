/*
 * Stores numbers by token or by name, along with texts and positions, for use from several
 * threads. One mutex guards it all, and reads return numbers and positions as copies made under
 * it. A numeric cell has a set value and an optional held one, which wins in reads. Tokens and
 * names are separate stores, so setting one does not change the other.
 */
#include "host/aircraft/variables.h"

namespace host {

double Variables::Get(Token token) const {
    const std::lock_guard lock(m_mutex);
    const Cell& cell = m_tokens.at(Index(token));
    return cell.held.value_or(cell.value);
}

double Variables::Get(std::string_view name) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_named.find(name);
    // A name that was never set reads as 0, and the lookup does not add it.
    return found == m_named.end() ? 0 : found->second.held.value_or(found->second.value);
}

void Variables::Set(Token token, double value) {
    const std::lock_guard lock(m_mutex);
    m_tokens.at(Index(token)).value = value;
}

void Variables::Set(std::string_view name, double value) {
    const std::lock_guard lock(m_mutex);
    CellOf(name).value = value;
}

// While 5 is held, a Set of 7 is stored but reads still give 5; an empty value ends the hold, and
// 7 appears.
void Variables::Hold(Token token, std::optional<double> value) {
    const std::lock_guard lock(m_mutex);
    m_tokens.at(Index(token)).held = value;
}

void Variables::Hold(std::string_view name, std::optional<double> value) {
    const std::lock_guard lock(m_mutex);
    CellOf(name).held = value;
}

const char16_t* Variables::Text(Token token) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_texts.find(token);
    return found == m_texts.end() ? nullptr : found->second.c_str();
}

void Variables::SetText(Token token, std::u16string_view text) {
    const std::lock_guard lock(m_mutex);
    m_texts[token] = text;
}

StationPosition Variables::Position(std::string_view name) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_positions.find(name);
    return found == m_positions.end() ? StationPosition{} : found->second;
}

void Variables::SetPosition(std::string_view name, StationPosition position) {
    const std::lock_guard lock(m_mutex);
    m_positions[std::string(name)] = position;
}

// Creates the cell if need be, so that later reads through Get(cell) can do without the search by
// name.
const Variables::Cell& Variables::Place(std::string_view name) {
    const std::lock_guard lock(m_mutex);
    return CellOf(name);
}

const StationPosition& Variables::PositionPlace(std::string_view name) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_positions.find(name);
    return found == m_positions.end() ? m_positions[std::string(name)] : found->second;
}

double Variables::Get(const Cell& cell) const {
    const std::lock_guard lock(m_mutex);
    return cell.held.value_or(cell.value);
}

StationPosition Variables::Position(const StationPosition& place) const {
    const std::lock_guard lock(m_mutex);
    return place;
}

// Takes no lock itself, so the caller must already hold the mutex.
Variables::Cell& Variables::CellOf(std::string_view name) {
    const auto found = m_named.find(name);
    return found == m_named.end() ? m_named[std::string(name)] : found->second;
}

std::string IndexedName(std::string_view name, int index) {
    // Index 2 of "NAV TOFROM" gives "NAV TOFROM:2".
    return index == 0 ? std::string(name) : std::string(name) + ':' + std::to_string(index);
}

} // namespace host
