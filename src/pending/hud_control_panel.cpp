/*
 * Ignores the HUD control panel's keys: digits are not collected, so the enter key has nothing to
 * act on.
 */
#include "hud/control_panel.h"

void HudControlSwapModesKey() {}
void HudControlCycleStandbyModeKey() {}
void HudControlRunwayKey() {}
void HudControlGlideslopeKey() {}
void HudControlClearKey() {}
void HudControlDigitKey(int) {}
void HudControlEnterKey() {}
void HudControlTestKey() {}
void HudAnnunciatorClick() {}
