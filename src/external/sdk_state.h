#pragma once

// Writes the aircraft's state into the block that outside programs read.
void PublishSdkState();
