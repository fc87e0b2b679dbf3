#pragma once

#include "state/systems/warning_requests.h"

// An alert comes on with the first request of its kind and goes off with the last release. Each condition requests
// when it begins and releases when it ends. Without electrical power a request is counted, but shows nothing.
void RequestWarningSound(WarningKind kind);
void ReleaseWarningSound(WarningKind kind);

// A new GPWS voice waits for any other to end; a height callout waits only for the urgent ones.
bool GpwsVoicePlaying();
bool UrgentGpwsVoicePlaying();
