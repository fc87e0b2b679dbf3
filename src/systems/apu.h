/*
 * Declares the APU update, which takes no arguments and returns nothing.
 */
#pragma once

void UpdateApu();
