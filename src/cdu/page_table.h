#pragma once

#include <vector>

#include "cdu/line_select.h"
#include "cdu/page_writer.h"

// A page is a row: the function in pages/ that builds it, and the one in lsk/ that answers its line-select keys. A page
// without a row is blank and its keys do nothing. PREV PAGE and NEXT PAGE are in page_stepping.cpp.
struct CduPage {
    PageId id;
    void (*build)(const PageWriter& page);
    void (*onKey)(const LineSelect& select) = nullptr;
};

// Null when there is no such page.
const CduPage* FindCduPage(PageId id);

// The rows, by topic. Each has its file in tables/, beside a header that declares the functions of its pages.
std::vector<CduPage> RoutePages();
std::vector<CduPage> PreflightPages();
std::vector<CduPage> FlightPages();
std::vector<CduPage> MenuPages();
std::vector<CduPage> MaintenancePages();
std::vector<CduPage> DebugPages();
