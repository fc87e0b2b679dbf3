// The takeoff configuration, landing gear and cabin altitude warnings, and the PSEU light.

#include <algorithm>
#include <array>

#include "airframe/engine_model.h"
#include "common/countdown.h"
#include "common/side.h"
#include "nav/air_data.h"
#include "state/core/tick.h"
#include "state/panels/control_stand.h"
#include "state/panels/gear.h"
#include "state/panels/lights.h"
#include "state/sim/airframe.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/flight_controls.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/gear.h"
#include "state/systems/pressurisation.h"
#include "state/systems/warning_lights.h"
#include "state/systems/warning_requests.h"
#include "state/vc/exterior.h"
#include "systems/cautions.h"
#include "systems/warnings/parts.h"

namespace {

// Each slot belongs to the fault at the same index in WatchTakeoffConfiguration(), so a second
// fault makes its own request while the first still holds.
std::array<WarningInput, 5> g_TakeoffInputs;
WarningInput g_GearInput;
WarningInput g_CabinAltitudeInput;
Countdown g_AfterLandingTimer;

// The lights test lights the lamp without a warning, but a dead bus keeps it dark even then.
bool ConfigurationLamp(bool warning) { return !g_PanelLampBusUnpowered && (warning || LightsTestSelected()); }

// Judges by the N1 computed from the lever position, not by the engine's actual speed, so it
// answers as soon as the lever moves.
bool LeverAtTakeoffThrust(Side engine) {
    constexpr double kTakeoffN1Percent = 80;
    return ComputeN1(ThrustLever(engine), AirspeedKt(), AmbientAir()) > kTakeoffN1Percent;
}

// One engine is enough. While an engine's hold timer runs, its lever is ignored, but the other one
// can still count.
bool TakingOff() {
    return OnGround() && std::ranges::any_of(kSides, [](Side engine) {
               return LeverAtTakeoffThrust(engine) && !g_ThrustAdvanceHoldTimer[engine].Running();
           });
}

// The trim limits themselves count as faults: -0.085 and 0.153 both warn, 0.152 does not. The last
// fault needs no takeoff thrust, as it concerns spoilers raised in flight with the flaps up.
void WatchTakeoffConfiguration() {
    constexpr double kGreenBandFromRad = -0.085;
    constexpr double kGreenBandToRad = 0.153;
    constexpr double kSpoilerUpDeg = 5;
    const bool takingOff = TakingOff();
    const bool flapsUp = g_TeFlapPosition < 1 && g_LeFlapPosition < 1;
    const std::array faults{
        takingOff && g_FlapsNotInTakeoffRange,
        takingOff && g_SpeedbrakeLever >= kSpeedbrakeArmedDetent,
        takingOff && SimParkingBrakeSet(),
        takingOff && (StabiliserTrimRad() <= kGreenBandFromRad || StabiliserTrimRad() >= kGreenBandToRad),
        !OnGround() && flapsUp && HighestGroundSpoilerDeg() > kSpoilerUpDeg,
    };
    for (std::size_t i = 0; i < faults.size(); ++i) g_TakeoffInputs[i].Watch(WarningKind::TakeoffConfigHorn, faults[i]);
    g_TakeoffConfigLight = ConfigurationLamp(std::ranges::count(faults, true) > 0);
}

// One running engine with its lever below the limit is enough; a stopped engine's lever is
// ignored. A lever at 0.25 is above the limit of 0.2 for two engines but below the 0.34 for one,
// so it counts only on one engine. With no engine running the answer is true.
bool ThrustSetForLanding() {
    constexpr double kTwoEngineLever = 0.2;
    constexpr double kSingleEngineLever = 0.34;
    const double limit = BothEnginesRunning() ? kTwoEngineLever : kSingleEngineLever;
    return !AnyEngineRunning() || std::ranges::any_of(kSides, [&](Side engine) {
        return EngineRunning(engine) && ThrustLever(engine) < limit;
    });
}

bool AboutToLand() {
    constexpr double kApproachHeightFt = 800;
    if (g_FlapLever >= FlapDetent::Flaps30) {
        // A running cutout holds the horn off only until the thrust is set for landing.
        return g_GearLever != GearLever::Down && (g_GearHornCutoutTimer.Idle() || ThrustSetForLanding());
    }
    return (g_FlapLever >= FlapDetent::Flaps15 || SensedHeightBelow(kApproachHeightFt)) && ThrustSetForLanding();
}

void WatchLandingGear() {
    constexpr double kDownAndLocked = 90;
    constexpr int kSettlingTicks = Seconds(30);
    g_GearHornCutoutTimer.Tick();
    // The leg that is least extended decides.
    const bool unsafe = g_GearLever != GearLever::Down || std::ranges::min(g_GearPosition) < kDownAndLocked;
    g_GearInput.Watch(WarningKind::GearHorn, unsafe && !OnGround() && g_TickCount > kSettlingTicks && AboutToLand());
}

void WatchCabinAltitude() {
    const bool tooHigh = g_CabinAltitude > (g_HighAltitudeLandingMode ? 14000 : 10000);
    g_CabinAltitudeInput.Watch(WarningKind::CabinAltitudeHorn, tooHigh);
    g_CabinAltitudeLight = ConfigurationLamp(tooHigh);
}

// The light is held back from the take-off until the aircraft has been on the ground for a while again.
bool PseuFaultShown() {
    // UpdateWarningInputs() restarts the timer on each airborne pass, so after a flight it goes
    // idle only after 30 seconds on the ground.
    if (!g_AirGroundSensingLost || !OnGround() || !g_AfterLandingTimer.Idle()) return false;
    const bool onEngine2Alone = EngineRunning(Side::Right) && !EngineRunning(Side::Left);
    return (onEngine2Alone || SimParkingBrakeSet()) && std::ranges::none_of(kSides, LeverAtTakeoffThrust);
}

} // namespace

void WatchConfigurationWarnings() {
    WatchTakeoffConfiguration();
    WatchLandingGear();
    WatchCabinAltitude();
}

void UpdateWarningInputs() {
    if (OnGround()) {
        g_AfterLandingTimer.Tick();
    } else {
        g_AfterLandingTimer.Start(Seconds(30));
    }
    g_PseuLight = !g_RtpBus23Unpowered && (LightsTestSelected() || PseuFaultShown());
}
