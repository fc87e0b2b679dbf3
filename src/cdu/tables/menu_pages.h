/*
 * Declares the drawing and key functions of the menu and of its save and load pages.
 */
#pragma once

#include "cdu/line_select.h"
#include "cdu/page_writer.h"

// The MENU family.

void BuildMenu(const PageWriter& page);
void OnMenuKey(const LineSelect& select);

void BuildSaveAs(const PageWriter& page);
void OnSaveAsKey(const LineSelect& select);
void BuildLoad(const PageWriter& page);
void OnLoadKey(const LineSelect& select);
