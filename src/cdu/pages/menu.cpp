/*
 * Writes the MENU page; the FMC line loses its ACT mark when the serving FMC has failed, and ACARS
 * needs both its option and a working unit.
 */
#include "cdu/power.h"
#include "cdu/tables/menu_pages.h"
#include "state/persistence/options.h"
#include "state/systems/equipment/radios.h"

using enum CduKey;

void BuildMenu(const PageWriter& page) {
    page.Title("MENU", 10);
    page.Data(L1, ServingFmcFailed() ? "<FMC" : "<FMC    <ACT>");
    if (g_Options.acars && !g_AcarsFailed) page.Data(L2, "<ACARS  <ACT>");
    page.Data(L3, "<DFDAU");
    page.Data(R6, Green("SIMU>"));
}
