/*
 * Entry point that applies the transfer selectors to both sides' displays.
 */
#pragma once

void UpdateDisplaySwitching();
