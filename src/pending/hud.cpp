/*
 * Changes neither the HUD's modes nor its symbology; both updates return at once.
 */
#include "hud/modes.h"
#include "hud/symbology.h"

void UpdateHudModes() {}
void UpdateHudSymbology() {}
