/*
 * Leaves the canvas untouched for each engine and systems page, whichever display is asked for.
 */
#include "displays/eicas/pages.h"

void DrawEnginePrimaryFuelUsed(Canvas&, DisplayIndex) {}
void DrawEngineCompact(Canvas&, DisplayIndex) {}
void DrawEngineSecondaryPage(Canvas&, DisplayIndex) {}
void DrawSystemsPage(Canvas&, DisplayIndex) {}
void DrawEngineFullFormat(Canvas&, DisplayIndex) {}
