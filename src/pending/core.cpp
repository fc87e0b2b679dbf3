/*
 * Defines steps of the cockpit logic with empty bodies: ambient sounds, first-tick values,
 * pointers, alerts, companion mailboxes, map data and panel lighting. Each returns at once, so
 * calling one counts no timer down, serves no mailbox and moves no needle. OnSimKeyEvent drops the
 * event and its value, and being void it cannot tell the caller so.
 */
#include "core/ambient_sounds.h"
#include "core/cockpit_logic.h"
#include "core/companion_mailboxes.h"
#include "core/engine_smoothing.h"
#include "core/nd_data.h"
#include "core/panel_lighting.h"
#include "core/sim_key_events.h"

void AmbientSoundTimer() {}
void PrimeAmbientRates() {}
void ForgetAmbientSounds() {}

void SetFirstTickValues() {}
void UpdateEngineStartProgress() {}
void SetInitialCabinAltitude() {}
void ClickForSimLightSwitches() {}
void MoveStabTrimPointer() {}
void MoveYawDamperNeedle() {}
void RunApuSwitchSpring() {}
void UpdateDisplayAlerts() {}
void UpdateYokeSwitches() {}
void UpdateGlideSlopeInhibitLight() {}
void RunGearWarningCutout() {}
void RunHeadingReferenceBox() {}
void UpdateBearingWander() {}
void RunModeFreqDisagreeDelays() {}
void CallOutV1() {}
void RunServoFastRate() {}
void ClearTrafficWithoutTcas() {}
void UpdateTcasInhibits() {}
void SynchroniseSimLights() {}
void SynchroniseSimCabinSigns() {}
void RunLightsTestBlink() {}
void UpdateVoiceRecorderMeter() {}

void ServeCompanionMailboxes() {}

void SmoothEngineIndications() {}

void UpdateMapReferences() {}
void UpdateNearbyLists() {}
void UpdateRunwayData() {}

void UpdatePanelLighting() {}

void OnSimKeyEvent(KeyEvent, int) {}
