#pragma once

#include "common/side.h"
#include "state/act_mod_pair.h"

// A Begin does nothing while its page's modification is already pending.
void BeginPerfInitModification(Side cdu);
void BeginClimbModification(Side cdu);
void BeginCruiseModification(Side cdu);
void BeginDescentModification(Side cdu);

void FinishPerfInitModification(ModEnd end);
void FinishClimbModification(ModEnd end);
void FinishCruiseModification(ModEnd end);
void FinishDescentModification(ModEnd end);

// Of a performance page or of the route, its activation included.
bool AnyModificationPending();

// PERF INIT, CLB and CRZ share the cruise altitude, and all show the modified one while any of them is pending.
Copy ShownCruiseAltitudeCopy();

// Likewise CLB, CRZ and DES share the RTA.
Copy ShownRtaCopy();
