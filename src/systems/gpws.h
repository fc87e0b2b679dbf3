#pragma once

// Alerts, terrain look-ahead, height callouts and the self-test.
void UpdateEgpws();
