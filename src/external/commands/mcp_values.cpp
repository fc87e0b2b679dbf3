/*
 * Registers the commands that set MCP values directly, and those that select the maneuvering speed
 * of a flap detent. Values for altitude, course, vertical speed and heading go straight to the
 * dialling functions, while a speed is first checked and limited here.
 */
#include "autoflight/mcp_values.h"
#include "autoflight/mcp_knobs.h"
#include "common/numeric.h"
#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "fmc/perf/reference_speeds.h"
#include "state/autoflight/mcp.h"
#include "state/panels/control_stand.h"
#include "state/perf/perf_init.h"

namespace {

void SelectManeuverSpeed(FlapDetent flaps) {
    const double weightKg = g_GrossWeight.active;
    // With no gross weight there is no speed to work out, and the window keeps both its value and
    // its unit.
    if (weightKg == kNoValue) return;
    // Set before the speed, which is in knots and would otherwise be stored while the window still
    // counts in Mach.
    g_McpSpeedIsIas = true;
    SetMcpSpeed(ToInt(flaps == FlapDetent::Up ? FlapsUpManeuverSpeed(weightKg)
                                              : FlapManeuverSpeed(weightKg, kFlapDetentDegrees[flaps])));
}

// A window message cannot carry a fraction, and gives the Mach number in hundredths.
int MachOf(const CommandCall& call) {
    // Mach 0.78 comes as 78 in a message and as 0.78 by another road. Both give 0.78 times
    // kMcpMachScale.
    constexpr double kPerHundredth = kMcpMachScale / 100;
    return ToInt(call.parameter * (call.road == CommandRoad::Message ? kPerHundredth : kMcpMachScale));
}

void DialSpeed(const CommandCall& call) {
    // A closed speed window ignores the command; an open one limits the value to the range of its
    // present unit.
    if (!g_McpSpeedWindowOpen) return;
    SetMcpSpeed(g_McpSpeedIsIas ? Clamp(call.integer, kMinMcpIasKt, kMaxMcpIasKt)
                                : Clamp(MachOf(call), kMinMcpMach, kMaxMcpMach));
}

} // namespace

void AddMcpValueCommands(CommandTable& table) {
    AddPositions<FlapDetent>(table, CommandId::McpSpeedFlapsUp, SelectManeuverSpeed);
    table.Add(CommandId::SetMcpSpeed, DialSpeed);
    table.Add(CommandId::SetMcpAltitude, [](const CommandCall& call) { DialMcpAltitude(call.integer); });
    table.Add(CommandId::SetMcpCourse1, [](const CommandCall& call) { DialMcpCourse(Side::Left, call.integer); });
    table.Add(CommandId::SetMcpCourse2, [](const CommandCall& call) { DialMcpCourse(Side::Right, call.integer); });
    table.Add(CommandId::SetMcpVerticalSpeed, [](const CommandCall& call) { DialMcpVerticalSpeed(call.integer); });
    table.Add(CommandId::SetMcpHeading, [](const CommandCall& call) { DialMcpHeading(call.integer); });
}
