#pragma once

// The simulator may take the panels down and set them up again any number of times while the module stays loaded. The
// aircraft keeps its state meanwhile; what ties it to the simulator and to other programs comes and goes here.

// Sets up whatever is not set up yet, so that a step that failed or had to wait is tried again by the next call.
void Connect();

// On the first ticks of a connection.
void LoadSounds();

// Saves what outlives the flight and lets go of everything. The threads must have been stopped.
void Disconnect();
