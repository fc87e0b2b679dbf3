#pragma once

// On every tick: starts a prediction run when one is due, and otherwise moves the present one on.
void SchedulePredictions();

// A step-now point is given up after a while, and the predictions look for the next.
void RunStepNowHold();
