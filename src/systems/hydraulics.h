/*
 * Entry point that advances the hydraulic systems and their lights.
 */
#pragma once

void UpdateHydraulics();
