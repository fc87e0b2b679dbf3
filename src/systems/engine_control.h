#pragma once

// The EEC modes, the N1 limit protection and the reversers.
void UpdateEngineEec();
