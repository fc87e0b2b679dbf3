/*
 * Opens and closes the pop-up windows of the display units so that a click leaves at most one of a
 * pair open. The PFD and ND clicks name their side, while the centre displays take the side whose
 * main panel is visible.
 */
#include "displays/popups.h"

#include "outputs/panel_windows.h"

namespace {

// The pilot whose main panel is on the screen.
Side FlownSide() {
    // With neither of the right side's windows visible, the left side is assumed.
    const bool firstOfficer = WindowVisible(kVfrWindow[Side::Right]) || WindowVisible(kIfrWindow[Side::Right]);
    return firstOfficer ? Side::Right : Side::Left;
}

void TogglePilotPopup(const PerSide<PanelWindow>& popups, Side side) {
    CloseWindowIfOpen(popups[Other(side)]);
    ToggleWindow(popups[side]);
}

void ToggleCentrePopup(const PerSide<PanelWindow>& popups) {
    const Side side = FlownSide();
    ToggleWindow(popups[side]);
    CloseWindowIfOpen(popups[Other(side)]);
}

void KeepOneOpen(const PerSide<PanelWindow>& popups) {
    if (WindowVisible(popups[Side::Left]) && WindowVisible(popups[Side::Right])) {
        // Both windows are known to be visible here, so the toggle can only close one.
        ToggleWindow(popups[Other(FlownSide())]);
    }
}

} // namespace

void PfdPopupClick(Side side) { TogglePilotPopup(kPfdPopupWindow, side); }
void NdPopupClick(Side side) { TogglePilotPopup(kNdPopupWindow, side); }
void UpperDuPopupClick() { ToggleCentrePopup(kUpperDuPopupWindow); }
void LowerDuPopupClick() { ToggleCentrePopup(kLowerDuPopupWindow); }

void CloseSurplusPopup(DisplayIndex display) {
    if (display == DisplayIndex::UpperDu) KeepOneOpen(kUpperDuPopupWindow);
    if (display == DisplayIndex::LowerDu) KeepOneOpen(kLowerDuPopupWindow);
}
