#pragma once

// Chooses between the ILS and the FMC's path, and falls back on control wheel steering when the guidance is lost.
void MonitorApproach();
