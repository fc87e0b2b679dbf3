/*
 * Builds the simulator's top menu and its smaller pages for the next startup state and the seats.
 * Tables hold each prompt beside its effect, and the drawing and key functions walk the same
 * table, so what is shown and what a key does stay in step. Startup and seat choices are written
 * straight to g_Options and published at once.
 */
#include "cdu/menu/simu_page.h"
#include "outputs/companion.h"
#include "state/persistence/options.h"
#include "variants/names.h"

using enum CduKey;

namespace {

// A new topic needs only a row here with a key of its own.
constexpr struct {
    CduKey key;
    const char* prompt;
    MenuPage page;
    PerSide<int>* pageNumber = nullptr; // of a list that opens on its first page
} kTopics[] = {
    {L1, "<FAILURE", MenuPage::FailureMenu},
    {L2, "<SAVE", MenuPage::SaveAs},
    {L3, "<LOAD", MenuPage::Load},
    {L4, "<PANEL STYLE", MenuPage::PanelStyleIndex, &g_PanelStyleIndexPage},
    {L5, "<NEXT STARTUP STATE", MenuPage::NextStartupState},
    {R1, "PUSHBACK>", MenuPage::Pushback},
    {R2, "MISCELLANEOUS>", MenuPage::Miscellaneous},
    {R3, "GRD SUPPORT>", MenuPage::GroundSupportIndex, &g_GroundSupportIndexPage},
    {R4, "REFUEL>", MenuPage::Refuel},
};

void BuildSimuMenu(const PageWriter& page) {
    page.Title(ModelName() + " MENU", 4);
    for (const auto& topic : kTopics) page.Data(topic.key, topic.prompt);
}

void OnSimuMenuKey(const LineSelect& select) {
    for (const auto& topic : kTopics) {
        if (topic.key != select.key) continue;
        // Only the two long lists have a page number to reset; for the other topics the pointer is
        // null.
        if (topic.pageNumber) (*topic.pageNumber)[select.cdu] = 1;
        select.Show(topic.page);
    }
}

constexpr struct {
    CduKey key;
    const char* prompt;
    StartupState state;
} kStartupStates[] = {
    {L1, "<COLD AND DARK", StartupState::ColdAndDark},
    {L2, "<NORMAL STATE", StartupState::Normal},
    {L3, "<STATE OF LAST EXIT", StartupState::LastExit},
};

void BuildNextStartupState(const PageWriter& page) {
    page.Title("NEXT STARTUP STATE", 3);
    for (const auto& [key, prompt, state] : kStartupStates) {
        page.Data(key, prompt);
        // The mark follows the stored option, so it moves when a key changes that option.
        if (g_Options.startupState == state) MarkSelected(page, key, PageWriter::kLastColumn);
    }
}

void OnNextStartupStateKey(const LineSelect& select) {
    for (const auto& choice : kStartupStates) {
        if (choice.key != select.key) continue;
        g_Options.startupState = choice.state;
        PublishStyleOptions();
    }
}

struct Seat {
    const char* title;
    int titleColumn;
    // Says which flag of g_Options this seat controls, so one page can serve both seats.
    OptionFlag StyleOptions::*shown;
};

// Indexed by Side: the captain's seat is left and the first officer's right. OnMiscellaneousKey
// turns the list position into a Side, so the order matters.
constexpr PerSide<Seat> kSeats{
    {{"CAPTAIN SEAT", 6, &StyleOptions::captainSeat}, {"FO SEAT", 8, &StyleOptions::foSeat}}};

void BuildMiscellaneous(const PageWriter& page) {
    page.Title("MISCELLANEOUS", 4);
    // The two seats fit on a single sheet, so the number is fixed.
    page.PageNumber(1, 1);
    DrawList(page, 1, kSeats, [](const Seat& seat) { return seat.title; });
}

void OnMiscellaneousKey(const LineSelect& select) {
    if (const auto seat = ListedAt(select.key, 1, kSeats.size())) {
        g_SeatChoice[select.cdu] = kValuesOf<Side>[*seat];
        select.Show(MenuPage::Seat);
    }
}

void BuildSeat(const PageWriter& page) {
    const Seat& seat = kSeats[g_SeatChoice[page.cdu]];
    page.Title(seat.title, seat.titleColumn);
    page.Data(L1, "<NORMAL");
    page.Data(L2, "<HIDE");
    // Only a flag equal to 1 marks NORMAL; any other value marks HIDE.
    MarkSelected(page, g_Options.*seat.shown == 1 ? L1 : L2, 21);
}

void OnSeatKey(const LineSelect& select) {
    // Other keys must stop here, since the assignment below would take them as HIDE.
    if (!IsOneOf(select.key, L1, L2)) return;
    g_Options.*kSeats[g_SeatChoice[select.cdu]].shown = select.key == L1;
    PublishStyleOptions();
}

} // namespace

// Each row gives a page, the page it hangs under, its drawing function and its key handler.
std::vector<SimuPage> SimuMenuPages() {
    return {
        {MenuPage::SimuMenu, MenuPage::Menu, BuildSimuMenu, OnSimuMenuKey},
        {MenuPage::NextStartupState, MenuPage::SimuMenu, BuildNextStartupState, OnNextStartupStateKey},
        {MenuPage::Miscellaneous, MenuPage::SimuMenu, BuildMiscellaneous, OnMiscellaneousKey},
        {MenuPage::Seat, MenuPage::Miscellaneous, BuildSeat, OnSeatKey},
    };
}
