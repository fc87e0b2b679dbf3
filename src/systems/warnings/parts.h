#pragma once

// The steps of UpdateSpeedLimitsAndCautions().

#include "state/systems/warning_requests.h"

// One condition of a warning: it makes a request when it begins and releases it when it ends.
class WarningInput {
public:
    void Watch(WarningKind kind, bool holds);
    // The same, but the request does not light MASTER CAUTION.
    void WatchWithoutMasterCaution(WarningKind kind, bool holds);

private:
    bool m_requested = false;
};

void UpdateSpeedLimits();
void CallOutAirspeedLow();

void RunFuelCautionDelays();
void WatchCautionInputs();

void WatchFireWarnings();
void WatchConfigurationWarnings();
