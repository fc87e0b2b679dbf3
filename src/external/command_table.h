#pragma once

// What each command does. The three roads decide when a row is performed; the rows come from commands/, a file for
// each panel. A command without a row, as for a control that the variant lacks, does nothing.

#include <array>
#include <functional>
#include <type_traits>

#include "platform/gauge_interface.h"
#include "state/external/command_id.h"

enum class CommandRoad { Keyboard, Mailbox, Message };

struct CommandCall {
    CommandRoad road;
    MouseFlags flags = kMousePress; // a repeat or a release comes only from a held key

    // From the SDK roads, unchecked. The mailbox's real is truncated for `integer`; the message gives its low 32 bits.
    double parameter = 0;
    int integer = 0;

    // False for a NaN too.
    bool ParameterWithin(double low, double high) const { return parameter >= low && parameter <= high; }
};

class CommandTable {
public:
    // The action takes nothing, the mouse flags, or the whole call.
    template <typename Action>
    void Add(CommandId id, Action action) {
        if constexpr (std::is_invocable_v<Action, const CommandCall&>) {
            m_rows[static_cast<int>(id)] = action;
        } else if constexpr (std::is_invocable_v<Action, MouseFlags>) {
            Add(id, [action](const CommandCall& call) { action(call.flags); });
        } else {
            Add(id, [action](const CommandCall&) { action(); });
        }
    }

    bool Has(CommandId id, CommandRoad road) const;
    void Perform(CommandId id, const CommandCall& call) const;

private:
    std::array<std::function<void(const CommandCall&)>, kCommandCount> m_rows;
};

// The table of this variant.
CommandTable& Commands();

struct CommandRange {
    CommandId first;
    CommandId last = first;

    constexpr bool Contains(CommandId id) const { return id >= first && id <= last; }
};

template <std::size_t count>
constexpr bool InRanges(const CommandRange (&ranges)[count], CommandId id) {
    for (const CommandRange& range : ranges) {
        if (range.Contains(id)) return true;
    }
    return false;
}
