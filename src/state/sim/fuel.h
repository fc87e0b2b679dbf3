#pragma once

#include "common/enum_array.h"
#include "common/side.h"
#include "state/sim/tokens.h"

// The fuel in the simulator's tanks.

enum class Tank { Left, Right, Centre, ForwardAux, AftAux };
inline constexpr PerSide<Tank> kMainTankOf{Tank::Left, Tank::Right};

inline constexpr EnumArray<Tank, Token> kTankQuantityToken{Token::LeftTankGallons, Token::RightTankGallons,
                                                           Token::CentreTankGallons, Token::ForwardAuxTankGallons,
                                                           Token::AftAuxTankGallons};

// The positions of an engine's fuel selector.
inline constexpr int kSelectLeftTank = 2;
inline constexpr int kSelectRightTank = 3;
inline constexpr int kSelectCentreTank = 6;

inline constexpr double kKgPerLb = 0.453597; // as the avionics have it throughout

inline double FuelWeightLbPerGallon() { return Sim(Token::FuelWeightPerGallon).value; }
inline double TankGallons(Tank tank) { return Sim(kTankQuantityToken[tank]).value; }
inline double TankLb(Tank tank) { return TankGallons(tank) * FuelWeightLbPerGallon(); }
inline double TankKg(Tank tank) { return TankLb(tank) * kKgPerLb; }

// As the cockpit shows it: kg, or lb when the crew's unit is pounds.
inline EnumArray<Tank, double> g_TankQuantity{};

// Fraction of full. It arrives with every frame; the fuel system moves fuel by changing it and writing it back.
inline EnumArray<Tank, double> g_TankLevel{};

inline bool g_UnlimitedFuel = false;
