/*
 * Defines the factor that turns feet into metres when multiplied.
 */
#pragma once

inline constexpr double kMetresPerFoot = 0.3048;
