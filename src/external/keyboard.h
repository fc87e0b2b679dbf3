#pragma once

#include "platform/desktop.h"
#include "state/external/shared_state_block.h"

// Notes the keys that are assigned to commands, or types into a CDU. True when the simulator is not to see the key.
bool KeyboardHookProc(const KeyStroke& stroke);

// Once a tick: performs the commands whose keys the hook has noted since the last one.
void DispatchKeyCommands();

// Replaces all assignments with the companion's. There are none until it posts them.
void TakeKeyAssignments(const std::array<KeyAssignment, kKeyAssignmentCount>& keyTable);
