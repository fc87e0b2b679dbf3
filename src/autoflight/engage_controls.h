#pragma once

#include "common/side.h"

// The controls that engage and disengage the autopilots, the flight directors and the autothrottle.

void McpCmdClick(Side channel);
void McpCwsClick(Side channel);
void McpFdSwitchClick(Side side);
void McpAtArmSwitchClick();
void McpApDisengageBarClick();

void YokeAutopilotDisconnectButton(Side yoke);
void AutothrottleDisconnectButton();

// Drops every channel and starts the warning; with none engaged, silences it.
void DisengageAutopilot();
