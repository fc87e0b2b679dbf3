#pragma once

// The small pieces of cockpit logic between the systems' routines, in the order of the tick.
void SetFirstTickValues();
void UpdateEngineStartProgress();
void UpdateInitialCabinAltitude();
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
