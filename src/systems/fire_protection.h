/*
 * Declares the per-tick updates of engine, APU and cargo fire protection.
 */
#pragma once

void UpdateEngineApuFire();
void UpdateCargoFire();
