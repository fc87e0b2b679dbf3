#include "panels/transfer.h"

#include "panels/switch_kinds.h"
#include "state/autoflight/modes.h"
#include "state/panels/transfer.h"
#include "variants/variant_profile.h"

void VhfNavTransferSwitchStep(Step step) { StepSwitch(g_VhfNavTransferSwitch, step); }
void IrsTransferSwitchStep(Step step) { StepSwitch(g_IrsTransferSelector, step); }

// The aircraft has one FMC source selector or none, so the 2D panel has it where the 3D cockpit and the commands do:
// not on the 737-600, 737-700 and 737-700ER.
bool FmcTransferSwitchFitted() { return Variant().businessJet || Variant().IsLongBody(); }
void FmcTransferSwitchStep(Step step) { FmcTransferSwitchSet(NextPosition(g_FmcTransferSwitch, step)); }

// The modes that the FMC guides do not survive the change of computers.
void FmcTransferSwitchSet(Transfer position) {
    if (!MoveSwitch(g_FmcTransferSwitch, position)) return;
    if (g_PitchMode == PitchMode::Vnav) g_PitchMode = PitchMode::None;
    if (g_RollMode == RollMode::Lnav) g_RollMode = RollMode::None;
}

void DisplaysSourceSelectorStep(Step step) { StepSwitch(g_DisplaysSourceSelector, step); }
void DisplaysControlPanelSwitchStep(Step step) { StepSwitch(g_DisplayControlPanelSource, step); }
