/*
 * Builds BITE titles and names from the ADIRS unit, engine or FMC side held for each CDU, so one
 * page can serve several units.
 */
#include "cdu/maintenance/headings.h"

#include "state/pages/bite_pages.h"

void DrawAdirsTitle(const PageWriter& page) {
    switch (g_BiteAdirsUnit[page.cdu]) {
        case AdirsUnit::Left: return page.Title("ADIRS L BITE", 6);
        case AdirsUnit::Right: return page.Title("ADIRS R BITE", 6);
        case AdirsUnit::Both: return page.Title("ADIRS L+R BITE", 5);
    }
}

void DrawEngineTitle(const PageWriter& page) {
    page.Title(Format("ENGINE %d BITE TEST", Number(g_BiteEngine[page.cdu])), 3);
}

// Any side but Left gives R, as in ChosenFmcName, so the two agree.
std::string FmcTitle(Side cdu, const char* name) {
    return Format("FMC-%c %s", g_BiteFmcSide[cdu] == Side::Left ? 'L' : 'R', name);
}

const char* ChosenFmcName(Side cdu) { return g_BiteFmcSide[cdu] == Side::Left ? "LEFT" : "RIGHT"; }
