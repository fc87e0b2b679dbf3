#pragma once

// A pilot who moves the controls against the autopilot takes that axis over, in control wheel steering.
void UpdateControlWheelOverride();
