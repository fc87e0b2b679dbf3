/*
 * Publishes warnings, GPWS, lights, doors, cabin signs and calls, and the recorders at fixed
 * offsets. Integers take 4 bytes each, and the values written with Bytes take one, so the
 * neighbours of a field depend on the kind of call. Small lambdas gather lamps or switches into
 * arrays, whose order is the order of the fields. The functions share no state of their own and
 * may run in any order.
 */
#include <array>

#include "external/fields/fields.h"
#include "state/core/lighting.h"
#include "state/panels/cabin.h"
#include "state/panels/lights.h"
#include "state/panels/recorders.h"
#include "state/panels/warnings.h"
#include "state/sim/tokens.h"
#include "state/systems/cabin_calls.h"
#include "state/systems/doors.h"
#include "state/systems/electrical.h"
#include "state/systems/gpws.h"
#include "state/systems/oxygen.h"
#include "systems/cautions.h"

namespace {

void WriteWarnings(FieldWriter& fields) {
    using enum WarningKind;
    // Without power an empty set of lamps is published instead of the latched ones.
    const AnnunciatorLamps lamps = AircraftPowered() ? LatchedLamps() : AnnunciatorLamps{};
    const auto groups = [&lamps](auto... kinds) { return std::array{lamps.group[kinds]...}; };
    fields.Ints(3104, lamps.fireWarning, lamps.masterCaution);
    // Six groups of 4 bytes run from 3112 to 3135, so the next six start at 3136. Changing the
    // order of the names changes which field a lamp goes to.
    fields.Ints(3112, groups(FlightControls, Irs, Fuel, Electrical, Apu, OverheatDetection));
    fields.Ints(3136, groups(AntiIce, Hydraulics, Doors, Engine, Overhead, AirConditioning));
    fields.Ints(3160, g_PseuLight, g_TakeoffConfigLight, g_CabinAltitudeLight);
    // These bytes follow directly on the two recorder bytes that WriteRecorders puts at 4328 and
    // 4329.
    fields.Bytes(4330, g_OverspeedTest, g_StallTest);
}

void WriteGpws(FieldWriter& fields) {
    const auto shown = GpwsInhibitSwitchShownOutside;
    const auto position = [](GpwsInhibit alert) { return g_GpwsInhibitSwitch[alert].PositionGuardedFirst(); };
    fields.Ints(3176, g_GpwsInopLight, g_GpwsTestKey);
    fields.Ints(3184, shown(GpwsInhibit::Flap), shown(GpwsInhibit::Gear), shown(GpwsInhibit::Terrain),
                g_GlideSlopeInhibit);
    // The lever positions go out separately from the inhibit states above, numbered by
    // PositionGuardedFirst.
    fields.Ints(3200, position(GpwsInhibit::Flap), position(GpwsInhibit::Gear), position(GpwsInhibit::Terrain));
}

void WriteLights(FieldWriter& fields) {
    const auto on = [](Token light) { return Sim(light).IsSet(); };
    // Both turnoff switches share one number: 0 for none, 1 for right, 2 for left, 3 for both.
    fields.Ints(3240, 2 * g_RunwayTurnoffSwitches[Side::Left] + g_RunwayTurnoffSwitches[Side::Right],
                g_LandingLightsAll);
    fields.Ints(3248, on(Token::TaxiLight), on(Token::LogoLights), g_PositionLightSwitch);
    fields.Ints(3260, on(Token::AntiCollisionLight), on(Token::WingLights), g_DomeLightSwitch);
    fields.Ints(3824, g_LightsTestSwitch);
    fields.Ints(3996, g_LandingLightSwitches);
    // The dome switch is published a second time here, next to the panel light state.
    fields.Ints(4224, g_DomeLightSwitch, g_PanelLightState);
    fields.Ints(4324, g_WheelWellLightSwitch);
}

void WriteDoors(FieldWriter& fields) {
    using enum Door;
    const auto lights = [](auto... doors) { return std::array{g_DoorLights[doors]...}; };
    // The spare doors keep their places, so that seven lights fill the 28 bytes up to 3312.
    fields.Ints(3284, lights(Equipment, ForwardEntry, Spare1, AftEntry, ForwardService, Spare2, AftService));
    fields.Ints(3312, lights(ForwardCargo, AftCargo));
    fields.Ints(3320, lights(LeftForwardOverwing, LeftAftOverwing, RightForwardOverwing, RightAftOverwing));
    fields.Ints(3336, lights(LeftMidExit, RightMidExit, Airstair));
}

void WriteCabin(FieldWriter& fields) {
    constexpr int kCallButtonPressed = 2;
    fields.Ints(3212, g_EmergencyLightPanelLight, g_EmerExitLightsSwitch);
    fields.Ints(4320, g_CallPanelLight);
    fields.Reals(3224, g_OxygenPressureIndication);
    fields.Ints(3232, g_PassOxyOnLight, g_PassOxygenSwitch);
    fields.Ints(3348, g_NoSmokingSelector, g_FastenBeltsSelector);
    // 1 for as long as the chime's timer is not idle.
    fields.Ints(3812, !g_AttendantChimeTimer.Idle(), !g_GroundCallChimeTimer.Idle());
    // A pressed button is written as 2 and a released one as 0; 1 does not occur.
    fields.Ints(4312, kCallButtonPressed * g_AttendCallButton.pressed, kCallButtonPressed * g_GroundCallButton.pressed);
}

void WriteRecorders(FieldWriter& fields) {
    fields.Bytes(4328, g_FlightRecorderLight, g_FlightRecorderSwitch);
    // The meter is a real of 8 bytes, which ends where the two key bytes begin at 4344.
    fields.Reals(4336, g_VoiceRecorderMeter);
    fields.Bytes(4344, g_VoiceRecorderTestKey, g_VoiceRecorderEraseKey);
}

} // namespace

void WriteCabinFields(FieldWriter& fields) {
    WriteWarnings(fields);
    WriteGpws(fields);
    WriteLights(fields);
    WriteDoors(fields);
    WriteCabin(fields);
    WriteRecorders(fields);
}
