#pragma once

// A variant has one of these two: the business jets the tuning panels, the airliners the control heads.
void UpdateRadioTuningPanels();
void UpdateVhfControlHeads();

void UpdateNavReceivers();
void UpdateAdfReceivers();
