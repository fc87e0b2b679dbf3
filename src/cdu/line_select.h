#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cdu/line_keys.h"
#include "state/cdu/page.h"
#include "state/cdu/scratchpad.h"

inline constexpr char kInvalidEntry[] = "INVALID ENTRY";
inline constexpr char kInvalidDelete[] = "INVALID DELETE";
inline constexpr char kNotInDatabase[] = "NOT IN DATA BASE";

// One push of a line-select key, as a page's key handler gets it. The screen has just been built.
//
//     void EnterCostIndex(const LineSelect& select) {
//         if (select.IsDelete()) return select.Reject(kInvalidDelete);
//         if (const auto index = select.Take(ParseInteger(select.Entry(), "d|dd|ddd", {0, 500}))) {
//             BeginPerfInitModification(select.cdu);
//             g_CostIndex.mod = *index;
//         }
//     }
struct LineSelect {
    Side cdu;
    CduKey key;

    bool IsLeft() const { return IsLeftKey(key); }
    int Line() const { return LineOf(key); }

    // The scratchpad. Accepting the entry empties it, so read it first.
    std::string Entry() const { return g_Scratchpad[cdu]; }
    bool IsEmpty() const { return g_Scratchpad[cdu].empty(); }
    bool IsDelete() const { return g_Scratchpad[cdu] == kDeleteEntry; }

    void Accept() const { CopyToScratchpad(""); }
    // The entry stays under the message, for correction.
    void Reject(std::string_view message = kInvalidEntry) const;
    void CopyToScratchpad(std::string_view text) const;

    // Accepts the entry if it is DELETE.
    bool TakeDelete() const {
        if (!IsDelete()) return false;
        Accept();
        return true;
    }

    // Accepts an entry that could be parsed and rejects one that could not. An empty scratchpad is left alone.
    template <typename Value>
    std::optional<Value> Take(std::optional<Value> parsed) const {
        if (IsEmpty()) return std::nullopt;
        parsed ? Accept() : Reject();
        return parsed;
    }

    // Whether the key's data row starts with that text, or for a right key ends with it: Offers("<ERA"), Offers("TE>").
    bool Offers(std::string_view prompt) const;
    // The key's data row from edge to edge. CduRowText has the other rows.
    std::string RowText() const;

    void Show(PageId page) const { ShowPage(cdu, page); }
};
