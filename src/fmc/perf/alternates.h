#pragma once

// Predicts distance, time and fuel to the crew's alternates and to the nearest airports.
void ComputeAlternateDestinations();
