/*
 * Turns stabiliser trim and rudder deflection into pointer positions. The trim pointer chases its
 * place on a curve at a limited rate that depends on flaps, speed and whether an autopilot channel
 * is engaged. The rudder needle is set directly.
 */
#include "systems/controls/pointers.h"

#include "common/interpolation.h"
#include "common/numeric.h"
#include "state/autoflight/channels.h"
#include "state/core/indications.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/gear.h"
#include "state/systems/speed_limits.h"

namespace {

// From degrees of trim to pixels.
constexpr CurvePoint kTrimScale[] = {{-15, -67}, {0, -31}, {7.5, -11}, {15, 66}};

// Pixels a tick.
struct TrimRate {
    double autopilot;
    double mainElectric;
};

constexpr TrimRate kSlowTrim{0.044333333333333336, 0.3940740740740741};
constexpr TrimRate kNormalTrim{0.08866666666666667, 0.5911111111111113};
constexpr TrimRate kFastTrim{0.133, 0.7881481481481482};

TrimRate TrimRateNow() {
    const double speedKt = AirspeedKt();
    if (FlapHandleTravel() == 0) {
        // Without a known limit the comparison would be meaningless, so the fixed speed below
        // decides alone.
        const bool nearMinimum = g_StickShakerSpeed != kNoSpeedLimit && speedKt < g_StickShakerSpeed + 20;
        return nearMinimum || speedKt < 150 ? kSlowTrim : kNormalTrim;
    }
    // With flaps out at 260 kt the fast rates apply; at 200 kt, away from the maximum, the normal
    // ones do.
    const bool nearMaximum = g_MaxOperatingSpeed != kNoSpeedLimit && speedKt > g_MaxOperatingSpeed - 50;
    return nearMaximum || speedKt > 250 ? kFastTrim : kNormalTrim;
}

} // namespace

void MoveStabTrimPointer() {
    const double rate = AnyChannelEngaged() ? TrimRateNow().autopilot : TrimRateNow().mainElectric;
    const double place = Extrapolate(kTrimScale, Degrees(StabiliserTrimRad()));
    g_StabTrimIndicationPrevious = g_StabTrimIndication;
    g_StabTrimIndication = MoveTowards(g_StabTrimIndication, place, rate);
    // Shifts the scale to start at zero: at 0 degrees of trim the pointer settles at -31, and the
    // indicator at 36.
    g_StabTrimIndicator = g_StabTrimIndication - kTrimScale[0].y;
}

void MoveYawDamperNeedle() {
    const bool live = !g_SteeringInoperative && OnGround() && Sim(Token::YawDamper).IsSet();
    const double rudder = live ? Degrees(RudderRad()) / kFullRudderDeg : 0;
    // Full rudder gives 4 and 20 one way, -4 and 0 the other; centred gives 0 and 10.
    g_YawDamperIndication = 4 * rudder;
    g_YawDamperIndicator = 10 * rudder + 10;
}
