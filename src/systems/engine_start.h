/*
 * Runs the start sequence of both engines for one tick.
 */
#pragma once

void UpdateEngineStart();
