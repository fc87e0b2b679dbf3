/*
 * Writes text into the cells of g_CduScreen for one CDU; the other calls work out a row and column
 * and end in Left.
 */
#include "cdu/page_writer.h"

void PageWriter::Left(int row, const CduText& text, int column) const {
    if (row < 0 || row >= kCduRows) return;
    for (const CduCell& cell : text.cells) {
        // Cells left of the edge are skipped but still counted, so text at column -2 shows from
        // its third cell.
        if (column >= 0 && column < kCduColumns) g_CduScreen[cdu][row][column] = cell;
        ++column;
    }
}

void PageWriter::Right(int row, const CduText& text, int column) const {
    // The text ends at the given column: five cells ending at 23 start at 23 + 1 - 5 = 19.
    if (column <= kLastColumn) Left(row, text, column + 1 - text.Length());
}

void PageWriter::Title(const CduText& title, TitleStatus status) const {
    constexpr int kStatusColumn = 2;
    constexpr int kTitleColumn = 6;
    if (status == TitleStatus::Active) Title("ACT", kStatusColumn);
    if (status == TitleStatus::Modified) Title(Reverse("MOD"), kStatusColumn);
    Title(title, kTitleColumn);
}

void PageWriter::PageNumber(int number, int count, int lastColumn) const {
    Right(0, Small(Format("%d/%d", number, count)), lastColumn);
}

void PageWriter::Label(CduKey key, const CduText& label) const { AtEdge(key, LabelRowOf(key), Small(label)); }

void PageWriter::Data(CduKey key, const CduText& data) const {
    AtEdge(key, DataRowOf(key), data);
    // Keeps an unstyled copy of the line, which Left and Right do not update.
    g_CduDataLineText[cdu][Index(key)] = data.Plain();
}

void PageWriter::Line(CduKey key, const CduText& label, const CduText& data) const {
    Label(key, label);
    Data(key, data);
}

void PageWriter::AtEdge(CduKey key, int row, const CduText& text) const {
    if (IsLeftKey(key)) {
        Left(row, text);
    } else {
        Right(row, text);
    }
}
