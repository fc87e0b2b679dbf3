#pragma once

// The pointer on the control stand, which moves no faster than the trim motor.
void MoveStabTrimPointer();

void MoveYawDamperNeedle();
