/*
 * Builds the panel for the engine display controls, the start switches and levers, the thrust
 * levers and the APU. Most controls show a piece of state directly, but the start switches and
 * thrust levers have functions of their own that work out the next shown value from the last one.
 * VcEngineApu adds the display controls, then each engine, then what the engines share.
 */
#include <functional>

#include "common/numeric.h"
#include "common/text.h"
#include "external/sdk_state.h"
#include "panels/engine_display_control.h"
#include "panels/engines.h"
#include "state/external/sdk_blocks.h"
#include "state/panels/engine_display_control.h"
#include "state/panels/engines.h"
#include "state/persistence/options.h"
#include "state/systems/apu.h"
#include "vc/panels/panels.h"

namespace {

// The model's thrust lever is at 0 in full reverse.
constexpr double kLeverIdle = 50;
constexpr double kLeverFullThrust = 150;

double ThrustLeverTarget(Side engine) {
    // Without the SDK block the lever counts as 0, so the model shows idle, 50.
    const double lever = g_SdkStateBlock ? SdkThrustLeverPosition(engine) : 0;
    // The two directions have different scales around idle. Forward, a lever of 0.5 gives 50 + 0.5
    // * 100 = 100. In reverse, a lever equal to kSdkFullReverse gives 50 - 50 = 0.
    return kLeverIdle + lever * (lever < 0 ? kLeverIdle / -kSdkFullReverse : kLeverFullThrust - kLeverIdle);
}

double MoveThrustLever(Side engine, double shown) {
    // Covers 30 percent of the remaining way at each call: from 50 towards 150 it shows 80, then
    // 101, then 115.7. The clamp is needed because the target itself is not limited.
    return Clamp(0.7 * shown + 0.3 * ThrustLeverTarget(engine), 0.0, kLeverFullThrust);
}

// The switch is pushed in on its way to and from GRD, which the model shows half-way.
double TurnStartSwitch(Side engine, double shown) {
    const double position = Index(g_EngineStartSwitch[engine]);
    // Going from 3 to 0 the model shows 2, 1, 0.5, 0, and from 0 to 3 it shows 0.5, 1.5, 2.5, 3. A
    // switch turned back on its way, at 1.5 say, passes 0.5 without help from this test.
    const bool passesLock = (shown == 1 && position == 0) || (shown == 0 && position >= 1);
    return passesLock ? 0.5 : MoveTowards(shown, position, 1.0);
}

double FuelFlowSwitchShown() { return FuelFlowSwitchFromUsed(); }

void AddDisplayControl(VcPanel& panel) {
    panel.Show("VC_N1_Set_SW_VAL", &g_N1SetSelector)
        .Steps(1, EngineDisplayControlN1SetSelectStep)
        .Steps(3, EngineDisplayControlN1SetKnobStep);
    panel.Show("VC_Fuel_Flow_SW_VAL", FuelFlowSwitchShown)
        .Click(5, EngineDisplayControlFuelFlowReset)
        .Click(6, EngineDisplayControlFuelFlowUsed);
    panel.Show("VC_SPD_Ref_SW_VAL", &g_SpdRefSelector)
        .Steps(7, EngineDisplayControlSpdRefSelectStep)
        .Steps(9, EngineDisplayControlSpdRefKnobTurn);

    // These three choose the look of their key.
    panel.Show("VC_MFD_ENG_SW_VAL", &g_Options.pfdStyle).Click(12, EngineDisplayControlEngClick);
    panel.Show("VC_MFD_SYS_SW_VAL", &g_Options.pfdStyle).Click(11, EngineDisplayControlSysClick);
    panel.Show("VC_MFD_CR_SW_VAL", CancelRecallKeyFitted).Click(25, EngineDisplayControlCancelRecallClick);
}

void AddEngine(VcPanel& panel, Side engine) {
    // The engine's number goes between the two parts, as in VC_Engine_1_Start_SW_VAL.
    const auto name = [engine](const char* stem, const char* rest) {
        return Format("VC_%s_%d_%s_VAL", stem, Number(engine), rest);
    };
    panel.Show(name("Engine", "Start_SW"), &g_EngineStartSwitch[engine], Push::OnEvenPhases,
               std::bind_front(TurnStartSwitch, engine));
    panel.Steps(15 + 2 * Index(engine), {EngineStartSwitchStep, engine});
    panel.Show(name("EEC", "SW"), &g_EecSwitch[engine]).Click(19 + Index(engine), {EecSwitchClick, engine});
    panel.Show(name("Engine", "Start_Lever"), &g_StartLever[engine])
        .Click(21 + Index(engine), {EngineControlsStartLeverToggle, engine});
    // The thrust lever is shown but has no click code.
    panel.Show(name("Throttle", "SW"), {ThrustLeverTarget, engine}, Push::Always,
               std::bind_front(MoveThrustLever, engine));
}

} // namespace

VcPanel VcEngineApu() {
    VcPanel panel("VC_Engine_APU_trigger_VAL");
    AddDisplayControl(panel);
    for (Side engine : kSides) AddEngine(panel, engine);
    panel.Show("VC_Ignition_Select_SW_VAL", &g_IgnitionSelector).Steps(13, IgnitionSelectorStep);
    panel.Show("VC_APU_SW_VAL", &g_ApuSwitch).ReversedSteps(23, ApuSwitchStep);
    // The needle moves one unit for every ten of g_ApuEgt, so 650 shows as 65.
    panel.Show(
        "VC_APU_EGT_neddle_VAL", [] { return g_ApuEgt / 10; }, Push::AtOnce);
    return panel;
}
