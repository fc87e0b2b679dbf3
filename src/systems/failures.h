#pragma once

#include "state/systems/failures.h"

// Begins the armed failures whose time has come, and ends the overheats that have cooled.
void CountDownFailures();

// Begins a failure now: draws its variant, notes where the flaps or the gear stand, starts its cool-down.
void ActivateFailure(Failure failure);

// Ends it if it is in force, to begin anew. Of the equipment only the standby display comes back meanwhile.
void ArmFailure(Failure failure, int ticks);

// What coming back from a failure in force gives at once: an IRS whose selector is at NAV is in navigation again
// without aligning, and the standby display starts again.
void RestoreEquipment(Failure failure);

// Ends and disarms it. An IRS whose selector is at NAV and the standby display come back without aligning.
void ClearFailure(Failure failure);

// These two leave the gear failure alone, which is on no menu.
void ClearFailures(FailureSystem system);
void ClearAllFailures();

// Arms about one failure in six, to begin within the hour.
void ArmRandomFailures();
