#include "common/option_table.h"

#include <gtest/gtest.h>

#include <set>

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
