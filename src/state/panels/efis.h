#pragma once

#include "common/side.h"

// The two EFIS control panels. A knob always follows the hand; the selection beside it, which the displays use,
// follows the knob only while the panel works.

enum class EfisMode { App, Vor, Map, Plan };
enum class BearingSource { Vor, Off, Adf };
enum class MinsReference { Baro, Radio };
enum class BaroUnit { Hectopascals, Inches };

inline PerSide<EfisMode> g_EfisModeKnob{EfisMode::Map, EfisMode::Map};
inline PerSide<EfisMode> g_EfisMode{EfisMode::Map, EfisMode::Map};

// Index 0 selects 5 nm and each step doubles it; the ring of a centred or PLAN map stands for half of that.
inline constexpr int kMaxEfisRangeIndex = 7;

inline PerSide<int> g_EfisRangeKnob{};
inline PerSide<int> g_EfisRangeIndex{};

inline PerSide<bool> g_EfisCenter{};
inline PerSide<bool> g_EfisVsd{}; // reached only from the centred MAP
inline PerSide<bool> g_EfisTraffic{true, true};
inline PerSide<bool> g_EfisWeather{};
inline PerSide<bool> g_EfisStations{};
inline PerSide<bool> g_EfisWaypoints{};
inline PerSide<bool> g_EfisAirports{};
inline PerSide<bool> g_EfisData{};
inline PerSide<bool> g_EfisPosition{};
inline PerSide<bool> g_EfisTerrain{};
inline PerSide<bool> g_EfisFlightPathVector{};
inline PerSide<bool> g_EfisMeters{};

// Indexed [panel][pointer]; the left VOR/ADF switch selects pointer 1.
inline PerSide<PerSide<BearingSource>> g_EfisVorAdfSwitch{};
inline PerSide<PerSide<BearingSource>> g_EfisBearingPointer{};

inline constexpr int kNoRadioMinimums = -1;
inline constexpr int kNoBaroMinimums = -1000;
inline constexpr int kDefaultRadioMinimumsFt = 200;
inline constexpr int kDefaultBaroMinimumsFt = 500;
inline constexpr double kDefaultBaroPreselectInHg = 29.92;

// A knob that is turned quickly takes larger steps.
enum class MinsKnobRate { Slow, Medium, Fast };

inline PerSide<MinsReference> g_EfisMinsSelector{MinsReference::Radio, MinsReference::Radio};
inline PerSide<MinsReference> g_EfisMinsReference{MinsReference::Radio, MinsReference::Radio};
inline PerSide<int> g_EfisRadioMinimums{kDefaultRadioMinimumsFt, kDefaultRadioMinimumsFt};
inline PerSide<int> g_EfisBaroMinimums{kDefaultBaroMinimumsFt, kDefaultBaroMinimumsFt};
inline PerSide<bool> g_EfisMinsShown{};
inline PerSide<bool> g_EfisMinsBlanked{};              // by RST
inline PerSide<bool> g_EfisBaroMinsAlert{true, true};  // latched on descending through the minimums
inline PerSide<bool> g_EfisRadioMinsAlert{true, true}; // likewise
inline PerSide<int> g_EfisMinsKnobTurns{-1, -1};       // rises with each step and decays with each tick
inline PerSide<MinsKnobRate> g_EfisMinsKnobRate{};

inline PerSide<BaroUnit> g_EfisBaroSelector{BaroUnit::Inches, BaroUnit::Inches};
inline PerSide<BaroUnit> g_EfisBaroUnit{BaroUnit::Inches, BaroUnit::Inches};
inline PerSide<bool> g_EfisBaroStd{};
inline auto g_EfisBaroPreselect = PerSide<double>::Filled(kDefaultBaroPreselectInHg); // takes effect on leaving STD
inline PerSide<bool> g_EfisBaroPreselectSet{}; // the knob was turned since STD was selected
