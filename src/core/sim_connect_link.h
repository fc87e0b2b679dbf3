#pragma once

// When the link cannot be opened, nobody is told: the module runs without frame data, displays and the SDK mailbox.
void OpenSimConnect();
void CloseSimConnect();

// False until SimConnect has told its version.
bool SimConnectVersionAtLeast(int major, int minor);
