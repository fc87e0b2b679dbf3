#include "panels/gear.h"

#include <algorithm>

#include "outputs/key_events.h"
#include "panels/switch_kinds.h"
#include "state/panels/control_stand.h"
#include "state/panels/gear.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/warning_computers.h"
#include "state/systems/gear.h"
#include "state/vc/exterior.h"
#include "systems/gear.h"

void GearLeverUp() {
    if (OnGround()) return;
    if (GearHandleDown() && g_GearHydraulicPower) SendKeyEvent(KeyEvent::GearSet, 0);
    RaiseGearLever();
}

void GearLeverOff() {
    if (std::ranges::all_of(g_GearPosition, [](double position) { return position == 0; }))
        g_GearLever = GearLever::Off;
}

void GearLeverDown() {
    if (Sim(Token::GearHandle).value < kAxisFullScale && g_GearHydraulicPower) SendKeyEvent(KeyEvent::GearSet, 1);
    g_GearLever = GearLever::Down;
}

// The selector moves when the event comes back from the simulator.
void AutobrakeSelectorStep(Step step) {
    SendKeyEvent(StepEvents{KeyEvent::AutobrakeDown, KeyEvent::AutobrakeUp}[step], 1);
}

void GearWarningCutoutClick() {
    constexpr double kNoCutoutBelowFt = 200;
    PressButton(g_GearWarningCutoutKey);
    if (!g_AuralWarningFail && g_FlapLever <= FlapDetent::Flaps10 && RadioHeightFt() > kNoCutoutBelowFt)
        StopSound(Sound::GearHorn);
}
