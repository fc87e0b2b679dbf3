/*
 * Answers what the head-up display's symbols ask about the aircraft: its display mode, its data
 * sources, whether inertial data can be shown, and speeds and altitudes limited or converted for
 * display. Each call works its answer out afresh from shared state and stores nothing here, so the
 * queries may come in any order. The source queries choose for the left side, and the validity
 * checks and the waypoint distance build on them.
 */
#include "hud/situation.h"

#include <algorithm>

#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "displays/common/readings.h"
#include "displays/common/speed_bugs.h"
#include "nav/air_data.h"
#include "nav/geodesy.h"
#include "state/autoflight/mcp.h"
#include "state/core/nd_data.h"
#include "state/hud/modes.h"
#include "state/panels/efis.h"
#include "state/panels/transfer.h"
#include "state/perf/ground_tests.h"
#include "state/route/route.h"
#include "state/route/route_status.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

namespace {

constexpr double kFlareHeightFt = 55;
constexpr double kAngleOfAttackAliveKt = 80;

} // namespace

bool HudInPri() { return g_HudActiveMode == HudMode::Pri; }
bool HudInPriAloft() { return HudInPri() && !OnGround(); }
bool HudShowsFlightSymbols() { return !HudInPri() || !OnGround(); }

// Both ends are excluded: 54 ft calls for a flare, 55 ft and 0 ft do not.
bool HudCallsForFlare() {
    return g_HudActiveMode != HudMode::Aiii && HudShowsFlightSymbols() && RadioHeightFt() > 0 &&
           RadioHeightFt() < kFlareHeightFt;
}

Side HudIrs() { return SourceFor(Side::Left, g_IrsTransferSelector); }
Side HudReceiver() { return ReceiverOf(Side::Left); }
Side HudFmc() { return SourceFor(Side::Left, g_FmcTransferSwitch); }

// Rests on the order of the IrsState values: Realigning and every state ranked above it count as
// level.
bool HudIrsIsLevel() { return g_IrsState[HudIrs()] >= IrsState::Realigning; }
bool HudIrsTestShowsFlags() { return g_IrsTestPhase[HudIrs()] == AdiruTestPhase::FlagsShown; }

bool HudAttitudeValid() {
    return HudIrsIsLevel() && !HudIrsTestShowsFlags() && InertialGaugeWorks(Token::AttitudeFailed, Failure::Attitude);
}

bool HudWindValid() { return IrsNavigatesFor(Side::Left) && !HudIrsTestShowsFlags() && g_WindShownLatch; }

// One available flight control computer is enough.
bool HudHasSelections() { return !All(g_FccUnavailable); }

double HudAirspeedKt() { return std::max(kLowestShownSpeedKt, AirspeedKt()); }
double HudAltitudeFt() { return Clamp(BaroAltitudeFt(), kHudLowestAltitudeFt, kHudHighestAltitudeFt); }

// When it is not an IAS, g_McpSpeed holds thousandths of a Mach number: 780 becomes 0.78, then the
// CAS for it in the air at true altitude.
double HudSelectedSpeedKt() {
    return g_McpSpeedIsIas ? g_McpSpeed : MachToCas(g_McpSpeed / 1000.0, AirAtTrueAltitude());
}

bool HudAngleOfAttackAlive() { return !OnGround() || GroundSpeedKt() >= kAngleOfAttackAliveKt; }

bool HudUsesRadioMinimums() { return g_EfisMinsSelector[Side::Left] == MinsReference::Radio; }
int HudMinimumsFt() { return (HudUsesRadioMinimums() ? g_EfisRadioMinimums : g_EfisBaroMinimums)[Side::Left]; }

std::optional<double> HudWaypointDistanceNm() {
    const RouteLeg* leg = g_ActiveRoute.First();
    // The null test on leg must come before its fix is read below.
    if (g_FmcInoperative[HudFmc()] || !g_RouteActivated || !leg) return std::nullopt;
    if (!IsValidPosition(leg->fix) || !IsValidPosition(g_PresentPosition)) return std::nullopt;
    return GreatCircleDistanceNm(g_PresentPosition, leg->fix);
}
