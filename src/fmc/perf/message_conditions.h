#pragma once

// Posts each scratchpad message whose condition has begun to hold, and takes back those that no longer do.
void UpdateFmcMessageConditions();
