#pragma once

// The mode buttons of the mode control panel, and TO/GA. Each checks for itself that it may act, and makes its sound.

void McpHdgSelClick();
void McpLnavClick();
void McpVorLocClick();
void McpAppClick();

void McpAltHoldClick();
void McpVsClick();
void McpLvlChgClick();
void McpVnavClick();
void McpAltIntvClick();

void McpN1Click();
void McpSpeedClick();
void McpSpdIntvClick();
void McpChangeoverClick();

void TogaSwitchPress();
