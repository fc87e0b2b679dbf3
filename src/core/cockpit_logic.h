#pragma once

// The small pieces of cockpit logic between the systems' routines, in the order of the tick. It calls the two
// that begin with Set only once, and UpdateEngineStartProgress only while the simulation runs.
void SetFirstTickValues();
void UpdateEngineStartProgress();
void SetInitialCabinAltitude();
void ClickForSimLightSwitches();
void MoveStabTrimPointer();
void MoveYawDamperNeedle();
void RunApuSwitchSpring();
void UpdateDisplayAlerts();
void UpdateYokeSwitches();
void UpdateGlideSlopeInhibitLight();
void RunGearWarningCutout();
void RunHeadingReferenceBox();
void UpdateBearingWander();
void RunModeFreqDisagreeDelays();
void CallOutV1();
void RunServoFastRate();
void ClearTrafficWithoutTcas();
void UpdateTcasInhibits();
void SynchroniseSimLights();
void SynchroniseSimCabinSigns();
void RunLightsTestBlink();
void UpdateVoiceRecorderMeter();
