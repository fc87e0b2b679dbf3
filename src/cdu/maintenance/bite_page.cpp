/*
 * Helpers that place texts and attach display conditions to the prompts of the maintenance pages.
 */
#include "cdu/maintenance/bite_page.h"

PlacedText EndingAt(int row, int lastColumn, const CduText& text) {
    // "1/3" ending in column 23 has three cells, so it starts in column 21.
    return {row, lastColumn + 1 - text.Length(), text};
}

void Write(const PageWriter& page, const std::vector<PlacedText>& texts) {
    for (const auto& [row, column, text] : texts) page.Left(row, text, column);
}

BiteMove While(CduCondition condition, BiteMove move) {
    move.shownWhile = condition;
    return move;
}

BiteMove LabelledWhile(CduCondition condition, BiteMove move) {
    move.actsUnseen = true;
    return While(condition, move);
}

std::string SheetText(int number, int count) { return Format("%d/%d", number, count); }
