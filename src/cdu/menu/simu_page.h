#pragma once

#include <optional>
#include <vector>

#include "cdu/line_select.h"
#include "cdu/page_writer.h"
#include "state/pages/menu_pages.h"

// A page below MENU. Each has the separator and a <RETURN to its parent, which its own functions leave out.
struct SimuPage {
    MenuPage id;
    MenuPage parent;
    void (*build)(const PageWriter& page);
    void (*onKey)(const LineSelect& select);
};

std::vector<SimuPage> SimuMenuPages();
std::vector<SimuPage> FailurePages();
std::vector<SimuPage> PanelStylePages();
std::vector<SimuPage> PushbackPages();
std::vector<SimuPage> GroundSupportPages();
std::vector<SimuPage> RefuelPages();

int FailureListPageCount(FailureSystem system);
int StyleListPageCount(StyleCategory category);

// A list stands beside 1L to 5L, and runs on over pages that count from 1.
inline constexpr int kListLines = 5;

constexpr int ListPageCount(std::size_t items) { return static_cast<int>(items + kListLines - 1) / kListLines; }

// The place in the list of the item beside that key.
constexpr std::optional<int> ListedAt(CduKey key, int pageNumber, std::size_t items) {
    const int item = (pageNumber - 1) * kListLines + LineOf(key);
    if (key > CduKey::L5 || item < 0 || item >= static_cast<int>(items)) return std::nullopt;
    return item;
}

template <typename Items, typename Name>
void DrawList(const PageWriter& page, int pageNumber, const Items& items, Name nameOf) {
    for (int line = 0; line < kListLines; ++line) {
        if (const auto item = ListedAt(LeftKey(line), pageNumber, items.size())) {
            page.Data(LeftKey(line), "<" + CduText(nameOf(items.begin()[*item])));
        }
    }
}

// Marks the choice in force.
inline void MarkSelected(const PageWriter& page, CduKey key, int lastColumn) {
    page.Right(DataRowOf(key), "<SEL>", lastColumn);
}
