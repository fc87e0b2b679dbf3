/*
 * Lets the crew pick a style category, then an option in it, then one of its choices. The
 * StyleLists table drives all three pages, and each CDU keeps its own category, option index and
 * sheet numbers. A choice is written to g_Options through the option's key, unless the option
 * brings its own functions for marking or choosing, and is then published.
 */
#include "cdu/menu/simu_page.h"
#include "cdu/menu/style_table.h"
#include "common/option_table.h"
#include "outputs/companion.h"
#include "state/persistence/options.h"

namespace {

const StyleList& ShownList(Side cdu) { return StyleLists()[g_StyleCategory[cdu]]; }
// The index has meaning only within the current category, so the category must be stored first.
const StyleOptionPage& ShownOption(Side cdu) { return ShownList(cdu).options[g_StyleOptionIndex[cdu]]; }

void BuildIndex(const PageWriter& page) {
    page.Title("PANEL STYLE", 6);
    page.PageNumber(g_PanelStyleIndexPage[page.cdu], ListPageCount(StyleLists().size()));
    DrawList(page, g_PanelStyleIndexPage[page.cdu], StyleLists(), [](const StyleList& list) { return list.indexName; });
}

void OnIndexKey(const LineSelect& select) {
    if (const auto category = ListedAt(select.key, g_PanelStyleIndexPage[select.cdu], StyleLists().size())) {
        g_StyleCategory[select.cdu] = kValuesOf<StyleCategory>[*category];
        // A sheet number left from a longer category might not exist in this one.
        g_StyleCategoryPage[select.cdu] = 1;
        select.Show(MenuPage::StyleCategory);
    }
}

const char* ListedName(const StyleOptionPage& option) { return option.listedName ? option.listedName() : option.title; }

void BuildList(const PageWriter& page) {
    const StyleList& list = ShownList(page.cdu);
    page.Title(list.title, list.titleColumn);
    page.PageNumber(g_StyleCategoryPage[page.cdu], ListPageCount(list.options.size()));
    DrawList(page, g_StyleCategoryPage[page.cdu], list.options, ListedName);
}

void OnListKey(const LineSelect& select) {
    const auto options = ShownList(select.cdu).options;
    const auto item = ListedAt(select.key, g_StyleCategoryPage[select.cdu], options.size());
    // An option without an availability function can always be opened. One that is unavailable
    // stays in the list, but its key does nothing.
    if (!item || (options[*item].available && !options[*item].available())) return;
    g_StyleOptionIndex[select.cdu] = *item;
    select.Show(MenuPage::StyleOption);
}

// Finds the line to mark from the stored value. If no choice has that value, the last line with a
// prompt stays marked: with values 0, 1 and 2 on the first three lines, a stored 1 marks L2 and a
// stored 7 marks L3. The result is empty only if the option's own function says so or no line has
// a prompt.
std::optional<CduKey> MarkedChoice(const StyleOptionPage& option) {
    if (option.markedChoice) return option.markedChoice();
    const int value = FindOption(option.optionKey)->get(g_Options);
    std::optional<CduKey> marked;
    for (int line = 0; line < std::ssize(option.choices); ++line) {
        if (!option.choices[line].prompt) continue;
        marked = LeftKey(line);
        if (option.choices[line].value == value) break;
    }
    return marked;
}

void BuildOption(const PageWriter& page) {
    const StyleOptionPage& option = ShownOption(page.cdu);
    page.Title(option.title, option.titleColumn);
    for (int line = 0; line < std::ssize(option.choices); ++line) {
        if (const char* prompt = option.choices[line].prompt) page.Data(LeftKey(line), prompt);
    }
    if (option.drawMore) option.drawMore(page);
    if (const auto marked = MarkedChoice(option)) MarkSelected(page, *marked, option.markColumn);
}

void OnOptionKey(const LineSelect& select) {
    // Relies on L1 to L4 coming first in CduKey; the keys after them do not select a choice.
    if (select.key > CduKey::L4) return;
    const StyleOptionPage& option = ShownOption(select.cdu);
    if (option.choose) {
        option.choose(select);
    } else if (const StyleChoice& choice = option.choices[select.Line()]; choice.prompt) {
        FindOption(option.optionKey)->set(g_Options, choice.value);
    }
    PublishStyleOptions();
}

} // namespace

int StyleListPageCount(StyleCategory category) { return ListPageCount(StyleLists()[category].options.size()); }

std::vector<SimuPage> PanelStylePages() {
    return {
        {MenuPage::PanelStyleIndex, MenuPage::SimuMenu, BuildIndex, OnIndexKey},
        {MenuPage::StyleCategory, MenuPage::PanelStyleIndex, BuildList, OnListKey},
        {MenuPage::StyleOption, MenuPage::StyleCategory, BuildOption, OnOptionKey},
    };
}
