#pragma once

// Opens each of the four blocks that is not open yet. The companion module may start later than we do.
void AttachSharedBlocks();
void DetachSharedBlocks();

// Once after each attach, the companion's options replace ours.
void TakeOptionsAfterAttach();

// Copies the option words out of the main block and clears their mailbox.
void TakeCompanionOptions();
