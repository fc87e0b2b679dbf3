/*
 * Switches between the pilots' panel windows and keeps pop-ups on the side in use.
 */
#include "panels/panel_selector.h"

#include "outputs/panel_windows.h"

namespace {

void MovePopupsTo(Side side) {
    for (const auto& popup :
         {kPfdPopupWindow, kNdPopupWindow, kCduPopupWindow, kUpperDuPopupWindow, kLowerDuPopupWindow}) {
        // Only pop-ups open on the other side move. ToggleWindow would close one already open on
        // this side, hence the second test.
        if (!WindowVisible(popup[Other(side)])) continue;
        ToggleWindow(popup[Other(side)]);
        if (!WindowVisible(popup[side])) ToggleWindow(popup[side]);
    }
}

} // namespace

void PanelSelectorOpenSet(PanelWindow set) {
    if (WindowVisible(set)) return;
    for (Side side : kSides) {
        CloseWindowIfOpen(kVfrWindow[side]);
        CloseWindowIfOpen(kIfrWindow[side]);
    }
    ToggleWindow(set);
    MovePopupsTo(IsOneOf(set, PanelWindow::CaptainVfr, PanelWindow::CaptainIfr) ? Side::Left : Side::Right);
}

// A second press closes the pop-up again.
void PanelSelectorCduKey(Side side) {
    CloseWindowIfOpen(kCduPopupWindow[Other(side)]);
    ToggleWindow(kCduPopupWindow[side]);
}
