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

PerSide<WarningInput> engineFire;
WarningInput apuFire;
EnumArray<CargoHold, WarningInput> cargoFire;
WarningInput fireTest;
WarningInput cargoFireTest;
WarningInput wheelWellFire;

} // namespace

// Only an engine's fire, which comes with its overheat, lights MASTER CAUTION as well.
void WatchFireWarnings() {
    const bool powered = !g_FireDetUnpowered;
    for (Side engine : kSides)
        engineFire[engine].Watch(kBell, powered && g_EngineFireDetected[engine] && DetectsFire(engine));

    const bool apuBurns = g_ApuFireDetected || Sim(Token::ApuFire).IsSet();
    apuFire.WatchWithoutMasterCaution(kBell, powered && apuBurns && !g_ApuDetUnpowered);
    for (CargoHold hold : kValuesOf<CargoHold>) {
        cargoFire[hold].WatchWithoutMasterCaution(kBell, powered && g_CargoFireDetected[hold] && DetectsFire(hold));
    }

    const bool anyDetector = DetectsFire(Side::Left) || DetectsFire(Side::Right) || !g_ApuDetUnpowered;
    fireTest.Watch(kBell, powered && FireTestRunning(FireTestKind::OvhtFire) && anyDetector);
    const bool anyCargoDetector = DetectsFire(CargoHold::Forward) || DetectsFire(CargoHold::Aft);
    cargoFireTest.WatchWithoutMasterCaution(kBell, powered && !g_CargoTestTimer.Idle() && anyCargoDetector);
    wheelWellFire.WatchWithoutMasterCaution(kBell, g_LampWheelWell);
}
