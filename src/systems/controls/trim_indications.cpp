#include "systems/trim_indications.h"

#include "common/numeric.h"
#include "state/panels/control_stand.h"
#include "state/panels/lights.h"
#include "state/sim/tokens.h"
#include "state/systems/equipment/flight_controls.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/trim_indications.h"

void UpdateStabTrimCutouts() {
    for (auto& cutout : g_StabTrimCutout) cutout.Tick();
    g_StabTrimOverrideSwitch.Tick();
    g_StabCutoutMainActive = g_StabTrimCutout[StabTrimChannel::MainElectric].position == StabCutoutPosition::Cutout;
    g_LampStabOutOfTrim = !g_StabOutOfTrimLampUnpowered && (g_StabOutOfTrim || LightsTestSelected());
}

// The needle moved here is the rudder trim indicator's, and it follows the rudder trim: the stabiliser trim has a
// pointer of its own that moves at the trim's rates, and fed the elevator trim this needle would show the pitch trim
// on the rudder's scale.
void UpdateStabTrimIndication() {
    constexpr double kNeedleUnitsPerRad = 180 / 3.14 / 10 * 72;
    constexpr double kNeedleRate = 5;
    g_AileronTrimSwitch.Tick();
    g_RudderTrimKnob.Tick();
    if (g_TrimNeedleUnpowered) return;
    const double target = Sim(Token::RudderTrim).value * kNeedleUnitsPerRad;
    g_RudderTrimIndication = MoveTowards(g_RudderTrimIndication, target, kNeedleRate);
}
