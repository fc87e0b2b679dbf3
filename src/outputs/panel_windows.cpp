/*
 * Queries and flips panel windows; closing is done with a toggle, so it must look first or it
 * would open a closed window.
 */
#include "outputs/panel_windows.h"

#include "platform/panel_services.h"

bool WindowVisible(PanelWindow window) { return Panels().isWindowVisible(static_cast<uint32_t>(window)); }

void ToggleWindow(PanelWindow window) { Panels().toggleWindow(static_cast<uint32_t>(window)); }

void CloseWindowIfOpen(PanelWindow window) {
    if (WindowVisible(window)) ToggleWindow(window);
}
