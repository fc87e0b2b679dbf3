/*
 * Draws the SAVE AS and LOAD pages, which share one layout and differ in title, verb and the file
 * name kept for each CDU.
 */
#include "cdu/tables/menu_pages.h"
#include "state/pages/menu_pages.h"

using enum CduKey;

namespace {

// The verb is a std::string because two character pointers could not be joined with +.
void BuildFilePage(const PageWriter& page, const char* title, const std::string& verb, const std::string& name) {
    page.Title(title, 10);
    page.Line(L2, " FILE NAME", name.empty() ? Boxes("############") : CduText(name));
    page.Data(R3, verb + " RTE>");
    page.Data(R4, verb + " PANEL STATE>");
}

} // namespace

void BuildSaveAs(const PageWriter& page) { BuildFilePage(page, "SAVE AS", "SAVE", g_SaveFileName[page.cdu]); }

void BuildLoad(const PageWriter& page) { BuildFilePage(page, "LOAD", "LOAD", g_LoadFileName[page.cdu]); }
