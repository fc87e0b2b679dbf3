#pragma once

#include "state/autoflight/channels.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/mcp_display.h"
#include "state/autoflight/modes.h"
#include "state/panels/electrical.h"
#include "state/panels/hydraulics.h"
#include "state/systems/apu.h"
#include "state/systems/electrical.h"
#include "tests/support/healthy_aircraft.h"

// A healthy aircraft on its own generators and pumps, which stays where it is put whatever the autopilot commands.
class AutoflightAtRest : public HealthyAircraft {
protected:
    void LineUp() {
        Park();
        PowerUp();
    }

    void Cruise(double altitudeFt = 8000, double airspeedKt = 250) {
        FlyAt(altitudeFt, airspeedKt);
        PowerUp();
        SimKey(KeyEvent::ApAirspeedSet, static_cast<int>(airspeedKt));
        RunTicks(1);
    }

    // Waits until a mode that needs another tick has engaged and is shown, and a knob has come to rest.
    void Press(CommandId command) {
        Send(command);
        RunTicks(4);
    }

    void FlightDirectorsOn() {
        Press(CommandId::CaptFlightDirectorOn);
        Press(CommandId::FoFlightDirectorOn);
    }

private:
    void PowerUp() {
        g_ApuState = ApuState::Stopped;
        g_GenSource.Fill(PowerSource::Connected);
        g_HydEnginePump = g_HydElecPump = {true, true};
        RunSeconds(10);
    }
};
