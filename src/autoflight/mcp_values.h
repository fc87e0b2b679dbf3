#pragma once

// The selected values of the mode control panel. Each setter tells the simulator too, which stores them.

inline constexpr int kMinMcpIasKt = 100;
inline constexpr int kMaxMcpIasKt = 340;

// Mach numbers are in thousandths.
inline constexpr int kMcpMachScale = 1000;
inline constexpr int kMinMcpMach = 600;
inline constexpr int kMaxMcpMach = 820;

inline constexpr int kMinMcpVerticalSpeedFpm = -7900;
inline constexpr int kMaxMcpVerticalSpeedFpm = 6000;

inline constexpr double kTakeoffClimbAboveV2Kt = 20;

// In the unit that the window has.
void SetMcpSpeed(int speed);

// These two change the window's unit as well, and keep to its range.
void SelectMcpIas(double casKt);
void SelectMcpMach(double mach);

// The same for a mode that keeps the window at its own target: these send only a change.
void FollowIasOnMcp(double casKt);
void FollowMachOnMcp(double mach);

double McpSpeedOrMach();

// A selected Mach as every readout of it shows it, in hundredths: from a thousandths digit of 5 the hundredths go up,
// so .705 reads .71.
int McpMachHundredths();

// The selected speed as an airspeed, whichever unit it has.
double McpSpeedKt();

void SetMcpHeading(int headingDeg);
void SyncMcpHeading(); // to the present one

// HDG SEL takes the short way round to the selected heading.
void TurnTowardsMcpHeading();

void SetMcpVerticalSpeed(int fpm);
void SyncMcpVerticalSpeed(); // to the present one, in the steps of the wheel
