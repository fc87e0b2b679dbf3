#include "cdu/pages/ident.h"

#include "cdu/pages/takeoff_thrust.h"
#include "cdu/tables/preflight_pages.h"
#include "common/text.h"
#include "state/core/aircraft_entry.h"
#include "state/nav/database.h"
#include "state/persistence/options.h"
#include "variants/names.h"

using enum CduKey;

namespace {

constexpr int kHighestRatingK = 27;

} // namespace

// W follows the model that the aircraft entry names, not the airframe's winglet flag that the altitude limits use: an
// aircraft with no entry of its own shows no W.
std::string ModelText() {
    if (!IsOneOf(g_Options.shortFieldPerformance, 0, 1)) return "";
    return ModelName(Variant()) + (g_WingletModel ? "W" : "") + (g_Options.shortFieldPerformance ? ".1" : "");
}

void BuildInitRefIndex(const PageWriter& page) {
    page.Title("INIT/REF INDEX", 4);
    page.Data(L1, "<IDENT");
    page.Data(L2, "<POS");
    page.Data(L3, "<PERF");
    page.Data(L4, "<TAKEOFF");
    page.Data(L5, "<APPROACH");
    page.Data(L6, "<OFFSET");
    page.Data(R1, "NAV DATA>");
    page.Data(R2, "MSG CALL>");
    page.Data(R3, "ALTN DEST>");
    page.Data(R6, OnGround() ? "MAINT>" : "NAV STATUS>");
}

void BuildIdent(const PageWriter& page) {
    page.Title("IDENT", 9);
    page.Line(L1, " MODEL", ModelText());
    page.Line(R1, "ENG RATING", Format("%dK", ListedThrustK(TakeoffThrust::Full).value_or(kHighestRatingK)));
    page.Line(L2, " NAV DATA", g_NavDataIdent);
    page.Line(R2, "ACTIVE", g_OpProgramIdent);
    page.Line(L4, " OP PROGRAM", "1.0.0.0 (U10.8A)");
    page.Separator();
    page.Data(L6, "<INDEX");
    page.Data(R6, "POS INIT>");
}
