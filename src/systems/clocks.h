/*
 * Declares the clocks update, which takes no arguments and returns nothing.
 */
#pragma once

void UpdateClocks();
