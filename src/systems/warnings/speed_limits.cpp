/*
 * Works out the speed limits and the flags for their bars, then calls out a low airspeed against
 * them. UpdateSpeedLimits() settles the buffet mode first, since the manoeuvre speeds depend on
 * it, then the maximum operating speed, which caps the maximum manoeuvre speed.
 * CallOutAirspeedLow() reads the resulting minimum speed and flags, so it has to run afterwards.
 * Without valid air data the limits are blanked and the callout stays silent.
 */
#include <algorithm>

#include "airframe/aerodynamics.h"
#include "common/countdown.h"
#include "common/interpolation.h"
#include "common/numeric.h"
#include "common/side.h"
#include "nav/air_data.h"
#include "outputs/sounds.h"
#include "state/markers.h"
#include "state/perf/approach.h"
#include "state/perf/takeoff.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/sim/fuel.h"
#include "state/sim/link.h"
#include "state/sim/sounds.h"
#include "state/sim/tokens.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/speed_limits.h"
#include "systems/warnings/parts.h"
#include "variants/variant_profile.h"

namespace {

constexpr double kVmoKt = 340;
constexpr double kMmo = 0.82;
constexpr double kGearPlacardKt = 320;
constexpr double kFlaps1To5PlacardKt = 250;
constexpr double kFlaps10PlacardKt = 210;

Air AmbientAirAt(double altitudeFt) { return {altitudeFt, OutsideAirTemperatureC(), AmbientPressure16thHpa()}; }

double LowSpeedBuffetSpeed(double altitudeFt) {
    return MachToCas(LowSpeedBuffetMach(Variant(), altitudeFt, g_SimTotalWeight / kKgPerLb), AmbientAirAt(altitudeFt));
}

double HighSpeedBuffetSpeed(double altitudeFt) {
    return MachToCas(HighSpeedBuffetMach(Variant(), altitudeFt, g_SimTotalWeight / kKgPerLb), AmbientAirAt(altitudeFt));
}

constexpr double kBuffetModeFt = 20000;
constexpr int kBuffetModeChangeTicks = 92;
constexpr int kLiftOffTicks = Seconds(5);
constexpr double kEndOfLandingRollKt = 10;

// High up and clean, the amber bars show the buffet margins.
bool g_BuffetMode = false;
int g_BuffetModeChangeTicks = 0;
Countdown g_LiftOffDelay;

double LargerFlapTravel() { return std::max(FlapTravel(Side::Left), FlapTravel(Side::Right)); }
bool FlapsUp() { return LargerFlapTravel() < 1; }

// The lower of Vmo and Mmo rules, so Mmo takes over once it converts to less than 340 kt. Any leg
// not fully up caps the limit at 320 kt, and the flap placards can only lower it further.
double MaxOperatingSpeed() {
    constexpr double kFeetPerMetre = 3.28084;
    const Air air{AltitudeM() * kFeetPerMetre, OutsideAirTemperatureC(), AmbientPressure16thHpa()};
    double limit = std::min(kVmoKt, MachToCas(kMmo, air));
    if (NoseGearTravel() > 0 || MainGearTravel(Side::Left) > 0 || MainGearTravel(Side::Right) > 0) {
        limit = std::min(limit, kGearPlacardKt);
    }
    if (FlapsUp() || ToInt(LargerFlapTravel()) > kFullTravel) return limit;

    const FlapPlacards& placard = Variant().flapPlacardKt;
    // Travel between detents gets a speed between their placards: halfway from flaps 5 to flaps 10
    // gives 230 kt.
    const CurvePoint byTravel[] = {{0, limit},
                                   {kFlaps1Travel, kFlaps1To5PlacardKt},
                                   {kFlaps5Travel, kFlaps1To5PlacardKt},
                                   {kFlaps10Travel, kFlaps10PlacardKt},
                                   {kFlaps15Travel, placard.flaps15},
                                   {kFlaps25Travel, placard.flaps25},
                                   {kFlaps30Travel, placard.flaps30},
                                   {kFullTravel, placard.flaps40}};
    return std::min(limit, Extrapolate(byTravel, LargerFlapTravel()));
}

double MaxManeuverSpeed() {
    // Outside the buffet mode this needs g_MaxOperatingSpeed already set for this pass; 340 kt
    // gives 333.2 kt.
    if (FlapsUp()) return g_BuffetMode ? HighSpeedBuffetSpeed(AltitudeFt()) : 0.98 * g_MaxOperatingSpeed;

    // With flaps out, the amber bar shows the placard of the next detent.
    const FlapPlacards& placard = Variant().flapPlacardKt;
    const CurvePoint byTravel[] = {{0, kFlaps1To5PlacardKt},           {kFlaps2Travel, kFlaps1To5PlacardKt},
                                   {kFlaps5Travel, kFlaps10PlacardKt}, {kFlaps10Travel, placard.flaps15},
                                   {kFlaps15Travel, placard.flaps25},  {kFlaps25Travel, placard.flaps30},
                                   {kFullTravel, placard.flaps40}};
    return Extrapolate(byTravel, LargerFlapTravel());
}

void UpdateBuffetMode() {
    const bool wanted = AltitudeFt() >= kBuffetModeFt && FlapsUp();
    // Counts passes in a row on which the wanted mode differs; one pass of agreement starts it
    // over. The mode changes on the 92nd, so hovering around 20000 ft does not make the bars jump
    // back and forth.
    g_BuffetModeChangeTicks = wanted == g_BuffetMode ? 0 : g_BuffetModeChangeTicks + 1;
    if (g_BuffetModeChangeTicks < kBuffetModeChangeTicks) return;
    g_BuffetMode = wanted;
    g_BuffetModeChangeTicks = 0;
}

// The stick shaker speed falls in a line from 122 kt with flaps up to 93 kt at full travel.
// Outside the buffet mode the manoeuvre speed is 14% above it, 139.08 kt and 106.02 kt at the two
// ends. The maximum keeps a low buffet speed from putting the bar below the shaker.
void UpdateLowSpeedLimits() {
    g_StickShakerSpeed = LineThrough({0, 122}, {kFullTravel, 93}, LargerFlapTravel());
    const double manoeuvreKt = g_BuffetMode ? LowSpeedBuffetSpeed(AltitudeFt()) : 1.14 * g_StickShakerSpeed;
    g_MinManeuverSpeed = std::max(manoeuvreKt, g_StickShakerSpeed);
}

// True only on the pass that crosses the limit: 12 kt then 9 kt ends the roll, 9 then 8 does not.
bool LandingRollEnds() {
    return OnGround() && GroundSpeedKt() < kEndOfLandingRollKt && PreviousGroundSpeedKt() >= kEndOfLandingRollKt;
}

void UpdateBarFlags() {
    if (OnGround()) g_LiftOffDelay.Start(kLiftOffTicks);
    // The ground clears the flag at once; in the air it is set only after the delay, which each
    // ground pass restarts.
    if (g_LiftOffDelay.Idle() || OnGround()) g_AirborneSpeedBars = !OnGround();
    if (!OnGround()) g_LiftOffDelay.Tick();

    const TokenVar& flap = Sim(Token::RightFlap);
    const bool takeoffOver = g_SelectedVref != kNoValue || flap.value == 0 || flap.value < flap.previous;
    // Once on, the bar ignores the flaps and lasts until the landing roll ends. It turns on only
    // in the air, with a Vref selected or the right flap up or retracting.
    g_MinManeuverBarEnabled = g_MinManeuverBarEnabled ? !LandingRollEnds() : !OnGround() && takeoffOver;
}

void BlankLimits() {
    g_MaxOperatingSpeed = g_MaxManeuverSpeed = g_StickShakerSpeed = g_MinManeuverSpeed = kNoSpeedLimit;
    g_AirborneSpeedBars = g_MinManeuverBarEnabled = false;
    g_LiftOffDelay.Stop();
}

// Works in two stages: it arms, then speaks once the speed has stayed low for half a second
// without a break. Once armed it stays so until the aircraft is on the ground, where the whole
// object is reset.
class AirspeedLowCallout {
public:
    void Update() {
        if (OnGround()) {
            *this = {};
            return;
        }
        const bool slow = g_MinManeuverSpeed != kNoSpeedLimit && AirspeedKt() < g_MinManeuverSpeed;
        if (!m_armed && g_MinManeuverSpeed != kNoSpeedLimit) m_armed = Arms(slow);
        if (!m_armed || !slow) {
            m_voiceDelay.Start(kVoiceDelayTicks);
        } else if (m_voiceDelay.Tick() && g_Options.gpwsAirspeedLow) {
            PlaySound(Sound::AirspeedLow);
        }
    }

private:
    static constexpr int kArmingTicks = Seconds(3);
    static constexpr int kVoiceDelayTicks = Seconds(0.5);

    // Just after take-off it is normal to be slow, so only a lasting loss of speed counts. Until the first flap
    // retraction the bar is not shown, and with the take-off flaps it stands at the same speed whatever the weight: a
    // light aircraft climbs below it at a good speed, such as V2 + 8, and with an engine out at V2 itself.
    // So until then a speed is low only when it is below V2 as well, where there is a V2.
    bool Arms(bool slow) {
        if (!g_AirborneSpeedBars || !g_MinManeuverBarEnabled) {
            // The countdown stands last, so it runs only on passes where the speed is low, below
            // V2 and falling.
            return slow && BelowV2() && g_SpeedTrend < 0 && m_armingDelay.Tick();
        }
        m_armingDelay.Start(kArmingTicks);
        return slow;
    }

    static bool BelowV2() {
        const double v2Kt = g_TakeoffSpeed[VSpeed::V2];
        // With no V2 entered the test passes, which leaves the bar as the only measure.
        return v2Kt == kNoValue || AirspeedKt() < v2Kt;
    }

    bool m_armed = false;
    Countdown m_armingDelay{kArmingTicks};
    Countdown m_voiceDelay{kVoiceDelayTicks};
};

AirspeedLowCallout g_AirspeedLow;

} // namespace

void UpdateSpeedLimits() {
    UpdateBuffetMode();
    if (AnyAirDataValid()) {
        g_MaxOperatingSpeed = MaxOperatingSpeed();
        g_MaxManeuverSpeed = std::min(MaxManeuverSpeed(), g_MaxOperatingSpeed);
        UpdateLowSpeedLimits();
        UpdateBarFlags();
    } else {
        BlankLimits();
    }
    g_OnGroundState = OnGround();
}

void CallOutAirspeedLow() {
    // Skipping the update while paused or slewing freezes both countdowns.
    if (!SimPausedOrSlewing()) g_AirspeedLow.Update();
}
