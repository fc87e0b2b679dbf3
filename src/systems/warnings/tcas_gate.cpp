/*
 * Clears the traffic when it cannot be tracked and sets the TCAS inhibits near the ground.
 */
#include "systems/tcas_gate.h"

#include "state/core/nd_data.h"
#include "state/sim/flight.h"
#include "state/sim/link.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/warning_computers.h"
#include "systems/tcas.h"

namespace {

constexpr double kRaInhibitHeightFt = 1000;
constexpr double kTaInhibitHeightFt = 500;

} // namespace

void ClearTrafficWithoutTcas() {
    if (!g_SimConnectOpen || !AircraftPowered() || !TcasCanTrack()) ClearTraffic();
}

void UpdateTcasInhibits() {
    // One valid radio altimeter is enough; with none, neither inhibit is set. At 800 ft only the
    // RA inhibit is on, at 400 ft both are.
    const bool heightKnown = !All(g_RadioAltimeterInvalid);
    g_TcasRaInhibit = heightKnown && RadioHeightFt() < kRaInhibitHeightFt;
    g_TcasTaInhibit = heightKnown && RadioHeightFt() < kTaInhibitHeightFt;
}
