#pragma once

#include "common/countdown.h"
#include "common/enum_array.h"
#include "common/side.h"
#include "state/panels/switches.h"

// The fire logic sets the fireLight and dischargeLight members on every tick; the panel actions move the rest.
// Shown() is the number that pictures, 3D variables and outside programs get.

enum class FireZone { Engine1, Engine2, Apu };
enum class CargoHold { Forward, Aft };

enum class FireHandlePosition { In, Pulled, TurnedLeft, TurnedRight };
enum class DetectorLoops { A, Both, B };
enum class FireTestPosition { FaultInop, Centre, OverheatFire };
enum class ExtinguisherTestPosition { Test1, Centre, Test2 };

constexpr FireZone EngineFireZone(Side engine) { return engine == Side::Left ? FireZone::Engine1 : FireZone::Engine2; }

struct FireHandle {
    FireHandlePosition position = FireHandlePosition::In;
    bool fireLight = false;

    bool Pulled() const { return position != FireHandlePosition::In; }
    int Shown() const { return 2 * Index(position) + (fireLight ? 1 : 0); }
};

struct CargoArmButton {
    bool armed = false;
    bool fireLight = false;

    int Shown() const { return (fireLight ? 1 : 0) + (armed ? 2 : 0); }
};

struct CargoDischargeSwitch {
    bool pushed = false;
    bool dischargeLight = false;
    bool guardOpen = false;
    Countdown guardTimer;

    int Shown() const { return (guardOpen ? 1 : 0) + (dischargeLight ? 2 : 0) + (pushed ? 4 : 0); }
};

inline EnumArray<FireZone, FireHandle> g_FireHandle{};
inline PerSide<DetectorLoops> g_OvhtDetSelector{DetectorLoops::Both, DetectorLoops::Both};
inline SpringSwitch<FireTestPosition::Centre> g_FireTestSwitch;
inline SpringSwitch<ExtinguisherTestPosition::Centre> g_ExtinguisherTestSwitch;

inline EnumArray<CargoHold, DetectorLoops> g_CargoDetSelect{DetectorLoops::Both, DetectorLoops::Both};
inline EnumArray<CargoHold, CargoArmButton> g_CargoArm{};
inline CargoDischargeSwitch g_CargoDischargeSwitch;
inline PushButton g_CargoFireTest;
