#include "common/option_table.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

TEST(OptionTable, EveryOptionHasItsOwnKeyFieldAndBlockWord) {
    ASSERT_EQ(OptionTable().size(), 93u);
    ASSERT_EQ(sizeof(StyleOptions), 93 * sizeof(int));

    // Values that no option names show that each is kept whole.
    StyleOptions options;
    std::set<int> words;
    for (const OptionRow& row : OptionTable()) {
        row.set(options, 1000 + row.blockWord);
        words.insert(row.blockWord);
    }
    for (const OptionRow& row : OptionTable()) {
        EXPECT_EQ(row.get(options), 1000 + row.blockWord) << row.key;
        EXPECT_EQ(FindOption(row.key), &row);
    }
    EXPECT_EQ(words.size(), 93u);
    EXPECT_FALSE(words.contains(49));
    EXPECT_EQ(*words.rbegin(), 93);
    EXPECT_EQ(FindOption("HUD"), nullptr);
}

// The companion module reads and writes the block by these places: word 49 holds the panel style and no option, and
// the short-field package comes after the two standby words.
TEST(OptionTable, TheBlockWordsLieWhereTheCompanionLooksForThem) {
    const std::pair<const char*, int> places[] = {
        {"UNIT", 0},
        {"FailOperatrionalAutoland", 48},
        {"IntelligentLVLCHG", 50},
        {"ISFD", 80},
        {"ISFD_RMI", 81},
        {"SFP", 82},
        {"EnableHUD", 84},
        {"PanelSelectVC", 93},
    };
    for (const auto& [key, word] : places) {
        ASSERT_NE(FindOption(key), nullptr) << key;
        EXPECT_EQ(FindOption(key)->blockWord, word) << key;
    }
}
