#pragma once

// Fills the tanks that the CDU has asked for, while the aircraft is on the ground.
void UpdateRefuelling();
