#pragma once

// The radios' share of the refresh, once the tokens are read: the simulator receives whatever is on the air, and what
// our own receivers could not is taken away again.
void RefreshRadios();
