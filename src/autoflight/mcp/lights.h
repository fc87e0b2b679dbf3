#pragma once

// A lit button is one whose mode a press would take away.
void UpdateMcpLights();
