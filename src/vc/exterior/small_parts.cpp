// Trim, wing flex, doors, the airstair and the tail skid. Rates are percent per tick.

#include <algorithm>

#include "common/numeric.h"
#include "common/side.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/sim/tokens.h"
#include "state/systems/apu.h"
#include "state/systems/equipment/air.h"
#include "state/vc/exterior.h"
#include "vc/exterior/motion.h"

namespace {

void Move(double& position, bool extended, double rate) {
    position = MoveTowards(position, ExtendedIf(extended), rate);
}

// On the ground the wing sags under its fuel; from 50 kt on, the lift raises it.
double WingFlex(Side wing) {
    constexpr double kEmptyWing = 20;
    constexpr double kFullTankLevel = 0x1p23;
    // Half a tank takes off 10, so on the ground at 90 kt the result is 40 + 20 - 10 = 50. Once
    // airborne the sag drops out.
    const double sag = OnGround() ? Sim(kTankLevelToken[wing]).value * kEmptyWing / kFullTankLevel : 0;
    // At 50 kt or less the speed adds nothing, and from 150 on it adds 100. In flight the sum
    // passes 100 above 130 kt, hence the cap.
    return std::min(Clamp(AirspeedKt(), 50.0, 150.0) - 50 + kEmptyWing - sag, kFullyExtended);
}

void FollowTrimAndLift(ExteriorDetails& details) {
    constexpr double kNeutral = 100;
    // Ten degrees of trim to either side gives 0 or 200, with neutral at 100.
    g_AileronTrimPosition = Sim(Token::AileronTrim).value / Radians(10) * 100 + kNeutral;
    for (Side wing : kSides) details.wingFlex[wing] = WingFlex(wing);
}

void MoveTailSkid(double& position) {
    if (!g_Options.shortFieldPerformance) {
        position = 0;
        return;
    }
    // The maximum means that one fully extended leg is enough.
    const bool gearDown = std::ranges::max(g_GearAnimationPosition) >= kFullyExtended;
    Move(position, gearDown && FlapTravel() >= kFlaps30Travel, 2);
}

// On the ground the door opens whether or not ram air is enabled; in flight it also needs less
// than 210 kt. An inhibited door stays where it is.
void MoveRamDoor(Side pack) {
    constexpr double kSlowFlightKt = 210;
    if (g_RamDoorInhibit[pack]) return;
    Move(g_RamDoorPosition[pack], OnGround() || (g_RamAirEnabled && AirspeedKt() < kSlowFlightKt), 2);
}

} // namespace

// The landing light starts at its end position, so it does not travel when the model is first
// shown.
void PlaceSmallParts(ExteriorDetails& details) {
    FollowTrimAndLift(details);
    details.retractableLandingLight = ExtendedIf(Sim(Token::LandingLights).IsSet());
}

void MoveSmallParts(ExteriorDetails& details) {
    FollowTrimAndLift(details);
    Move(details.retractableLandingLight, Sim(Token::LandingLights).IsSet(), 2.5);
    Move(g_AirstairPosition, g_AirstairExtended, 1);
    for (Side side : kSides) {
        // An extended leading edge flap folds out of the reverser sleeve's way.
        const double fold = g_LeFlapPosition != 0 ? g_ReverserPosition[side] : 0;
        // At 8 percent a tick the fold keeps up with the sleeve, which moves 5 at most. With the
        // flap stowed the target is 0.
        details.leadingEdgeReverse[side] = MoveTowards(details.leadingEdgeReverse[side], fold, 8.0);
        MoveRamDoor(side);
    }
    MoveTailSkid(details.tailSkid);

    const bool apuOn = g_ApuState != ApuState::Stopped;
    // This has to come before the move. On the tick that takes the door from 98 to 100 it still
    // reports movement, which a comparison afterwards would miss.
    details.apuInletDoorMoved = details.apuInletDoor != ExtendedIf(apuOn);
    Move(details.apuInletDoor, apuOn, 2);
}
