#pragma once

// The springs, lights and altitude windows of the air conditioning and bleed air panel.
void UpdateAirPanel();
