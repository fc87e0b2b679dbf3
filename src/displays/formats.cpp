/*
 * Decides what each display unit shows, from the selectors, the styles and the units that have
 * failed. FormatOf sends a unit to the function for its position, and each function looks at the
 * neighbouring units as well, so that a format can move away from a failed unit. Nothing is
 * remembered between calls. The functions depend on one another's choices: a change to where one
 * unit puts the engines or flight instruments must be matched in its neighbours.
 */
#include "displays/formats.h"

#include "state/panels/display_select.h"
#include "state/panels/engine_display_control.h"
#include "state/persistence/options.h"
#include "state/systems/equipment/instruments.h"

namespace {

// An option file may hold a style that is neither: the pilots' units then show dials, and the centre ones do not.
bool PilotUnitsShowDials() { return g_Options.pfdStyle != DisplayStyle::PfdNd; }
bool CentreUnitsShowDials() { return g_Options.pfdStyle == DisplayStyle::EfisMap; }

DuFormat FlightInstruments() { return PilotUnitsShowDials() ? DuFormat::AllDials : DuFormat::Pfd; }

// The compact format takes in the secondary indications when they are wanted and have no unit of their own.
DuFormat EngineFormat(bool secondaryPageHasUnit) {
    const bool secondaryPageDisplaced = g_LowerDuPage == LowerDuPage::EngineSecondary && !secondaryPageHasUnit;
    // The compact format can also be asked for directly, whatever page is selected.
    return secondaryPageDisplaced || g_LowerDuCompactEngine ? DuFormat::EngineCompact : DuFormat::EnginePrimary;
}

DuFormat MultiFunctionPage() {
    if (g_LowerDuPage == LowerDuPage::EngineSecondary) return DuFormat::EngineSecondary;
    return g_LowerDuPage == LowerDuPage::Systems ? DuFormat::Systems : DuFormat::Blank;
}

DuFormat OutboardFormat(Side side) {
    switch (g_MainPanelDuSelector[side]) {
        case MainPanelDu::Normal:
            // The dials are split over two units only while the inboard one works; otherwise the
            // outboard unit takes them all.
            if (PilotUnitsShowDials() && !g_DisplayInoperative[kInboardDu[side]]) return DuFormat::OutboardDials;
            return FlightInstruments();
        case MainPanelDu::OutboardPfd:
        case MainPanelDu::EnginePrimary:
        case MainPanelDu::Mfd: return FlightInstruments();
        // The inboard unit has the flight instruments in this position, so this one goes blank.
        case MainPanelDu::Pfd: break;
    }
    return DuFormat::Blank;
}

DuFormat InboardFormat(Side side) {
    const bool dials = PilotUnitsShowDials();
    switch (g_MainPanelDuSelector[side]) {
        case MainPanelDu::Normal:
            // The flight instruments move here from the failed outboard unit and displace the map.
            if (g_DisplayInoperative[kOutboardDu[side]]) return FlightInstruments();
            return dials ? DuFormat::MapWithDials : DuFormat::Nd;
        case MainPanelDu::EnginePrimary:
            // The lower unit can show the secondary page only with its selector at normal;
            // otherwise the engines here may have to be compact.
            return dials ? DuFormat::EngineFull : EngineFormat(g_LowerDuSelector == LowerDu::Normal);
        case MainPanelDu::Pfd: return FlightInstruments();
        case MainPanelDu::Mfd: return dials ? DuFormat::Blank : MultiFunctionPage();
        case MainPanelDu::OutboardPfd: break;
    }
    return DuFormat::Blank;
}

bool EnginesOnInboardUnit(Side side) {
    // A failed inboard unit does not count, so the upper unit takes the engines back.
    return g_MainPanelDuSelector[side] == MainPanelDu::EnginePrimary && !g_DisplayInoperative[kInboardDu[side]];
}

DuFormat UpperFormat() {
    if (EnginesOnInboardUnit(Side::Left) || EnginesOnInboardUnit(Side::Right)) return DuFormat::Blank;
    if (!IsOneOf(g_LowerDuSelector, LowerDu::Normal, LowerDu::Nd)) return DuFormat::Blank;
    if (CentreUnitsShowDials()) return DuFormat::EngineFull;
    // A failed lower unit cannot hold the secondary page, so the upper one then turns compact if
    // that page is selected.
    return EngineFormat(g_LowerDuSelector == LowerDu::Normal && !g_DisplayInoperative[DisplayIndex::LowerDu]);
}

DuFormat LowerFormat() {
    const bool dials = CentreUnitsShowDials();
    const bool upperFailed = g_DisplayInoperative[DisplayIndex::UpperDu];
    // With the engines on the lower unit itself, no unit is left for the secondary page.
    const DuFormat engines = dials ? DuFormat::EngineFull : EngineFormat(false);
    switch (g_LowerDuSelector) {
        case LowerDu::EnginePrimary: return engines;
        case LowerDu::Normal:
            // The engines take priority over the selected page when the upper unit has failed.
            if (upperFailed) return engines;
            return dials ? DuFormat::Blank : MultiFunctionPage();
        case LowerDu::Nd:
            if (!dials) return DuFormat::Nd;
            return upperFailed ? engines : DuFormat::Blank;
    }
    return DuFormat::Blank;
}

} // namespace

DuFormat FormatOf(DisplayIndex display) {
    const Side side = SideOf(display);
    // SideOf is also called for the centre units, but its result can match neither of these two
    // tests for them.
    if (display == kOutboardDu[side]) return OutboardFormat(side);
    if (display == kInboardDu[side]) return InboardFormat(side);
    return display == DisplayIndex::UpperDu ? UpperFormat() : LowerFormat();
}
