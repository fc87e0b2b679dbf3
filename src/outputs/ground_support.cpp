/*
 * Copies the state of ground services and consumables into the block shared with the companion
 * module.
 */
#include "state/systems/ground_support.h"

#include "outputs/companion.h"
#include "outputs/shared_words.h"
#include "state/external/shared_state_block.h"
#include "state/sim/airframe.h"
#include "state/systems/fire_protection.h"

void PublishConsumables() {
    if (!g_SharedStateBlock) return;
    GroundSupportStates& states = g_SharedStateBlock->groundSupport;
    // The sense is reversed here: the block holds true for serviced, our flag true for a refill
    // that is due.
    states.oxygenServiced = !g_OxygenNeedsRefill;
    states.apuBottleCharged = g_ApuFireBottle.full;
    for (Side bottle : kSides) {
        states.cargoBottleCharged[Index(bottle)] = g_CargoFireBottle[bottle].full;
        states.engineBottleCharged[Index(bottle)] = g_EngineFireBottle[bottle].full;
    }
    g_SharedStateBlock->parkingBrakeSet = SimParkingBrakeSet();
}

void PublishGroundSupport() {
    if (!g_SharedStateBlock) return;
    GroundSupportStates& states = g_SharedStateBlock->groundSupport;
    states.groundPower = g_GroundPowerAvailable;
    states.groundAir = g_GroundAirAvailable;
    for (Side engine : kSides) states.idgConnected[Index(engine)] = g_IdgConnected[engine];
    PublishConsumables();
    // Has to stay last: the release store makes the values above visible to a reader that sees the
    // mailbox word first.
    WriteSharedWord(g_SharedStateBlock->groundSupportMailbox, Mailbox::ModuleWrote);
}
