/*
 * Decides each tick whether the start valve and oil pressure alerts show, and whether a new one
 * may flash. One flag, g_AirborneSeen, chooses between the take-off and the landing rules for
 * holding the flashing back; each rule hands over to the other by changing it. The inhibit is
 * settled before the alerts are updated, since they take it as an argument.
 */
#include "systems/engines/engine_alerts.h"

#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/sim/link.h"
#include "state/systems/engine_indication.h"
#include "state/systems/engine_start.h"

namespace {

constexpr int kFlashTicks = Seconds(10);
constexpr int kInhibitTicks = Seconds(30);
constexpr double kTakeoffInhibitFromKt = 80;
constexpr double kRejectedTakeoffBelowKt = 60;
constexpr double kLandingInhibitBelowFt = 200;
constexpr double kInhibitEndsAboveFt = 400;

// It flashes at first, and then stays on.
struct Alert {
    bool active = false;
    Countdown flashTimer;

    void Update(bool condition, bool mayFlash) {
        if (!SimPausedOrSlewing()) flashTimer.Tick();
        // Only the change from false to true starts the flashing, so an alert that arises during
        // the inhibit stays steady after it ends.
        if (condition && !active) flashTimer.Start(kFlashTicks);
        if (!condition || !mayFlash) flashTimer.Stop();
        active = condition;
    }

    bool Shown() const {
        // As the ticks run down, each second is dark in its first half and lit in its second.
        return active && (flashTimer.Idle() || flashTimer.TicksLeft() % kTicksPerSecond < kTicksPerSecond / 2);
    }
};

PerSide<Alert> g_StartValveAlerts;
PerSide<Alert> g_OilPressureAlerts;

bool g_AirborneSeen = false;
bool g_FlashingInhibited = false; // during take-off and landing
Countdown g_InhibitTimer;

void UpdateTakeoffInhibit() {
    if (g_FlashingInhibited) {
        // Time, height or a rejected take-off ends it, whichever comes first.
        g_FlashingInhibited = g_InhibitTimer.Running() && RadioHeightFt() <= kInhibitEndsAboveFt &&
                              AirspeedKt() >= kRejectedTakeoffBelowKt;
    } else if (!OnGround()) {
        g_AirborneSeen = true;
    } else if (AirspeedKt() > kTakeoffInhibitFromKt) {
        g_FlashingInhibited = true;
        g_InhibitTimer.Start(kInhibitTicks);
    }
}

void UpdateLandingInhibit() {
    if (!g_FlashingInhibited) {
        g_FlashingInhibited = !OnGround() && RadioHeightFt() < kLandingInhibitBelowFt;
    } else if (OnGround() && !g_InhibitTimer.Running()) {
        g_AirborneSeen = false;
        g_FlashingInhibited = false;
    } else {
        // Restarted on each tick in the air, so the 30 seconds run from touchdown. Climbing above
        // 400 ft ends the inhibit at once.
        if (!OnGround()) g_InhibitTimer.Start(kInhibitTicks);
        g_FlashingInhibited = RadioHeightFt() <= kInhibitEndsAboveFt;
    }
}

} // namespace

// Also clears the flag if the aircraft turns out to be on the ground.
void NoteAirborneAtLoad() { g_AirborneSeen = !OnGround(); }

void UpdateEngineAlerts() {
    g_InhibitTimer.Tick();
    if (g_AirborneSeen) {
        UpdateLandingInhibit();
    } else {
        UpdateTakeoffInhibit();
    }

    for (Side engine : kSides) {
        const bool valveOpen = g_StartValveOpen[engine];
        g_StartValveAlerts[engine].Update(valveOpen && !g_StartValveCommand[engine], !g_FlashingInhibited);
        g_OilPressureAlerts[engine].Update(OilPressurePsi(engine) <= kOilPressureRedPsi, !g_FlashingInhibited);

        // A valve that is open for a start shows steadily; the flashing is for one that is open
        // without a command.
        const bool starting = valveOpen && (StarterEngaged(engine) || g_LightOffTimer[engine].Running());
        g_StartValveOpenAlert[engine] = starting || g_StartValveAlerts[engine].Shown();
        g_LowOilPressureAlert[engine] = g_OilPressureAlerts[engine].Shown();
    }
}
