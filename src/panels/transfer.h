#pragma once

#include "common/step.h"

void VhfNavTransferSwitchStep(Step step);
void IrsTransferSwitchStep(Step step);
void FmcTransferSwitchStep(Step step);
void DisplaysSourceSelectorStep(Step step);
void DisplaysControlPanelSwitchStep(Step step);
