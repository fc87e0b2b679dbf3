#pragma once

#include "common/enum_array.h"
#include "common/side.h"
#include "state/sim/tokens.h"

// How the aircraft flies and the air it flies in, as of the last refresh.

// The avionics use the rounded factor for most heights, and the exact one for a few.
inline constexpr double kRoundFeetPerMetre = 3.28;
inline constexpr double kFeetPerMetre = 3.28084;

inline bool OnGround() { return Sim(Token::OnGround).IsSet(); }
inline bool WasOnGround() { return Sim(Token::OnGround).previous != 0; }
inline bool JustLiftedOff() { return WasOnGround() && !OnGround(); }
inline bool JustTouchedDown() { return !WasOnGround() && OnGround(); }

// What the aircraft's own air/ground sensing reports: "air" while the sensing is lost.
inline bool g_SensedOnGround = false;

inline double AltitudeM() { return Sim(Token::Altitude).value; }
inline double AltitudeFt() { return AltitudeM() * kRoundFeetPerMetre; }
inline double BaroAltitudeFt() { return Sim(Token::BaroAltitude).value; }
inline double PreviousBaroAltitudeFt() { return Sim(Token::BaroAltitude).previous; }
inline double GroundElevationM() { return Sim(Token::GroundElevation).value / 256; }
inline double GroundElevationFt() { return GroundElevationM() * kRoundFeetPerMetre; }

// Both radio altimeters read the same, and 0 ft with the wheels on the runway.
inline constexpr double kRadioAntennaHeightFt = 12;
constexpr double RadioHeightFtFromM(double metres) { return metres * kRoundFeetPerMetre - kRadioAntennaHeightFt; }
inline double RadioHeightM() { return Sim(Token::RadioHeight).value; }
inline double RadioHeightFt() { return RadioHeightFtFromM(RadioHeightM()); }
inline double PreviousRadioHeightFt() { return RadioHeightFtFromM(Sim(Token::RadioHeight).previous); }

inline constexpr double kMachTokenScale = 20480;
inline double AirspeedKt() { return Sim(Token::Airspeed).value; }
inline double PreviousAirspeedKt() { return Sim(Token::Airspeed).previous; }
inline double Mach() { return Sim(Token::Mach).value / kMachTokenScale; }
inline double PreviousMach() { return Sim(Token::Mach).previous / kMachTokenScale; }
inline double GroundSpeedMps() { return Sim(Token::GroundSpeed).value; }
constexpr double KnotsFromMps(double mps) { return mps * 3600 / 1000 / 1.852; }
inline double GroundSpeedKt() { return KnotsFromMps(GroundSpeedMps()); }
inline double PreviousGroundSpeedKt() { return KnotsFromMps(Sim(Token::GroundSpeed).previous); }
inline double VerticalSpeedFps() { return Sim(Token::VerticalSpeed).value; }
inline double VerticalSpeedFpm() { return VerticalSpeedFps() * 60; }

// The acceleration that the airspeed indicator will show: without the effects of climbing and of turning in a wind.
inline double g_SpeedTrend = 0; // ft/s^2
inline double LateralAccelerationFps2() { return Sim(Token::LateralAcceleration).value; }
inline double LoadFactorG() { return Sim(Token::LoadFactor).value / 624; }

// Attitude in the simulator's senses: nose down and left wing down are positive.
constexpr double SignedBank(double bankDeg) { return bankDeg > 180 ? bankDeg - 360 : bankDeg; }
inline double PitchDownDeg() { return Sim(Token::Pitch).value; }
inline double IndicatorPitchDownDeg() { return Sim(Token::IndicatorPitch).value; }
inline double BankLeftDeg() { return SignedBank(Sim(Token::Bank).value); }
inline double IndicatorBankLeftDeg() { return SignedBank(Sim(Token::IndicatorBank).value); }
inline double AngleOfAttackRad() { return Sim(Token::AngleOfAttack).value; }
inline double StallMarginDeg() { return Sim(Token::StallMargin).value * 12 / 32767; }

inline double MagneticHeadingDeg() { return Sim(Token::MagneticHeading).value; }
inline double TrueHeadingDeg() { return Sim(Token::TrueHeading).value; }
inline double MagneticVariationDeg() { return Sim(Token::MagneticVariation).value; } // magnetic = true - variation
inline double TurnRateDegPerSecond() { return Sim(Token::TurnRate).value * 360 / 65536; }

inline double SimLatitudeDeg() { return Sim(Token::Latitude).value / 40007000 * 360; }
inline double SimLongitudeDeg() { return Sim(Token::Longitude).value * 0x1p-48 * 360; }

inline double OutsideAirTemperatureC() { return Sim(Token::OutsideAirTemperature).value; }
inline double TotalAirTemperatureC() { return Sim(Token::TotalAirTemperature).value * 256; }
inline double AmbientPressure16thHpa() { return Sim(Token::AmbientPressure).value; }
inline double WindSpeedKt() { return Sim(Token::WindSpeed).value; }
inline double WindDirectionTrueDeg() { return Sim(Token::WindDirection).value; }

// The simulator's altimeters, by its index.
enum class Altimeter { Default = 0, Captain = 1, FirstOfficer = 2, Standby = 3 };
inline constexpr PerSide<Altimeter> kAltimeterOf{Altimeter::Captain, Altimeter::FirstOfficer};

inline EnumArray<Altimeter, TokenVar> g_IndicatedAltitude{}; // ft; the standby altimeter's includes its error
inline EnumArray<Altimeter, double> g_BaroSettingHpa{};
inline EnumArray<Altimeter, double> g_BaroSettingInHg{};
inline double g_StandbyAltimeterError = 0; // percent; drawn once at start-up

inline double IndicatedAltitudeFt(Altimeter altimeter) { return g_IndicatedAltitude[altimeter].value; }
inline double IndicatedAltitudeFt(Side side) { return IndicatedAltitudeFt(kAltimeterOf[side]); }
