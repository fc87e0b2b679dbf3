#pragma once

#include <array>

#include "common/side.h"
#include "state/sim/tokens.h"

// The simulator's airframe, as of the last refresh: controls, gear, doors, weight.

inline constexpr int kFullTravel = 16384; // of flaps, spoilers and gear, and of their handles
inline constexpr int kFlapDetentTravel = 2048;

// Of the flaps themselves, which unlike their handle go by degrees.
inline constexpr int kFlaps1Travel = 409;
inline constexpr int kFlaps2Travel = 819;
inline constexpr int kFlaps5Travel = 2048;
inline constexpr int kFlaps10Travel = 4096;
inline constexpr int kFlaps15Travel = 6144;
inline constexpr int kFlaps25Travel = 10240;
inline constexpr int kFlaps30Travel = 12288;

inline double FlapHandleTravel() { return Sim(Token::FlapHandle).value; }
inline double FlapTravel(Side side = Side::Left) { return Sim(kFlapToken[side]).value; } // full travel is 40 degrees
inline double SpoilerHandleTravel() { return Sim(Token::SpoilerHandle).value; }
inline bool GearHandleDown() { return Sim(Token::GearHandle).IsSet(); }
inline double NoseGearTravel() { return Sim(Token::NoseGear).value; }
inline double MainGearTravel(Side side) { return Sim(kGearToken[side]).value; }
inline bool SimParkingBrakeSet() { return Sim(Token::ParkingBrake).IsSet(); }

inline constexpr double kFullRudderDeg = 26;

inline double ElevatorRad() { return Sim(Token::Elevator).value; }             // nose up positive
inline double StabiliserTrimRad() { return Sim(Token::StabiliserTrim).value; } // nose up positive
inline double AileronRad() { return Sim(Token::Aileron).value; }               // roll right positive
inline double RudderRad() { return Sim(Token::Rudder).value; }                 // yaw right positive

inline double CentreOfGravityFraction() { return Sim(Token::CentreOfGravity).value; } // of the mean chord
inline double g_SimTotalWeight = 0;                                                   // kg

inline std::array<double, 3> g_SimExitOpen{};           // percent
inline std::array<double, 3> g_GearAnimationPosition{}; // keyframes 0 to 100: nose, left, right
inline double g_NoseWheelSteerAngle = 0;                // degrees

enum class PushbackState { Straight = 0, TurningLeft = 1, TurningRight = 2, None = 3, Unavailable = 4 };
inline PushbackState g_PushbackState = PushbackState::Straight;
