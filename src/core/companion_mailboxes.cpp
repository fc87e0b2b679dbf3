/*
 * Exchanges state with a companion program through one shared block. A call first serves a pending
 * state file command, then withdraws ground equipment away from the stand, then takes at most one
 * mailbox; with none waiting it publishes the consumables and failures instead. The failure table
 * travels both ways, so publishing while its mailbox still waits would overwrite what the
 * companion wrote. g_SharedStateBlock must be set before the call, as it is used untested.
 */
#include "core/companion_mailboxes.h"

#include <algorithm>
#include <string>

#include "common/paths.h"
#include "external/keyboard.h"
#include "external/shared_blocks.h"
#include "outputs/companion.h"
#include "outputs/key_events.h"
#include "outputs/shared_words.h"
#include "persistence/state_files.h"
#include "platform/module_lock.h"
#include "state/autoflight/flight_phase.h"
#include "state/core/tick.h"
#include "state/perf/prediction_run.h"
#include "state/route/route_status.h"
#include "state/systems/fire_protection.h"
#include "state/systems/ground_support.h"
#include "state/vc/link.h"
#include "systems/engine_indication.h"
#include "systems/failures.h"
#include "systems/ground_service.h"

namespace {

// The table found at attach may still be the last flight's, so the mailbox adds its own fuel cut-off for a failed
// engine only after these first ticks; the equipment status cuts it off at the onset of any engine failure.
constexpr int kEngineFailureGraceTicks = 20;

void PerformStateFileCommand(StateFileCommand command, const std::string& name) {
    switch (command) {
        case StateFileCommand::LoadPanelState: LoadStateFile(std::nullopt, name, StateFileKind::PanelState); break;
        case StateFileCommand::SavePanelState: SaveStateFile(name, StateFileKind::PanelState); break;
        case StateFileCommand::LoadFlightPlan:
            LoadStateFile(std::nullopt, name, StateFileKind::FlightPlan);
            g_FlightPhase = FlightPhase::Takeoff;
            g_RouteActivated = false;
            break;
        case StateFileCommand::SaveFlightPlan: SaveStateFile(name, StateFileKind::FlightPlan); break;
        case StateFileCommand::None: break;
    }
}

void ServeStateFileCommand(SharedStateBlock& block) {
    const StateFileCommand command = ReadSharedWord(block.stateFileCommand);
    if (command == StateFileCommand::None) return;
    auto& field = block.stateFileName;
    // The search stops before the last byte, so a name without a null in the field loses its last
    // character and nothing beyond the field is read.
    const std::string name(field.begin(), std::find(field.begin(), field.end() - 1, '\0'));

    // The name becomes part of a path, so one that could leave the state folder is not served. Guarded by itself, so
    // that a command that throws is not left to stop every tick.
    if (IsPlainFileName(name)) RunGuarded([&] { PerformStateFileCommand(command, name); });
    // The name goes first and the command word last: None tells that the command is done, so a
    // name cleared after it could be that of the next command. A refused name is answered in the
    // same way.
    field.front() = '\0';
    WriteSharedWord(block.stateFileCommand, StateFileCommand::None);
}

void ReleaseGroundEquipment() {
    // Runs before the mailboxes, so ground power that the companion grants away from the stand
    // lasts until the next call, which withdraws it and publishes the change. With neither supply
    // available there is nothing to withdraw.
    if (ParkedOnStand() || !(g_GroundPowerAvailable || g_GroundAirAvailable)) return;
    g_GroundPowerAvailable = false;
    g_GroundAirAvailable = false;
    PublishGroundSupport();
}

void TakeKeyTable(const SharedStateBlock& block) { TakeKeyAssignments(block.keyTable); }

void TakeOptions(const SharedStateBlock&) { TakeCompanionOptions(); }

void TakeGroundSupport(const SharedStateBlock& block) {
    const GroundSupportStates& states = block.groundSupport;
    g_GroundPowerAvailable = states.groundPower;
    g_GroundAirAvailable = states.groundAir;
    RefillOxygen();
    g_OxygenNeedsRefill = !states.oxygenServiced;
    for (Side side : kSides) {
        g_IdgConnected[side] = states.idgConnected[Index(side)];
        g_CargoFireBottle[side].full = states.cargoBottleCharged[Index(side)];
        g_EngineFireBottle[side].full = states.engineBottleCharged[Index(side)];
        if (g_EngineFireBottle[side].full) RefillEngineBottle(side);
    }
    // This refill takes no side, so it waits until both bottles are reported charged, unlike the
    // engine bottles, which are refilled one by one.
    if (std::ranges::all_of(g_CargoFireBottle, &FireBottle::full)) RefillCargoBottles();
    g_ApuFireBottle.full = states.apuBottleCharged;
    if (g_ApuFireBottle.full) RefillApuBottle();
}

void TakeVirtualCockpitValues(const SharedStateBlock& block) {
    g_VcPushMode = block.vcPushMode;
    g_PredictionStepSetting = block.predictionStepSetting;
}

void StopFailedEngine(Side engine) {
    // The event toggles the valve, so it is sent just while the valve reads set; a closed one
    // would be opened again.
    if (Sim(kEngineFuelValveToken[engine]).IsSet()) SendKeyEvent(kFuelValveToggleEvent[engine]);
    if (!OnGround()) PopUpSecondaryEnginePage();
}

void BeginFailure(Failure failure) {
    ActivateFailure(failure);
    for (Side engine : kSides) {
        if (failure == kEngineFailure[engine] && g_TickCount > kEngineFailureGraceTicks) StopFailedEngine(engine);
    }
}

// A failure that the companion clears brings back the IRS and the standby display as the CDU's CLEAR does, but
// keeps the flap position it failed at.
void EndFailure(Failure failure) { RestoreEquipment(failure); }

void TakeFailures(const SharedStateBlock& block) {
    for (int number = 0; number < kSharedFailureCount; ++number) {
        const auto failure = static_cast<Failure>(number);
        const FailureRecord& record = block.failures[number];
        // The two calls run on a change, so a table taken twice starts nothing anew. The flag is
        // stored after both tests, which need the state from before.
        if (record.active == 1 && !IsFailed(failure)) BeginFailure(failure);
        if (record.active == 0 && IsFailed(failure)) EndFailure(failure);
        g_Failures[failure].active = record.active != 0;
        g_Failures[failure].arming.Start(record.countdown);
    }
}

void PublishFailures(SharedStateBlock& block) {
    for (int number = 0; number < kSharedFailureCount; ++number) {
        const FailureState& state = g_Failures[static_cast<Failure>(number)];
        block.failures[number].active = state.active;
        block.failures[number].countdown = state.arming.TicksLeft();
    }
}

// In the order of service.
constexpr struct {
    Mailbox SharedStateBlock::*word;
    void (*take)(const SharedStateBlock&);
} kMailboxes[] = {
    {&SharedStateBlock::keyTableMailbox, TakeKeyTable},
    {&SharedStateBlock::optionsMailbox, TakeOptions},
    {&SharedStateBlock::groundSupportMailbox, TakeGroundSupport},
    {&SharedStateBlock::virtualCockpitMailbox, TakeVirtualCockpitValues},
    {&SharedStateBlock::failuresMailbox, TakeFailures},
};

bool ServeOneMailbox(SharedStateBlock& block) {
    for (const auto& [word, take] : kMailboxes) {
        // The first waiting mailbox ends the search, so the order sets the priority: with five
        // waiting, five calls serve them and the sixth publishes again.
        if (ReadSharedWord(block.*word) != Mailbox::CompanionWrote) continue;
        take(block);
        // Written after the take, so that Taken does not stand over unread data; if the take
        // throws, the mailbox still waits and is tried again.
        WriteSharedWord(block.*word, Mailbox::Taken);
        return true;
    }
    return false;
}

} // namespace

void ServeCompanionMailboxes() {
    SharedStateBlock& block = *g_SharedStateBlock;
    ServeStateFileCommand(block);
    ReleaseGroundEquipment();
    if (ServeOneMailbox(block)) return;
    PublishConsumables();
    PublishFailures(block);
}
