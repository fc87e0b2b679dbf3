#pragma once

// BELOW G/S: lit by the alert, by the GPWS self-test and by the lights test.
void UpdateGlideSlopeInhibitLight();

void CallOutV1();
