#pragma once

// The TEST and ERASE keys, and the meter that answers them.
void UpdateVoiceRecorderMeter();
