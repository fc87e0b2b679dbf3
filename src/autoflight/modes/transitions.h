#pragma once

#include "common/side.h"
#include "state/autoflight/pitch.h"

// The pieces of a mode change that the buttons, the sequencer and the monitors share.

// Nearer than this to the selected altitude, ALT HOLD holds that one.
inline constexpr double kAltitudeHoldBandFt = 250;
inline constexpr double kLevelPathDeg = 0.1;
inline constexpr double kWingsLevelDeg = 6;
inline constexpr double kLowestLnavHeightFt = 50;

// A channel is engaged or a flight director is in view.
bool GuidanceInUse();
bool OnLocalizerAndGlideslope();
bool HoldingSelectedAltitude();

// VNAV cannot begin from a hold at the selected altitude that the aircraft has yet to reach.
bool AltitudeHoldBlocksVnav();

// Starts ALT HOLD in the state that suits the flight path, and gives it. None: it was holding already and goes on.
AltAcqState BeginAltitudeHold(double levelPathDeg = kLevelPathDeg);

void BeginLevelChange(int toAltitudeFt);
void RequestLevelChange();

void ClearRollAndPitchModes();

// LVL CHG and VNAV thrust make no sense without their pitch modes. True if one of them had to give way to SPEED.
bool RevertThrustToSpeed();

// Of two autopilots in command, leaves this one.
void KeepOneCmd(Side kept);

// CWS R rolls level from a small bank, except where that would spoil an approach.
double BankToHoldDeg(bool onApproach);

// Gives the elevator servo its wider steps for a moment.
void QuickenServo();
