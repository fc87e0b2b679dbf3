#pragma once

// Of the active and then of the modified route.
void PropagateSpeedConstraints();
void MarkLastApproachLeg();
