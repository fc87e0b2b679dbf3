#pragma once

// The services that Windows itself provides, one file each.

class DesktopService;
class SimConnectService;
class SoundService;

DesktopService& WindowsDesktop();
SoundService& DirectSoundDevice();
// Bound to SimConnect.dll by name when the link is opened; absent when the simulator has none.
SimConnectService& SimConnectClient();
