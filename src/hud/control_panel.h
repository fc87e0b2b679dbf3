#pragma once

// The keys of the head-up display's control panel, and the push on its annunciator.

void HudControlSwapModesKey();
void HudControlCycleStandbyModeKey();
void HudControlRunwayKey();
void HudControlGlideslopeKey();
void HudControlClearKey();
void HudControlDigitKey(int digit);
void HudControlEnterKey();
void HudControlTestKey();
void HudAnnunciatorClick();
