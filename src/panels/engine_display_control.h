#pragma once

#include "common/step.h"
#include "platform/gauge_interface.h"

void EngineDisplayControlN1SetSelectStep(Step step);
void EngineDisplayControlN1SetKnobStep(Step step);

void EngineDisplayControlSpdRefSelectStep(Step step);
// A press takes a small step, and each repeat a large one.
void EngineDisplayControlSpdRefKnobTurn(Step step, MouseFlags event);

void EngineDisplayControlFuelFlowReset();
void EngineDisplayControlFuelFlowUsed();

void EngineDisplayControlEngClick();
void EngineDisplayControlSysClick();

// The C/R key comes with the fail-operational autoland.
bool CancelRecallKeyFitted();
void EngineDisplayControlCancelRecallClick();
