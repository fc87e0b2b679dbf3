#pragma once

// Once a second: follows the simulator's traffic and classifies it.
void TcasRefreshTimerProc();

// Forgets all traffic and every advisory.
void ClearTraffic();

// It works, and knows where we are.
bool TcasCanTrack();
