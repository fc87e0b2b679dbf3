/*
 * Picks which of several gauge instances may draw a display, so that windows showing the same one
 * do not compete. Both public functions rest on ParameterInFront, which walks a list of windows
 * from front to back: ClaimPicture compares an instance with the winner, and SampleDisplayWindows
 * records for every display whether there is one.
 */
#include "displays/instances.h"

#include <initializer_list>

#include "gauge/gauge.h"
#include "outputs/panel_windows.h"
#include "state/core/tick.h"
#include "state/displays/surfaces.h"

namespace {

constexpr int kVcHoldPasses = 36;

// A window, and the parameter of the instance in it.
struct Place {
    PanelWindow window;
    const char* parameter;
};

constexpr PerSide<Place> kIfr{{{PanelWindow::CaptainIfr, "CAPT_IFR"}, {PanelWindow::FirstOfficerIfr, "FO_IFR"}}};
constexpr PerSide<Place> kVfr{{{PanelWindow::CaptainVfr, "CAPT_VFR"}, {PanelWindow::FirstOfficerVfr, "FO_VFR"}}};
constexpr Place kThrottleQuadrant{PanelWindow::ThrottleQuadrant, "THR"};

constexpr Place Popup(PanelWindow window) { return {window, "POPUP"}; }

// The order of the list is the priority: the first visible window wins, even if later ones are
// open too.
const char* FirstOpen(std::initializer_list<Place> places) {
    for (const Place& place : places) {
        if (WindowVisible(place.window)) return place.parameter;
    }
    return nullptr;
}

// The parameter of the foremost instance whose window is open, or null.
const char* ParameterInFront(DisplayIndex display) {
    using enum Side;
    const Side side = SideOf(display);
    switch (display) {
        case DisplayIndex::PfdCaptain:
        case DisplayIndex::PfdFirstOfficer: return FirstOpen({Popup(kPfdPopupWindow[side]), kIfr[side], kVfr[side]});
        case DisplayIndex::NdCaptain:
        case DisplayIndex::NdFirstOfficer:
            if (g_PanelLayout != PanelLayout::Wide)
                return FirstOpen({Popup(kNdPopupWindow[side]), kIfr[side], kVfr[side]});
            // In the wide layout either pilot's panel window can show this display, so both sides
            // are searched, the right one first.
            return FirstOpen({Popup(kNdPopupWindow[side]), kIfr[Right], kIfr[Left], kVfr[Right], kVfr[Left]});
        case DisplayIndex::UpperDu:
            return FirstOpen({Popup(kUpperDuPopupWindow[Left]), Popup(kUpperDuPopupWindow[Right]), kIfr[Right],
                              kIfr[Left], kVfr[Right], kVfr[Left]});
        case DisplayIndex::LowerDu:
            return FirstOpen({Popup(kLowerDuPopupWindow[Left]), Popup(kLowerDuPopupWindow[Right]), kThrottleQuadrant,
                              kIfr[Right], kIfr[Left]});
        case DisplayIndex::Cdu1:
        case DisplayIndex::Cdu2:
            // The CDU popups carry a parameter of their own, unlike the other popups.
            return FirstOpen({{kCduPopupWindow[side], "Standard"}, kThrottleQuadrant, kIfr[Right], kIfr[Left]});
        case DisplayIndex::Standby: return FirstOpen({kIfr[Right], kVfr[Right], kIfr[Left], kVfr[Left]});
    }
    return nullptr;
}

} // namespace

bool ClaimPicture(DisplayIndex display, const GaugeHeader& instance) {
    if (!instance.parameter) return true;
    // With a window open, only the instance that bears its parameter may draw, and the view no
    // longer matters.
    if (const char* inFront = ParameterInFront(display)) return HasParameter(instance, inFront);

    const bool inVc = HasParameter(instance, "VC");
    if (g_TickView == ViewKind::VirtualCockpit) return inVc;
    // Outside the virtual cockpit its instance may still draw, and each such claim restarts the
    // hold at 36 passes.
    if (inVc) g_DisplaySurface[display].holdPasses.Start(kVcHoldPasses);
    return true;
}

void SampleDisplayWindows() {
    for (DisplayIndex display : kValuesOf<DisplayIndex>) {
        g_DisplaySurface[display].windowOpen = ParameterInFront(display) != nullptr;
    }
}
