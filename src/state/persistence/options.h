#pragma once

#include "common/side.h"
#include "common/style_options.h"

// What holds until a file is read: the defaults, but with the integrated standby display fitted.
inline constexpr StyleOptions kBuiltInOptions{.isfd = 1, .isfdRmi = 1};

// The options in force.
inline StyleOptions g_Options = kBuiltInOptions;

// Follows the options isfd and isfdRmi; the numbers are those of the 3D cockpit.
enum class StandbyStyle { Dials = 0, Isfd = 1, IsfdWithRmi = 2 };
inline StandbyStyle g_StandbyStyle = StandbyStyle::IsfdWithRmi;

inline bool UsesPounds() { return g_Options.unit == UnitSystem::Us; }
inline bool UsesFahrenheit() { return UsesPounds() && !g_Options.oatAlwaysCelsius; }

inline bool HasColourScreen(Side cdu) {
    return (cdu == Side::Left ? g_Options.cdu1Screen : g_Options.cdu2Screen) == CduScreenType::Lcd;
}
