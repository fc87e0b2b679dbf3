#pragma once

// Their lamps, and which receivers the simulator lets be heard.
void UpdateAudioControlPanels();
