#pragma once

// The A/P, A/T and FMC lights, and the autothrottle's speed deviation alert.
void UpdateAutoflightWarningLights();
