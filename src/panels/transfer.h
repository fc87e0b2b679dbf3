/*
 * Declares the handlers of the transfer and source selectors. A step against a stop changes
 * nothing; FmcTransferSwitchStep goes through FmcTransferSwitchSet, so both drop VNAV and LNAV on
 * a real move.
 */
#pragma once

#include "common/step.h"
#include "state/panels/transfer.h"

void VhfNavTransferSwitchStep(Step step);
void IrsTransferSwitchStep(Step step);
// The short airliners have none.
bool FmcTransferSwitchFitted();
void FmcTransferSwitchStep(Step step);
void FmcTransferSwitchSet(Transfer position);
void DisplaysSourceSelectorStep(Step step);
void DisplaysControlPanelSwitchStep(Step step);
