#pragma once

// Works out the deviations from the FMC's own final approach. True when such an approach can be flown now.
bool UpdateIanApproachDeviations();
