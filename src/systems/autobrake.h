/*
 * Declares the autobrake update, which takes no arguments and returns nothing.
 */
#pragma once

void UpdateAutobrake();
