#pragma once

// The time since lift-off, and since touchdown.
void CountFlightTicks();

// Takes the FMC from take-off through climb and cruise to descent, and ends the flight after the landing.
void UpdateFlightPhase();

// At the top of descent, or earlier by the crew's choice.
void BeginDescentPhase();
