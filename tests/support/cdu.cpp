/*
 * Lets tests type into CDU pages and read them back, as text or as letters for colour and size.
 * Reading builds the page from the present state first, so a test sees its own changes without
 * running a tick. Text comes from the exported screen and looks from the module's own cells; in
 * both, FieldAt cuts out the part that belongs to a line-select key.
 */
#include "tests/support/cdu.h"

#include "cdu/keys.h"
#include "cdu/line_keys.h"
#include "cdu/screen.h"
#include "common/text.h"
#include "external/cdu_screens.h"
#include "state/cdu/scratchpad.h"
#include "state/perf/messages.h"

namespace {

constexpr std::string_view kGap = "  ";

CduKey LineKeyNamed(const std::string& name) {
    for (CduKey key : kValuesOf<CduKey>) {
        if (key <= CduKey::R6 && CduKeyLabel(key) == name) return key;
    }
    ADD_FAILURE() << name << " is no line-select key";
    // Some valid key for the test to go on with, since the failure is already recorded.
    return CduKey::L1;
}

std::string FieldAt(CduKey key, std::string_view row) {
    // A value may stand a few cells off its edge, but one that starts in the other half belongs to the other key.
    constexpr std::size_t kHalf = kCduColumns / 2;
    // A blank row gives no field on either side. The left search returns npos, and on the right
    // the unsigned subtraction wraps round to the full row size, so both margins are over the
    // limit.
    const std::size_t margin = IsLeftKey(key) ? row.find_first_not_of(' ') : row.size() - 1 - row.find_last_not_of(' ');
    if (margin >= kHalf) return "";

    row = Trim(row);
    if (IsLeftKey(key)) return std::string(row.substr(0, row.find(kGap)));
    // The last gap counts here: in "AB   CD" rfind gives 3, and the text from 5 on is "CD".
    const std::size_t gap = row.rfind(kGap);
    return std::string(gap == std::string_view::npos ? row : row.substr(gap + kGap.size()));
}

char LookOf(const CduCell& cell) {
    // The letters stand in the order of CduColourCode, and some codes share a letter.
    constexpr std::string_view kLetterOfCode = "WGCMRXWRMEBAW";
    if (cell.character == ' ' && cell.colour == CduColourCode::White) return ' ';
    const char letter = kLetterOfCode[Index(cell.colour)];
    return cell.size == CduSize::Large ? letter : static_cast<char>(letter - 'A' + 'a');
}

} // namespace

void CduPages::Open(PageId page, Side cdu) { ShowPage(cdu, page); }

void CduPages::ClearScratchpad(Side cdu) {
    g_Scratchpad[cdu].clear();
    g_FmcMessages[cdu] = {};
}

std::string CduPages::Enter(const std::string& entry, const std::string& key, Side cdu) {
    ClearScratchpad(cdu);
    g_Scratchpad[cdu] = entry;
    Cdu(key, cdu);
    return Scratchpad(cdu);
}

std::string CduPages::Row(int row, Side cdu) {
    // The order matters: the export passes on what was just built, and CduLine reads the exported
    // screen.
    BuildCduPage(cdu);
    ExportCduScreens();
    return CduLine(row, cdu);
}

std::string CduPages::Label(const std::string& key, Side cdu) {
    return FieldAt(LineKeyNamed(key), Row(LabelRowOf(LineKeyNamed(key)), cdu));
}

std::string CduPages::Data(const std::string& key, Side cdu) {
    return FieldAt(LineKeyNamed(key), Row(DataRowOf(LineKeyNamed(key)), cdu));
}

std::string CduPages::Title(Side cdu) {
    const std::string row = Row(0, cdu);
    std::string title;
    for (std::string_view word : SplitWords(row)) title += (title.empty() ? "" : " ") + std::string(word);
    return title;
}

std::string CduPages::Looks(int row, Side cdu) {
    BuildCduPage(cdu);
    std::string looks;
    for (const CduCell& cell : g_CduScreen[cdu][row]) looks += LookOf(cell);
    return looks;
}

std::string CduPages::Looks(const std::string& key, Side cdu) {
    return FieldAt(LineKeyNamed(key), Looks(DataRowOf(LineKeyNamed(key)), cdu));
}
