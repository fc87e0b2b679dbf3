/*
 * Requests the fire bell for engine, APU, cargo and wheel well fires and for the two fire tests.
 * Each source has an input that remembers whether it is requesting, so one that ends releases its
 * own request and leaves the others standing. That is why inactive sources are passed in on every
 * call too.
 */
#include "common/side.h"
#include "state/panels/fire.h"
#include "state/sim/tokens.h"
#include "state/systems/equipment/fire.h"
#include "state/systems/fire_protection.h"
#include "state/systems/warning_requests.h"
#include "systems/fire/detection.h"
#include "systems/warnings/parts.h"

namespace {

constexpr WarningKind kBell = WarningKind::FireBell;

PerSide<WarningInput> g_EngineFireInput;
WarningInput g_ApuFireInput;
EnumArray<CargoHold, WarningInput> g_CargoFireInput;
WarningInput g_FireTestInput;
WarningInput g_CargoFireTestInput;
WarningInput g_WheelWellFireInput;

} // namespace

// Only an engine's fire, which comes with its overheat, lights MASTER CAUTION as well.
void WatchFireWarnings() {
    const bool powered = !g_FireDetUnpowered;
    for (Side engine : kSides)
        g_EngineFireInput[engine].Watch(kBell, powered && g_EngineFireDetected[engine] && DetectsFire(engine));

    const bool apuBurns = g_ApuFireDetected || Sim(Token::ApuFire).IsSet();
    g_ApuFireInput.WatchWithoutMasterCaution(kBell, powered && apuBurns && !g_ApuDetUnpowered);
    for (CargoHold hold : kValuesOf<CargoHold>) {
        g_CargoFireInput[hold].WatchWithoutMasterCaution(kBell,
                                                         powered && g_CargoFireDetected[hold] && DetectsFire(hold));
    }

    // A test rings the bell only if at least one detector of its group works; either engine or the
    // APU will do here.
    const bool anyDetector = DetectsFire(Side::Left) || DetectsFire(Side::Right) || !g_ApuDetUnpowered;
    g_FireTestInput.Watch(kBell, powered && FireTestRunning(FireTestKind::OvhtFire) && anyDetector);
    const bool anyCargoDetector = DetectsFire(CargoHold::Forward) || DetectsFire(CargoHold::Aft);
    g_CargoFireTestInput.WatchWithoutMasterCaution(kBell, powered && !g_CargoTestTimer.Idle() && anyCargoDetector);
    // The wheel well follows its lamp alone, without the power condition used above.
    g_WheelWellFireInput.WatchWithoutMasterCaution(kBell, g_LampWheelWell);
}
