#pragma once

#include <string>

#include "state/cdu/page.h"
#include "tests/support/cockpit.h"

// For tests of the CDU's pages. Cockpit::Cdu has the keys.
//
//     TEST_F(CduPages, CostIndexIsEnteredAt5L) {
//         Start();
//         Open(InitRefPage::PerfInit);
//         EXPECT_EQ(Enter("501", "5L"), "INVALID ENTRY");
//         EXPECT_EQ(Enter("35", "5L"), "");
//         EXPECT_EQ(Data("5L"), "35");
//         EXPECT_EQ(Looks("5L"), "WW");
//     }
class CduPages : public Cockpit {
protected:
    // Without the keys that lead there.
    void Open(PageId page, Side cdu = Side::Left);

    // Puts the entry on a clean scratchpad, pushes the key, and gives what the scratchpad line then shows: nothing
    // when the entry was taken.
    std::string Enter(const std::string& entry, const std::string& key, Side cdu = Side::Left);
    // Of the messages, too.
    void ClearScratchpad(Side cdu = Side::Left);

    // What follows reads the page as the present state builds it; no time passes.
    std::string Row(int row, Side cdu = Side::Left);
    // The text at a key's edge of its row, up to the first gap of two blanks. Where the two sides of a row meet, or a
    // field has such a gap, use Row.
    std::string Label(const std::string& key, Side cdu = Side::Left);
    std::string Data(const std::string& key, Side cdu = Side::Left);
    // Row 0 with single blanks between its words: "ACT RTE LEGS 1/2".
    std::string Title(Side cdu = Side::Left);

    // A letter for each cell, a capital for a large one: White, Green, Cyan, Magenta, Reverse video, Amber, Blue, rEd,
    // boX. An empty cell is a blank. Of a whole row, or of the cells that Data gives.
    std::string Looks(int row, Side cdu = Side::Left);
    std::string Looks(const std::string& key, Side cdu = Side::Left);
};
