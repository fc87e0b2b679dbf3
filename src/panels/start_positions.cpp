/*
 * Writes the positions directly, not through the switch helpers, so nothing clicks; variants that
 * meet neither test keep what they had.
 */
#include "panels/start_positions.h"

#include "state/panels/air_systems.h"
#include "state/panels/transponder.h"
#include "variants/variant_profile.h"

void SetVariantStartPositions() {
    if (!Variant().IsLongBody()) g_AirTempSelector.Fill(0);
    if (Variant().radioFit == RadioFit::Airline) g_XpdrModeSelector.position = XpdrMode::Test;
}
