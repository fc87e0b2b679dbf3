/*
 * Declares the speedbrake's update, called without arguments and returning nothing.
 */
#pragma once

void UpdateSpeedbrake();
