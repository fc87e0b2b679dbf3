#pragma once

#include "common/countdown.h"
#include "common/side.h"

// The failures that can be simulated. The number is the failure's record in the main shared block.
enum class Failure {
    ApuBleedValve = 0,
    Eng1BleedValve,
    Eng2BleedValve,
    Eng1BleedOverheat,
    Eng2BleedOverheat,
    Pack1Overheat,
    Pack2Overheat,
    Duct1Leak,
    Duct2Leak,
    DuctOverheat,
    EquipCooling,
    CabinPressure,
    Window1Overheat = 12,
    Window2Overheat,
    Window3Overheat,
    Window4Overheat,
    PitotLeftHeat,
    PitotRightHeat,
    AntiIceLeft,
    AntiIceRight,
    WingAntiIce,
    CmdA = 21,
    CmdB,
    FlightDirectorA,
    FlightDirectorB,
    Autothrottle,
    Vhf1 = 26,
    Vhf2,
    IdgLeft = 28,
    IdgRight,
    ApuGenerator1,
    ApuGenerator2,
    Tr1,
    Tr2,
    Tr3,
    BusTransfer,
    Engine1 = 36,
    Engine2,
    Reverser1,
    Reverser2,
    StartValve1,
    StartValve2,
    Eec1,
    Eec2,
    Apu,
    Engine1Fire = 45,
    Engine2Fire,
    ApuFire,
    FwdCargoFire,
    AftCargoFire,
    Flaps = 50,
    Spoilers,
    CaptEfis = 52,
    FoEfis,
    Deu1,
    Deu2,
    CaptPfd,
    CaptNd,
    FoPfd,
    FoNd,
    UpperDu,
    LowerDu,
    Airspeed,
    Altimeter,
    Attitude,
    VerticalSpeed,
    Hsi,
    Rdmi,
    Hud,
    Isfd,
    Transponder1 = 70,
    Transponder2,
    IrsLeft,
    IrsRight,
    Gps,
    Crossfeed = 75,
    CenterLeftPump,
    CenterRightPump,
    LeftFwdPump,
    LeftAftPump,
    RightFwdPump,
    RightAftPump,
    Engine1HydPump = 82,
    Engine2HydPump,
    Elec1HydPump,
    Elec2HydPump,
    Hyd1Leak,
    Hyd2Leak,
    BackupHydLeak,
    Elec1HydOverheat,
    Elec2HydOverheat,
    Gear = 91,
    Gpws,
    Callouts,
    WindshearAlert,
    Tcas,
    Engine1Generator = 96,
    Engine2Generator,
};

// The two engine generator failures come after the last record and are not exchanged.
inline constexpr int kSharedFailureCount = Index(Failure::Engine1Generator);

// Twin failures, for logic that is written once for both sides: IsFailed(kReverserFailure[side]).
inline constexpr PerSide<Failure> kBleedValveFailure{Failure::Eng1BleedValve, Failure::Eng2BleedValve};
inline constexpr PerSide<Failure> kBleedOverheatFailure{Failure::Eng1BleedOverheat, Failure::Eng2BleedOverheat};
inline constexpr PerSide<Failure> kPackOverheatFailure{Failure::Pack1Overheat, Failure::Pack2Overheat};
inline constexpr PerSide<Failure> kDuctLeakFailure{Failure::Duct1Leak, Failure::Duct2Leak};
inline constexpr PerSide<Failure> kPitotHeatFailure{Failure::PitotLeftHeat, Failure::PitotRightHeat};
inline constexpr PerSide<Failure> kAntiIceFailure{Failure::AntiIceLeft, Failure::AntiIceRight};
inline constexpr PerSide<Failure> kCmdFailure{Failure::CmdA, Failure::CmdB};
inline constexpr PerSide<Failure> kFlightDirectorFailure{Failure::FlightDirectorA, Failure::FlightDirectorB};
inline constexpr PerSide<Failure> kVhfFailure{Failure::Vhf1, Failure::Vhf2};
inline constexpr PerSide<Failure> kIdgFailure{Failure::IdgLeft, Failure::IdgRight};
inline constexpr PerSide<Failure> kApuGeneratorFailure{Failure::ApuGenerator1, Failure::ApuGenerator2};
inline constexpr PerSide<Failure> kEngineGeneratorFailure{Failure::Engine1Generator, Failure::Engine2Generator};
inline constexpr PerSide<Failure> kEngineFailure{Failure::Engine1, Failure::Engine2};
inline constexpr PerSide<Failure> kReverserFailure{Failure::Reverser1, Failure::Reverser2};
inline constexpr PerSide<Failure> kStartValveFailure{Failure::StartValve1, Failure::StartValve2};
inline constexpr PerSide<Failure> kEecFailure{Failure::Eec1, Failure::Eec2};
inline constexpr PerSide<Failure> kEngineFireFailure{Failure::Engine1Fire, Failure::Engine2Fire};
inline constexpr PerSide<Failure> kEfisFailure{Failure::CaptEfis, Failure::FoEfis};
inline constexpr PerSide<Failure> kDeuFailure{Failure::Deu1, Failure::Deu2};
inline constexpr PerSide<Failure> kTransponderFailure{Failure::Transponder1, Failure::Transponder2};
inline constexpr PerSide<Failure> kIrsFailure{Failure::IrsLeft, Failure::IrsRight};
inline constexpr PerSide<Failure> kEngineHydPumpFailure{Failure::Engine1HydPump, Failure::Engine2HydPump};
inline constexpr PerSide<Failure> kElecHydPumpFailure{Failure::Elec1HydPump, Failure::Elec2HydPump};
inline constexpr PerSide<Failure> kElecHydOverheatFailure{Failure::Elec1HydOverheat, Failure::Elec2HydOverheat};

// The systems of the CDU's failure menu, in menu order.
enum class FailureSystem {
    Irs,
    Elec,
    Ecs,
    Hyd,
    Fuel,
    AntiIce,
    Autopilot,
    EngAndApu,
    Fire,
    FltCont,
    Comm,
    Gpws,
    Instrument,
};

struct FailureState {
    bool active = false;
    Countdown arming;   // armed with N, the failure begins on the tick after N has been counted down
    Countdown coolDown; // of the failures that clear themselves once their cause is gone
    int variant = 0;    // drawn at the onset: the place of a duct leak, a cabin pressure mode, a failed gauge's unit
};

inline EnumArray<Failure, FailureState> g_Failures{};

// Where the handles stood when the flaps or the gear stuck, in the simulator's units of 0 to 16384.
inline int g_FailFlapsPosition = 0;
inline int g_FailGearHandlePosition = 0; // also taken when the gear loses its power; 16383 after a free fall

inline bool IsFailed(Failure failure) { return g_Failures[failure].active; }

// 1 to 3 (1 or 2 for the cabin pressure) while a failure that has variants is active.
inline int FailureVariant(Failure failure) { return g_Failures[failure].variant; }
