/*
 * Lets other code query, flip and close the panel windows by their enumerator.
 */
#pragma once

#include "state/sim/panel_windows.h"

bool WindowVisible(PanelWindow window);
void ToggleWindow(PanelWindow window);
void CloseWindowIfOpen(PanelWindow window);
