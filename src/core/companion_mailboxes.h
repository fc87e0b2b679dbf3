#pragma once

// Takes the options from the companion module's block, as on attaching to it.
void TakeCompanionOptions();

// The state-file command, the release of the ground equipment, and then one of the mailboxes.
void ServeCompanionMailboxes();
