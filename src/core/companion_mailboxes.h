#pragma once

// The state-file command, the release of the ground equipment, and then one of the mailboxes. The main block
// must be attached.
void ServeCompanionMailboxes();
