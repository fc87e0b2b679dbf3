#pragma once

#include "state/core/aircraft_position.h"
#include "state/perf/perf_init.h"
#include "state/perf/prediction_run.h"
#include "state/systems/irs.h"

// What PERF INIT holds when a test enters it straight into the FMC, without the CDU's pages.
struct PerfInitEntries {
    double fuelKg;
    double zeroFuelWeightKg;
    int cruiseFt = 35000;
};

// For a cockpit fixture whose tests want the FMC's predictions.
template <typename Fixture>
class WithPredictions : public Fixture {
protected:
    // With the IRSs in NAV where the aircraft is, 2000 kg of reserves and cost index 40.
    void EnterPerfData(const PerfInitEntries& entries) {
        g_IrsState = {IrsState::Nav, IrsState::Nav};
        g_IrsPosition = {g_AircraftPosition, g_AircraftPosition};
        g_FuelFromSensors.active = false;
        g_FmcFuel.active = entries.fuelKg;
        g_ZeroFuelWeight.active = entries.zeroFuelWeightKg;
        g_Reserves.active = 2000;
        g_CostIndex.active = 40;
        g_CruiseAltitude.active = entries.cruiseFt;
        this->RunTicks(2);
    }

    // A change is followed by two runs.
    void Predict() {
        RequestNewPredictions();
        for (int run = 0; run < 2; ++run) {
            this->RunTicks(1);
            this->RunUntil([] { return !g_PredictionRunActive; });
        }
    }
};
