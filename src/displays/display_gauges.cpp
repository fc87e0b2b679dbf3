/*
 * Builds the gauge for one display unit from its table row and keeps the picture current. The
 * gauge's service callback builds the palette ahead of initialization and closes a surplus popup
 * ahead of updates. Its screen widget calls PresentDisplay, which shows the picture for the
 * instance that claims it and fills the screen of another with black.
 */
#include "displays/display_gauges.h"

#include <functional>

#include "displays/instances.h"
#include "displays/palettes.h"
#include "displays/popups.h"
#include "displays/surfaces.h"
#include "gauge/widgets/elements.h"
#include "state/displays/surfaces.h"

namespace {

constexpr Size kGaugeSize{464, 450};
// Leaves a margin of 20 on each side of the gauge: 464 - 2 * 20 = 424 and 450 - 2 * 20 = 410.
constexpr Rect kPopupClickArea{20, 20, 424, 410};

struct DisplayUnitRow {
    const char* name;
    const char* tooltip;
    void (*togglePopup)();
};

// In the order of DisplayIndex.
constexpr std::array<DisplayUnitRow, kDisplayUnits.size()> kRows{{
    {"PFD_CAPT", "Captain Outboard Display Unit", [] { PfdPopupClick(Side::Left); }},
    {"PFD_FO", "First Officer Outboard Display Unit", [] { PfdPopupClick(Side::Right); }},
    {"ND_CAPT", "Captain Inboard Display Unit", [] { NdPopupClick(Side::Left); }},
    {"ND_FO", "First Officer Inboard Display Unit", [] { NdPopupClick(Side::Right); }},
    {"UPPER_DU", "Upper Display Unit", UpperDuPopupClick},
    {"LOWER_DU", "LOWER Display Unit", LowerDuPopupClick},
}};

void Serve(DisplayIndex display, GaugeHeader&, GaugeService service) {
    if (service == GaugeService::PreInitialize) BuildPalette(display);
    if (service == GaugeService::PreUpdate) CloseSurplusPopup(display);
}

// The 3D cockpit's colours are dimmed after dark, and the panels' are not.
void MatchPaletteTo(const GaugeHeader& instance, DisplayIndex display) {
    // An instance with no parameter counts as one in the 3D cockpit, just like one that has VC.
    const bool inVc = !instance.parameter || HasParameter(instance, "VC");
    // This runs whenever a claimed picture is presented, so the palette is rebuilt only on a
    // change between cockpit and panel.
    if (g_DisplaySurface[display].shownInVc == inVc) return;
    g_DisplaySurface[display].shownInVc = inVc;
    BuildPalette(display);
}

} // namespace

Gauge DisplayUnitGauge(DisplayIndex display) {
    const DisplayUnitRow& row = kRows[Index(display)];
    Gauge gauge;
    gauge.name = row.name;
    gauge.size = kGaugeSize;
    gauge.tooltip = row.tooltip;
    gauge.widgets = {Screen({{}, kGaugeSize}, std::bind_front(PresentDisplay, display))
                         .Spot(kPopupClickArea, Cursor::Hand, row.togglePopup)};
    gauge.onService = std::bind_front(Serve, display);
    gauge.density = 1;
    return gauge;
}

void PresentDisplay(DisplayIndex display, Element& screen, const GaugeHeader& instance) {
    if (ClaimPicture(display, instance)) {
        // Comes after the claim, so that an instance that shows black cannot switch the shared
        // palette.
        MatchPaletteTo(instance, display);
        ShowPicture(screen, display);
    } else {
        ShowBlack(screen);
    }
}
