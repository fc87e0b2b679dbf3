#include "vc/link.h"

#include <iterator>
#include <optional>

#include "outputs/panel_windows.h"
#include "state/core/tick.h"
#include "state/persistence/options.h"
#include "state/vc/link.h"
#include "vc/furniture.h"
#include "vc/panels/panels.h"
#include "vc/text_brightness.h"

namespace {

constexpr int kTicksBetweenRegistrations = 6;

// The updates in one round of the groups, by push mode.
constexpr int kRoundTicks[] = {7, 10, 13, 16, 19};
constexpr int kShortestRoundTicks = kRoundTicks[0];

int g_PushPhase = 0;
bool g_CockpitEntered = false;

// The mode comes from the companion module, and may be any number.
std::optional<int> RoundTicks() {
    if (g_VcPushMode < 0 || g_VcPushMode >= std::ssize(kRoundTicks)) return std::nullopt;
    return kRoundTicks[g_VcPushMode];
}

void AdvancePhase() {
    if (const auto round = RoundTicks(); round && ++g_PushPhase >= *round) g_PushPhase = 0;
}

// The groups that the round has no room for begin again at its start; in the shortest they all go first.
bool IsTurnOf(int group) {
    if (group < kShortestRoundTicks) return g_PushPhase == group;
    const std::optional<int> round = RoundTicks();
    return round && g_PushPhase == (*round == kShortestRoundTicks ? 0 : group % *round);
}

bool InVirtualCockpit() { return g_TickView == ViewKind::VirtualCockpit; }

void RegisterAllVcVars() {
    if (g_Options.panelSelectVc && InVirtualCockpit() && !WindowVisible(PanelWindow::VcPanelSelector))
        ToggleWindow(PanelWindow::VcPanelSelector);
    for (VcGroup& group : VcGroups()) {
        for (VcPanel& panel : group) panel.Register();
    }
    RegisterVcTextBrightness();
}

// The model loads in its own time, so everything is written again and again for a while.
void RegisterWhenDue() {
    const bool firstEntry = !g_CockpitEntered && InVirtualCockpit() && g_TickView != g_TickViewPrevious;
    const bool repeatDue =
        g_VcRegisterCountdown.Running() && g_VcRegisterCountdown.TicksLeft() % kTicksBetweenRegistrations == 0;
    if (firstEntry || repeatDue) RegisterAllVcVars();
    if (!firstEntry) return;
    g_CockpitEntered = true;
    g_VcRegisterCountdown.Start(kVcRegisterTicks);
}

void ServeClicks() {
    for (VcGroup& group : VcGroups()) {
        for (VcPanel& panel : group) panel.ServeClick();
    }
}

void WriteDueValues() {
    for (int place = 0; VcGroup & group : VcGroups()) {
        const bool itsTurn = IsTurnOf(place++);
        for (VcPanel& panel : group) {
            if (itsTurn) panel.Write(Push::InSlot);
            if (g_PushPhase % 2 == 0) panel.Write(Push::OnEvenPhases);
            panel.Write(Push::AtOnce);
            panel.Write(Push::Always);
        }
    }
}

} // namespace

std::vector<VcGroup>& VcGroups() {
    static std::vector<VcGroup> groups{
        {VcAirSystem()},
        {VcAntiIce()},
        {VcAutomaticFlight()},
        {VcCommunications()},
        {VcElectrical()},
        {VcEngineApu()},
        {VcFireProtection()},
        {VcFlightControl()},
        {VcHud(), VcEfis(Side::Left), VcEfis(Side::Right), VcDisplaySources(), VcDisplaySelect(), VcDisplayBrightness(),
         VcStandbyInstruments()},
        {VcNavigation()},
        {VcFuel()},
        {VcHydraulics()},
        {VcGear()},
        {VcWarningSystems()},
        {VcMiscellaneous()},
    };
    return groups;
}

void UpdateVcLink() {
    RegisterWhenDue();
    AdvancePhase();
    ServeClicks();
    WriteDueValues();
    MoveFurniture();
}
