/*
 * Draws and handles the CDU pages that arm and clear failures. Choices narrow from page to page:
 * the systems page stores a system, the list page finds that system's catalogue entries and stores
 * one failure, and the last page arms or clears it. Each page therefore relies on the choice
 * stored by the one before. The choices are held per CDU, but the failure states are shared, so a
 * failure armed on one CDU shows on the other.
 */
#include "systems/failures.h"

#include <algorithm>

#include "cdu/entries.h"
#include "cdu/menu/simu_page.h"
#include "common/text.h"
#include "outputs/fmc_messages.h"
#include "state/persistence/options.h"
#include "systems/failure_catalogue.h"
#include "variants/variant_profile.h"

using enum CduKey;

namespace {

// Where a system's prompt stands on the systems pages, and the title of its failure list.
struct SystemLine {
    int pageNumber;
    CduKey key;
    const char* prompt;
    const char* listTitle;
};

// Indexed by FailureSystem, so the rows must keep the order of that enumeration. No two rows may
// share both page number and key, or one key press would choose both.
constexpr EnumArray<FailureSystem, SystemLine> kSystems{{
    {1, L1, "<IRS", "IRS FAILURE"},
    {1, L2, "<ELEC", "ELECTRICAL FAILURE"},
    {1, L3, "<ECS", "ECS FAILURE"},
    {1, L4, "<HYD", "HYDRAULIC FAILURE"},
    {1, L5, "<FUEL", "FUEL FAILURE"},
    {1, R1, "ANTI ICE>", "ANTI ICE FAILURE"},
    {1, R2, "AUTOPILOT>", "AUTOPILOT FAILURE"},
    {1, R3, "ENG AND APU>", "ENG AND APU FAILURE"},
    {1, R4, "FIRE>", "FIRE"},
    {1, R5, "FLT CONT>", "FLT CONT FAILURE"},
    {2, L1, "<COMM", "COMM FAILURE"},
    {2, L2, "<GPWS", "GPWS FAILURE"},
    {2, R1, "INSTRUMENT>", "INSTRUMENT FAILURE"},
}};

// The catalogue lists a system's failures together.
std::span<const FailureEntry> FailuresOf(FailureSystem system) {
    // This is a binary search, so the catalogue must be sorted by the order of FailureSystem and
    // not merely grouped. A system with no entries gives an empty span.
    return std::ranges::equal_range(FailureCatalogue(), system, {}, &FailureEntry::System);
}

void ReportDone(const LineSelect& select) { PostFmcMessage(select.cdu, MessageClass::EntryError, "DONE"); }

void BuildFailureMenu(const PageWriter& page) {
    page.Title("FAILURE MENU", 5);
    page.Data(L1, "<ADD/CLEAR FAILURES");
    page.Data(L2, "<RANDOM FAILURES");
    page.Data(L3, "<CLEAR ALL FAILURES");
}

void OnFailureMenuKey(const LineSelect& select) {
    if (select.key == L1) {
        select.Show(MenuPage::FailureSystems);
    } else if (select.key == L2) {
        ArmRandomFailures();
        PostFmcMessage(select.cdu, MessageClass::Advisory, "RANDOM FAILURES HAVE SET");
    } else if (select.key == L3) {
        ClearAllFailures();
        ReportDone(select);
    }
}

void BuildSystems(const PageWriter& page) {
    page.Title("ADD/CLEAR FAILURES", 2);
    page.PageNumber(g_FailureMenuPage[page.cdu], 2);
    page.Label(L1, "SYSTEM");
    page.Label(R1, "SYSTEM");
    for (const SystemLine& line : kSystems) {
        if (line.pageNumber == g_FailureMenuPage[page.cdu]) page.Data(line.key, line.prompt);
    }
}

void OnSystemsKey(const LineSelect& select) {
    for (FailureSystem system : kValuesOf<FailureSystem>) {
        const SystemLine& line = kSystems[system];
        // Sheet and key must both match, since L1 is IRS on sheet 1 but COMM on sheet 2.
        if (line.pageNumber != g_FailureMenuPage[select.cdu] || line.key != select.key) continue;
        g_FailureSystem[select.cdu] = system;
        // The list shown before may have had more sheets than this one, so start again at the
        // first.
        g_FailureListPage[select.cdu] = 1;
        select.Show(MenuPage::FailureList);
    }
}

// The HUD depends on the aircraft variant and the ISFD on an option; any other failure counts as
// fitted.
bool IsFitted(Failure failure) {
    if (failure == Failure::Hud) return Variant().businessJet;
    return failure != Failure::Isfd || g_Options.isfd;
}

// Equipment that is not fitted keeps its line, under another name for the ISFD, so that list
// positions still match the catalogue span that OnListKey indexes.
const char* ListedName(const FailureEntry& entry) {
    if (entry.failure == Failure::Hud) return "HUD FAILURE(BBJ ONLY)";
    return entry.failure == Failure::Isfd && !IsFitted(entry.failure) ? "ISFD(UNAVAILABLE)" : entry.title;
}

void BuildList(const PageWriter& page) {
    const FailureSystem system = g_FailureSystem[page.cdu];
    page.Right(0, kSystems[system].listTitle, 19);
    page.PageNumber(g_FailureListPage[page.cdu], FailureListPageCount(system));
    page.Label(L1, "FAILURE LIST");
    DrawList(page, g_FailureListPage[page.cdu], FailuresOf(system), ListedName);
    page.Data(R6, "CLEAR SYSTEM>");
}

void OnListKey(const LineSelect& select) {
    const FailureSystem system = g_FailureSystem[select.cdu];
    if (select.key == R6) {
        ClearFailures(system);
        return ReportDone(select);
    }
    const auto failures = FailuresOf(system);
    const auto item = ListedAt(select.key, g_FailureListPage[select.cdu], failures.size());
    // An empty line and a failure that is not fitted both ignore the key.
    if (!item || !IsFitted(failures[*item].failure)) return;
    g_SelectedFailure[select.cdu] = failures[*item].failure;
    select.Show(MenuPage::Failure);
}

// An active failure shows 0, one neither active nor arming shows boxes to fill in, and an arming
// one shows its time rounded to whole minutes. With 100 seconds left that is 2; with 20 seconds
// left it is already 0, although the failure is not yet active.
CduText MinutesToGo(const FailureState& state) {
    if (state.active) return "0";
    if (state.arming.Idle()) return Boxes("###");
    return Format("%.0f", static_cast<double>(state.arming.TicksLeft()) / kTicksPerMinute);
}

void BuildFailure(const PageWriter& page) {
    const Failure failure = g_SelectedFailure[page.cdu];
    // The selected failure must be in the catalogue, as one stored by OnListKey is.
    const CduText title = std::ranges::find(FailureCatalogue(), failure, &FailureEntry::failure)->title;
    const FailureState& state = g_Failures[failure];
    page.Title(title, (kCduColumns - title.Length()) / 2);
    page.Data(L1, "OFF");
    page.Data(L2, "IN" + Padded(3, MinutesToGo(state)) + Small("MINS"));
    // OFF is marked only when the failure is neither active nor counting down.
    MarkSelected(page, !state.active && state.arming.Idle() ? L1 : L2, 14);
}

void OnFailureKey(const LineSelect& select) {
    const Failure failure = g_SelectedFailure[select.cdu];
    if (select.key == L1) ClearFailure(failure);
    if (select.key != L2) return;
    // Takes one to three digits of minutes. An entry that does not parse arms nothing and leaves a
    // running countdown as it is.
    if (const auto minutes = select.Take(ParseInteger(select.Entry(), "d|dd|ddd"))) {
        ArmFailure(failure, Minutes(*minutes));
    }
}

} // namespace

// Counts from the same span that BuildList draws, so the page number and the lines agree.
int FailureListPageCount(FailureSystem system) { return ListPageCount(FailuresOf(system).size()); }

std::vector<SimuPage> FailurePages() {
    return {
        {MenuPage::FailureMenu, MenuPage::SimuMenu, BuildFailureMenu, OnFailureMenuKey},
        {MenuPage::FailureSystems, MenuPage::FailureMenu, BuildSystems, OnSystemsKey},
        {MenuPage::FailureList, MenuPage::FailureSystems, BuildList, OnListKey},
        {MenuPage::Failure, MenuPage::FailureList, BuildFailure, OnFailureKey},
    };
}
