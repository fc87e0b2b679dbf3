/*
 * Runs the aircraft's systems in the simulated cockpit and checks their lights, gauges and
 * outputs. A test usually starts cold and dark or ready to taxi, sets switch states, failures or
 * held simulator values, lets ticks pass and reads the resulting state. Where a tick would
 * overwrite the scene, the test calls one system's update function directly. Many checks bracket a
 * threshold from both sides, so the chosen numbers matter as much as the order of the steps.
 */
#include "airframe/engine_model.h"
#include "common/numeric.h"
#include "host/aircraft/engines.h"
#include "nav/geodesy.h"
#include "state/core/aircraft_position.h"
#include "state/pages/nav_options.h"
#include "state/panels/cabin.h"
#include "state/panels/control_stand.h"
#include "state/panels/electrical.h"
#include "state/panels/fuel.h"
#include "state/panels/hydraulics.h"
#include "state/panels/irs.h"
#include "state/panels/lights.h"
#include "state/panels/pressurisation.h"
#include "state/panels/warnings.h"
#include "state/perf/thrust.h"
#include "state/persistence/options.h"
#include "state/sim/engines.h"
#include "state/systems/air_conditioning.h"
#include "state/systems/anti_ice.h"
#include "state/systems/apu.h"
#include "state/systems/autobrake.h"
#include "state/systems/aux_fuel.h"
#include "state/systems/bleed_air.h"
#include "state/systems/electrical.h"
#include "state/systems/engine_control.h"
#include "state/systems/engine_indication.h"
#include "state/systems/engine_start.h"
#include "state/systems/equipment/air.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/flight_controls.h"
#include "state/systems/fuel.h"
#include "state/systems/ground_support.h"
#include "state/systems/irs.h"
#include "state/systems/isdu.h"
#include "state/systems/oxygen.h"
#include "state/systems/position.h"
#include "state/systems/pressurisation.h"
#include "state/systems/trim_indications.h"
#include "state/systems/wheel_brakes.h"
#include "systems/adiru_faults.h"
#include "systems/bleed_pressure.h"
#include "systems/engine_control.h"
#include "systems/equipment_status.h"
#include "systems/failures.h"
#include "systems/oxygen.h"
#include "tests/support/cockpit.h"
#include "tests/support/routes.h"

namespace {

using enum Side;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// A knot is 1.852 km/h and 3.6 km/h are 1 m/s, so 89 kt are about 45.8 m/s.
constexpr double kMpsPerKt = 1.852 / 3.6;
// At 1200 ft in a standard atmosphere the air is at 12.6 degrees, so the fuel stands at 12.6 * 0.7 + 5.
constexpr double kFuelAtTheAirsTemperatureC = 13.8;

// These tests move the switches' states themselves, so that they show the systems apart from the panels.
class AircraftSystems : public Cockpit {
protected:
    // Standby power and bus transfer stand at AUTO, so that the buses follow by themselves once a
    // test connects a source. The wait lets the systems settle.
    void StartWithEverythingOff() {
        StartColdAndDark();
        g_ElecStandbyPowerSwitch.Move(StandbyPowerPosition::Auto);
        g_ElecBusTransferSwitch.Move(BusTransferPosition::Auto);
        RunSeconds(15);
    }

    // Leaves the engines as the source of electricity, bleed air and hydraulic pressure, with the
    // fuel pumps on. It starts no engine: a test must have them running already, on the ground or
    // in flight.
    void OnEngineGeneratorsAlone() {
        g_ApuState = ApuState::Stopped;
        g_GenSource.Fill(PowerSource::Connected);
        g_AirPackSwitch.Fill(PackPosition::Auto);
        g_AirEngineBleedSwitch.Fill(true);
        g_HydEnginePump = g_HydElecPump = g_FuelFwdPump = g_FuelAftPump = g_FuelCenterPump = {true, true};
        RunSeconds(10);
    }

    void StartReadyToTaxi() {
        StartWithEnginesRunning();
        OnEngineGeneratorsAlone();
    }

    // Both fuel valves move with the lever, so fuel is on or off at once, without waiting for a
    // valve to travel.
    static void MoveStartLever(Side engine, bool idle) {
        g_StartLever[engine] = g_SparValveOpen[engine] = g_EngineFuelValveOpen[engine] = idle;
    }

    // Sets up by hand what turning both selectors to NAV brings about. The old position is
    // forgotten, so that alignment has to wait for a new one. Both countdowns are in ticks; the 36
    // of the power-up test appear again in the expected alignment time further down.
    static void SelectIrsNav() {
        for (Side irs : kSides) {
            g_IrsModeSelector[irs] = IrsModePosition::Nav;
            g_IrsState[irs] = IrsState::Aligning;
            g_IrsPosition[irs] = kNoPosition;
            g_IrsPowerUpTest[irs].Start(36);
            g_IrsAlignStartDelay[irs].Start(3);
        }
    }

    static void EnterIrsPosition(LatLon position) {
        g_IrsPosition.Fill(position);
        g_IrsState.Fill(IrsState::AligningWithPosition);
    }

    // Needs bleed air and fuel pressure beforehand. The starter alone must bring N2 above 20
    // percent with the engine not yet running; fuel comes after that.
    void StartEngine(Side engine) {
        g_EngineStartSwitch[engine] = EngineStartPosition::Ground;
        RunUntil([&] { return N2Percent(engine) > 20; });
        EXPECT_TRUE(g_StartValveOpenAlert[engine]);
        EXPECT_FALSE(EngineRunning(engine));
        MoveStartLever(engine, true);
        // The test does not touch the switch again: it has to release itself to OFF.
        RunUntil([&] { return g_EngineStartSwitch[engine] == EngineStartPosition::Off; });
        RunUntil([&] { return N2Percent(engine) > 56; });
        // Lets the lights and alerts catch up with the N2 just reached.
        RunTicks(2);
        EXPECT_TRUE(EngineRunning(engine));
        EXPECT_FALSE(StarterEngaged(engine));
        EXPECT_FALSE(g_StartValveOpenAlert[engine]);
        EXPECT_FALSE(g_DriveLight[engine]);
    }

    // Catches a system that keeps sending a key event because its condition never settles. The
    // first call empties the record, so that just the five seconds after it count.
    void ExpectNoKeyEventRepeats() {
        RunSeconds(12);
        TakeSentEvents();
        RunSeconds(5);
        for (const host::SentEvent& sent : TakeSentEvents()) ADD_FAILURE() << "still sending " << Index(sent.event);
    }

    // Moves a frozen aircraft by hand, one second at a time, and checks the AUTO FAIL light on the
    // way. At 2000 fpm a step is 33.3 ft, so the end may lie up to a step beyond the target.
    void FlyTo(double altitudeFt, double fpm) {
        // The product is positive while the target still lies in the direction of flight, in climb
        // and descent alike. A rate of the wrong sign, or zero, ends the loop at once.
        while ((altitudeFt - Flight().altitudeFt) * fpm > 0) {
            Flight().verticalSpeedFpm = fpm;
            Flight().altitudeFt += fpm / 60;
            RunSeconds(1);
            ASSERT_FALSE(g_AutoFailLight) << "at " << Flight().altitudeFt;
        }
        Flight().verticalSpeedFpm = 0;
    }
};

// While a flight loads, the simulator may show it high in the air for a moment. Taken for a flight, that would leave
// the first take-off without its inhibit, and a low oil pressure on the roll would flash.
TEST_F(AircraftSystems, TheTakeoffRollHoldsTheEngineAlertsSteadyAfterALoadThatSeemedAirborne) {
    options.startupState = StartupState::Normal;
    // Done before Load, so that the first tick already finds the engines running.
    host::SetEnginesRunning(Host().aircraft.variables, true);
    Hold(Token::OnGround, 0);
    Hold(Token::RadioHeight, 1000);
    Load();
    RunTicks(10);
    Release(Token::OnGround);
    Release(Token::RadioHeight);
    RunSeconds(10);
    ASSERT_FALSE(g_LowOilPressureAlert[Left]);

    Hold(Token::Airspeed, 100);
    RunSeconds(2);
    // 5 psi in pounds per square foot, which is 720.
    Hold(kEngineOilPressureToken[Left], 5 * 144.0);
    // One look could fall in the lit half of a flash, so the alert is checked on every tick of a
    // second.
    for (int tick = 0; tick < kTicksPerSecond; ++tick) {
        RunTicks(1);
        ASSERT_TRUE(g_LowOilPressureAlert[Left]) << tick;
    }
}

// Brings in one source after another, each relying on those before it: battery, APU, inertial
// systems, bleed air, engines and lastly the engine generators.
TEST_F(AircraftSystems, FromColdAndDarkToBothEnginesRunning) {
    options.irsAlignTime = IrsAlignTime::Custom;
    StartWithEverythingOff();
    EXPECT_EQ(g_ElectricalPowerState, ElectricalPower::None);
    EXPECT_FALSE(Any(g_TransferBusOffLight));
    EXPECT_NEAR(g_FuelTemperature, kFuelAtTheAirsTemperatureC, 0.2) << "fuel that stood in the tanks";
    ExpectNoKeyEventRepeats();

    g_ElecBatterySwitch.Move(BatteryPosition::On);
    RunSeconds(4);
    EXPECT_EQ(g_ElectricalPowerState, ElectricalPower::BatteryOnly);
    EXPECT_TRUE(g_AcStandbyBusPowered && g_DcStandbyBusPowered);
    // These lights were dark before for want of power, not because their systems were in order;
    // the battery now lights them.
    EXPECT_TRUE(All(g_TransferBusOffLight) && All(g_SourceOffLight) && All(g_GenOffBusLight) && All(g_DriveLight));
    EXPECT_FALSE(g_StandbyPowerOffLight);
    EXPECT_THAT(g_SparValveClosedLight.items, Each(ValveLight::Dim));

    g_ApuSwitch.Hold(ApuSwitchPosition::Start);
    g_ApuState = ApuState::Starting;
    RunSeconds(1);
    EXPECT_TRUE(g_ApuLowOilPressureLight);
    RunUntil([] { return g_ApuEgt >= 890; });
    // The generator's light marks the APU as ready to take the buses.
    RunUntil([] { return g_ApuGenOffBusLight; });
    EXPECT_FALSE(g_ApuLowOilPressureLight);

    g_ApuGenSource.Fill(PowerSource::Connected);
    RunSeconds(1);
    EXPECT_TRUE(AcPowered());
    EXPECT_NEAR(g_FuelTemperatureShown, kFuelAtTheAirsTemperatureC, 1);
    EXPECT_FALSE(Any(g_TransferBusOffLight) || Any(g_SourceOffLight) || g_ApuGenOffBusLight || g_TrUnitLight);

    SelectIrsNav();
    RunSeconds(1);
    EXPECT_TRUE(All(g_IrsOnDcLight));
    RunSeconds(2);
    EXPECT_TRUE(All(g_IrsAlignLight));
    EnterIrsPosition(g_AircraftPosition);
    RunSeconds(30);
    EXPECT_THAT(g_IrsState.items, Each(IrsState::Nav));
    EXPECT_FALSE(Any(g_IrsAlignLight));

    g_AirEngineBleedSwitch.Fill(true);
    // The valve is set together with its switch, so that air is there without waiting for it.
    g_AirApuBleedSwitch = g_ApuBleedValvePosition = true;
    g_AirIsolationValveSwitch = IsolationValvePosition::Open;
    RunSeconds(5);
    // With the isolation valve open, the APU's air reaches both sides and the two needles agree.
    // The engine bleed switches being on at the same time is what lights DUAL BLEED.
    EXPECT_THAT(g_DuctNeedle.items, Each(22));
    EXPECT_TRUE(g_DualBleedLight);

    g_AirPackSwitch[Left] = PackPosition::Auto;
    g_EngineStartSwitch[Right] = EngineStartPosition::Ground;
    RunSeconds(1);
    EXPECT_FALSE(StarterEngaged(Right)) << "the APU cannot serve a pack as well";
    g_AirPackSwitch[Left] = PackPosition::Off;
    g_FuelFwdPump = g_FuelAftPump = {true, true};
    StartEngine(Right);
    StartEngine(Left);

    g_GenSource.Fill(PowerSource::Connected);
    RunSeconds(1);
    // The engine generators push the APU's off the buses. The APU runs on without a load, so its
    // light comes back.
    EXPECT_TRUE(All(g_GenPowersBus) && g_ApuGenOffBusLight);
    EXPECT_FALSE(Any(g_ApuPowersBus) || Any(g_GenOffBusLight) || Any(g_EgtExceedLatch));
    ExpectNoKeyEventRepeats();
}

// First the left generator feeds both transfer buses, so the right one stays alive although its
// own source is lost. With bus transfer at OFF that path is gone, and the right bus goes dark with
// the equipment on it.
TEST_F(AircraftSystems, ALostGeneratorHandsItsBusToTheOtherUnlessBusTransferIsOff) {
    StartReadyToTaxi();
    ActivateFailure(Failure::IdgRight);
    RunTicks(3);
    EXPECT_TRUE(g_XferBusPowered[Right] && g_SourceOffLight[Right] && g_GenOffBusLight[Right] && g_DriveLight[Right]);
    EXPECT_FALSE(g_TransferBusOffLight[Right] || g_SourceOffLight[Left]);

    g_ElecBusTransferSwitch.Move(BusTransferPosition::Off);
    RunTicks(3);
    EXPECT_TRUE(g_TransferBusOffLight[Right] && g_TrUnitLight && g_ElecHydLowPressureLight[Right]);
    EXPECT_TRUE(g_XferBusPowered[Left]);
}

TEST_F(AircraftSystems, TheRightAdiruIsSeenUnpoweredOnTheTickItsLastSourceGoes) {
    StartReadyToTaxi();
    // Takes away the battery as a source, so that the right ADIRU depends on AC power. The update
    // that follows shows that this alone does not stop it.
    g_BatteryBusPowered = false;
    UpdateEquipmentStatus();
    ASSERT_EQ(g_AdiruStatus[Right], UnitStatus::Operating);

    // Generator 2 drops off its bus with the bus tie open; the power words notice it a tick later.
    g_GenPowersBus[Right] = g_BusTieClosed[Right] = false;
    // The update is called directly, since a whole tick would let the electrical system work the
    // changed flags out again.
    UpdateEquipmentStatus();
    EXPECT_EQ(g_AdiruStatus[Right], UnitStatus::Unpowered);
    EXPECT_FALSE(g_AdiruPowerALost[Right]);
    UpdateEquipmentStatus();
    EXPECT_TRUE(g_AdiruPowerALost[Right]);
}

TEST_F(AircraftSystems, GroundPowerNeedsTheParkingBrakeAndShowsOnTheMeters) {
    StartWithEverythingOff();
    g_GroundPowerAvailable = true;
    g_GroundPowerSource = PowerSource::Connected;
    g_ElecAcMetersSelector = AcMeterSource::GroundPower;
    g_ElecDcMetersSelector = DcMeterSource::Tr1;
    RunSeconds(1);
    EXPECT_TRUE(g_GroundPowerAvailableLight && All(g_XferBusPowered));
    // The meters read 400 Hz and 28 V, while the ammeter stays blank on ground power.
    EXPECT_THAT(g_ElectricalMeterDigits.acFrequency, ElementsAre(4, 0, 0));
    EXPECT_THAT(g_ElectricalMeterDigits.acAmps, Each(kDigitBlank));
    EXPECT_THAT(g_ElectricalMeterDigits.dcVolts, ElementsAre(2, 8));

    g_ElectricalMaintTestTimer.Start(90);
    // Tick 37 of the test still shows all segments and tick 38 blank digits, which pins the moment
    // of the change.
    RunTicks(37);
    EXPECT_THAT(g_ElectricalMeterDigits.acAmps, Each(kDigitAllSegments));
    RunTicks(1);
    EXPECT_THAT(g_ElectricalMeterDigits.acFrequency, Each(kDigitBlank));

    // Nothing else is connected, so releasing the brake leaves the aircraft without power.
    Hold(Token::ParkingBrake, 0);
    RunTicks(1);
    EXPECT_FALSE(AircraftPowered());
}

TEST_F(AircraftSystems, HydraulicsSurviveALostPumpButNotALostReservoir) {
    StartReadyToTaxi();
    ActivateFailure(Failure::Engine1HydPump);
    RunSeconds(5);
    // The electric pump holds system A up alone when the engine-driven one is lost.
    EXPECT_NEAR(g_HydPressure[HydSystem::A], 3030, 10);
    EXPECT_TRUE(g_EngHydLowPressureLight[Left]);
    EXPECT_FALSE(g_FeelDiffPressLight);

    ActivateFailure(Failure::Hyd1Leak);
    ActivateFailure(Failure::BackupHydLeak);
    // With its fluid gone, no pump can keep system A's pressure. The right-hand electric pump
    // light belongs to system A. System B, left at exactly 0.72 of its quantity, still powers
    // ailerons and elevator.
    RunSeconds(45);
    EXPECT_LE(g_HydPressure[HydSystem::A], 60);
    EXPECT_TRUE(g_ElecHydLowPressureLight[Right] && g_FlightControlLowPressureLight[HydSystem::A]);
    EXPECT_TRUE(g_FeelDiffPressLight && g_StandbyLowQuantityLight && g_AileronElevatorPowered);
    EXPECT_DOUBLE_EQ(g_HydReservoir[HydSystem::B], 0.72);
}

TEST_F(AircraftSystems, EnginesBurnFromTheTanksThatThePumpsSelect) {
    Host().aircraft.SetFuelKg(Tank::Centre, 1000);
    StartReadyToTaxi();
    const double leftKg = TankKg(Tank::Left);
    const double centreKg = TankKg(Tank::Centre);
    // Main tank pumps are running too, yet the left tank must not lose anything while the centre
    // pumps supply the engines.
    RunSeconds(10);
    EXPECT_DOUBLE_EQ(TankKg(Tank::Left), leftKg);
    EXPECT_LT(TankKg(Tank::Centre), centreKg - 1);

    // The centre tank still holds most of its 1000 kg with both pumps off, which raises the fuel
    // configuration alert. Engine 1 can now be fed just from the right tank through the crossfeed.
    // The centre pump lights stay dark because their switches are off.
    g_FuelCenterPump.Fill(false);
    g_FuelFwdPump[Left] = g_FuelAftPump[Left] = false;
    g_FuelCrossfeedSelector = true;
    RunSeconds(1);
    EXPECT_EQ(Sim(Token::Engine1FuelSelector).value, 3);
    EXPECT_TRUE(g_FuelConfigAlert && g_FwdPumpLowPressureLight[Left]);
    EXPECT_FALSE(Any(g_CenterPumpLowPressureLight));
    EXPECT_EQ(g_CrossfeedValveOpenLight, ValveLight::Dim);
}

TEST_F(AircraftSystems, RefuellingEndsAtAFullTank) {
    Host().aircraft.SetFuelKg(Tank::Left, 3880);
    StartWithEverythingOff();
    // The tank starts 35 kg short of this target. The level must end at exactly 1, not a little
    // above it.
    g_RefuelTarget[Tank::Left] = 3915;
    g_RefuelActive[Tank::Left] = true;
    RunSeconds(4);
    EXPECT_FALSE(g_RefuelActive[Tank::Left]);
    EXPECT_EQ(g_TankLevel[Tank::Left], 1);
}

// The readouts show the weights that the crew reads everywhere else, under the panel's LB or KG legend.
TEST_F(AircraftSystems, TheAuxiliaryTankReadoutsShowTheCrewsWeightUnit) {
    // Before the fuel, since choosing the variant begins the scene anew.
    UseVariant(kVariantBBJ);
    Host().aircraft.SetFuelKg(Tank::ForwardAux, 4650);
    Host().aircraft.SetFuelKg(Tank::AftAux, 2000);
    StartReadyToTaxi();
    // 4650 kg are 10251 lb and 2000 kg are 4409 lb; shorter figures have a leading zero.
    const struct {
        UnitSystem unit;
        Digits<5> forward, aft;
    } cases[] = {{UnitSystem::Metric, {0, 4, 6, 5, 0}, {0, 2, 0, 0, 0}},
                 {UnitSystem::Us, {1, 0, 2, 5, 1}, {0, 4, 4, 0, 9}}};
    for (const auto& [unit, forward, aft] : cases) {
        // Changed in mid-run, so the readouts must follow the unit within a tick rather than keep
        // the one they started with.
        g_Options.unit = unit;
        RunTicks(1);
        EXPECT_EQ(g_AuxFuelDigits[AuxTank::Forward], forward) << Index(unit);
        EXPECT_EQ(g_AuxFuelDigits[AuxTank::Aft], aft) << Index(unit);
    }
}

TEST_F(AircraftSystems, AFlightStartedWithEnginesRunningHasItsFuelAtTheAirsTemperature) {
    StartReadyToTaxi();
    EXPECT_NEAR(g_FuelTemperatureShown, kFuelAtTheAirsTemperatureC, 0.2);
}

// A dark aircraft without fuel has nothing to show, and its gauge rests at the cold stop.
TEST_F(AircraftSystems, ADarkAircraftWithoutFuelStartsItsFuelTemperatureGaugeAtTheColdStop) {
    for (Tank tank : {Tank::Left, Tank::Right, Tank::Centre}) Host().aircraft.SetFuelKg(tank, 0);
    StartWithEverythingOff();
    EXPECT_LT(g_FuelTemperature, -55);
}

TEST_F(AircraftSystems, TheCabinFollowsItsScheduleUpAndDown) {
    // FlyTo has to be the one thing that changes the altitude.
    Flight().frozen = true;
    StartInFlight(4000, 250);
    OnEngineGeneratorsAlone();
    g_PressFlightAltitude = 37000;
    g_PressLandingAltitude = 1000;
    // The cabin starts at the landing altitude and has to climb to about 7950 ft. At 500 fpm that
    // takes some 14 minutes, while the aircraft needs 16.5 from 4000 to 37000 ft at 2000 fpm, so
    // the cabin arrives in time.
    g_CabinAltitude = 1000;
    FlyTo(20000, 2000);
    EXPECT_NEAR(g_CabinRate, 500, 1);
    FlyTo(37000, 2000);
    RunSeconds(60);
    EXPECT_NEAR(g_CabinDifferentialPressure, 7.8, 0.05);
    EXPECT_NEAR(g_CabinAltitude, 7950, 150);
    EXPECT_FALSE(g_PassengerOxygenDeployed);

    g_PressFlightAltitude = kPressAltitudeNotSet; // the schedule follows the aircraft, as in the descent phase
    FlyTo(20000, -2000);
    // Exactly the limit: an aircraft coming down at 2000 fpm outruns the cabin, which descends at
    // no more than 500.
    EXPECT_EQ(g_CabinRate, -500);
    FlyTo(5000, -2000);
    RunSeconds(60);
    EXPECT_NEAR(g_CabinAltitude, 1050, 60);
}

TEST_F(AircraftSystems, AutoFailLightsWhenAnAdiruIsLost) {
    StartReadyToTaxi();
    RunSeconds(2);
    // Shows that the light is dark beforehand, so that the failure is what lights it.
    ASSERT_FALSE(g_AutoFailLight);
    ActivateFailure(Failure::IrsLeft);
    RunSeconds(2);
    EXPECT_TRUE(g_AutoFailLight);
    ClearFailure(Failure::IrsLeft);
    RunSeconds(2);
    EXPECT_FALSE(g_AutoFailLight);
}

TEST_F(AircraftSystems, OffScheduleDescentLightsBelowTheHighestAltitudeUntilTheAircraftClimbsAgain) {
    Flight().frozen = true;
    StartInFlight(15000, 250);
    OnEngineGeneratorsAlone();
    LoadUsualRoute();
    g_PressFlightAltitude = 37000;
    FlyTo(20000, 2000);
    // 900 ft below the highest altitude, 20000 ft, keeps the light dark; 18900 ft, 1100 below,
    // lights it.
    FlyTo(19100, -1000);
    EXPECT_FALSE(g_OffSchedDescentLight);
    FlyTo(18900, -1000);
    EXPECT_TRUE(g_OffSchedDescentLight);
    FlyTo(19000, 500); // the memory is now 19000 ft
    EXPECT_FALSE(g_OffSchedDescentLight);
    // 1900 ft below the first peak but 900 below the new one, so the light stays dark only if the
    // climb has replaced the memory.
    FlyTo(18100, -1000);
    EXPECT_FALSE(g_OffSchedDescentLight);
    FlyTo(37000, 3000);
    FlyTo(30000, -3000); // once the planned altitude is reached, a descent is on schedule
    EXPECT_FALSE(g_OffSchedDescentLight);
}

TEST_F(AircraftSystems, APackTripsUntilItIsResetAndTheOtherTakesOver) {
    StartInFlight(20000, 280);
    OnEngineGeneratorsAlone();
    EXPECT_THAT(g_PackFlow.items, Each(PackFlow::Normal));
    ActivateFailure(Failure::Pack1Overheat);
    // The overheat lasts two ticks and is then cleared. The light must stay on, because the trip
    // is latched until a reset.
    RunTicks(2);
    ClearFailure(Failure::Pack1Overheat);
    RunTicks(2);
    EXPECT_TRUE(g_PackLight[Left]);
    EXPECT_EQ(g_PackFlow[Right], PackFlow::High);
}

TEST_F(AircraftSystems, TakeoffThrustClosesTheWingValvesAndLiftOffTripsTheSwitch) {
    StartReadyToTaxi();
    g_WingAntiIceSwitch = true;
    RunSeconds(2);
    EXPECT_THAT(g_WingValveOpenLight.items, Each(ValveLight::Dim));
    // The switch is still on, so Bright shows that the valves no longer agree with it; Dim above
    // was an open valve that did.
    Hold(Token::Engine1ThrustLever, 0.75);
    RunSeconds(2);
    EXPECT_THAT(g_WingValveOpenLight.items, Each(ValveLight::Bright));
    Hold(Token::OnGround, 0);
    RunTicks(2);
    EXPECT_FALSE(g_WingAntiIceSwitch);
}

TEST_F(AircraftSystems, TheEecPullsBackALeverThatWouldOverboost) {
    StartReadyToTaxi();
    // Asks for full travel. Twenty seconds give the EEC time to bring the lever back and N1 time
    // to settle at the value for the lever's new place.
    SimKey(KeyEvent::Thrust1Set, kAxisFullScale);
    RunSeconds(20);
    EXPECT_LT(ThrustLever(Left), 0.99);
    EXPECT_NEAR(ThrustLever(Left), g_ThrottleLeverMax[Left], 0.002);
    EXPECT_NEAR(N1Percent(Left), ComputeN1(ThrustLever(Left), 0, AmbientAir()), 0.5);
}

TEST_F(AircraftSystems, TheEecsGoToAlternateOnALostAirDataSourceNotOnALostDisplayUnit) {
    StartReadyToTaxi();
    ActivateFailure(Failure::Deu1);
    RunSeconds(1);
    EXPECT_THAT(g_EecMode.items, Each(EecMode::Normal));
    EXPECT_FALSE(g_EecSwitch[Left].altnLight || g_EecSwitch[Right].altnLight);
    ClearFailure(Failure::Deu1);

    // The standby power switch at OFF takes the AC standby bus, and with it the left air data.
    g_ElecStandbyPowerSwitch.Move(StandbyPowerPosition::Off);
    RunSeconds(1);
    ASSERT_TRUE(g_AirDataInvalid[Left]);
    ASSERT_FALSE(g_AirDataInvalid[Right]);
    EXPECT_THAT(g_EecMode.items, Each(EecMode::Alternate));
    EXPECT_TRUE(g_EecSwitch[Left].altnLight && g_EecSwitch[Right].altnLight) << "each EEC looks at both sources";

    // Without the right air data too, nothing releases a start switch at GRD.
    g_ElecBusTransferSwitch.Move(BusTransferPosition::Off);
    g_GenSource[Right] = PowerSource::Disconnected;
    RunSeconds(1);
    ASSERT_TRUE(g_AirDataInvalid[Left] && g_AirDataInvalid[Right]);
    g_EngineStartSwitch[Left] = EngineStartPosition::Ground;
    RunSeconds(5);
    EXPECT_EQ(g_EngineStartSwitch[Left], EngineStartPosition::Ground);
    // Engine 1 has been running throughout. The switch stayed at GRD for want of air data alone,
    // so it lets go once the left source is back.
    g_ElecStandbyPowerSwitch.Move(StandbyPowerPosition::Auto);
    RunSeconds(5);
    EXPECT_NE(g_EngineStartSwitch[Left], EngineStartPosition::Ground);
}

TEST_F(AircraftSystems, TheFireTestHeldAtOverheatTakesTheAutopilotTrimPowerAndTheCutoutSwitchDoesNot) {
    StartReadyToTaxi();
    g_StabTrimCutout[StabTrimChannel::Autopilot].Move(StabCutoutPosition::Cutout);
    // The cutout switch has had its chance to act by now, and the power flag must still be set.
    RunTicks(2);
    EXPECT_TRUE(g_StabTrimAutopilotPower);
    Send(CommandId::FireTestFaultInop);
    RunTicks(2);
    EXPECT_TRUE(g_StabTrimAutopilotPower) << "FAULT/INOP";
    // The test switch has to spring back from one side before it is held to the other.
    RunSeconds(2);
    Send(CommandId::FireTestOverheatFire);
    RunTicks(2);
    EXPECT_FALSE(g_StabTrimAutopilotPower) << "OVHT/FIRE";
    RunSeconds(2);
    EXPECT_TRUE(g_StabTrimAutopilotPower) << "the switch springs back";
}

// As on the first tick after loading, whose systems run before the FMC's first pass.
TEST_F(AircraftSystems, TheEecHoldsNoLeverBeforeTheFmcHasWorkedOutAnyLimit) {
    StartInFlight(10000, 280);
    SimKey(KeyEvent::Thrust1Set, ToInt(0.9 * kAxisFullScale));
    // Lets the module see the lever at 0.9 before the limits are taken away.
    RunTicks(2);
    g_GoAroundN1Limit.Fill(0);
    g_N1LimitEngine.Fill(0);
    g_ConN1Limit = g_ClimbN1Reduced = g_CruiseN1 = 0;
    g_N1MaxLimit.Fill(0);
    TakeSentEvents();
    // Called directly, because in a full tick the FMC would work out its limits again. A limit of
    // zero taken at its word would pull the lever back to idle; instead there must be no limit and
    // no thrust event.
    UpdateEngineEec();
    EXPECT_EQ(g_ThrottleLeverMax[Left], kNoLeverLimit);
    EXPECT_THAT(TakeSent(KeyEvent::Thrust1Set), IsEmpty());
}

TEST_F(AircraftSystems, AnIrsWaitsForAPositionAndRejectsAWrongOne) {
    options.irsAlignTime = IrsAlignTime::Fast;
    StartReadyToTaxi();
    SelectIrsNav();
    g_IrsDisplaySelector.position = IrsDisplayPosition::HeadingAndStatus;
    // A fifth of the 8550 ticks that latitude 35 takes, after the power-up test.
    EXPECT_NEAR(RunUntil([] { return g_IrsState[Left] == IrsState::AwaitingPosition; }, 120), 36 + 1710, 1);
    EXPECT_THAT(g_IsduRightDigits, ElementsAre(10, 10, 10, 10, 10, 0, 8));

    SelectIrsNav();
    // Some 13 degrees of latitude from the aircraft, so it must be refused. The minutes are chosen
    // for the display: 59.96 rounds to 60.0, which has to carry into the degrees and show 48 00.0,
    // not 47 60.0.
    EnterIrsPosition({47 + 59.96 / 60, -8.5});
    g_IrsDisplaySelector.position = IrsDisplayPosition::Position;
    RunSeconds(100);
    EXPECT_THAT(g_AdiruFaults[Left], ElementsAre(AdiruFault::AlignFault));
    EXPECT_THAT(g_IsduLeftDigits, ElementsAre(kIsduNorth, 4, 8, 0, 0, 0));
    EXPECT_THAT(g_IsduRightDigits, ElementsAre(kIsduWest, 0, 0, 8, 3, 0, 0));

    // The alignment time has already been served, so a good position leads to NAV on the next tick
    // and clears the fault.
    EnterIrsPosition(g_AircraftPosition);
    RunTicks(1);
    EXPECT_EQ(g_IrsState[Left], IrsState::Nav);
    EXPECT_THAT(g_AdiruFaults[Left], IsEmpty());
}

TEST_F(AircraftSystems, AnIrsTakesAPositionFromAcrossTheDateLine) {
    options.irsAlignTime = IrsAlignTime::Fast;
    Host().aircraft.PlaceOnGround(10, 179.9, 90);
    StartReadyToTaxi();
    SelectIrsNav();
    RunUntil([] { return g_IrsState[Left] == IrsState::AwaitingPosition; }, 120);
    // 0.4 degrees of longitude from the aircraft across the date line. Plain subtraction gives
    // 359.6 and would reject it.
    EnterIrsPosition({10.2, -179.7});
    RunUntil([] { return g_IrsState[Left] != IrsState::AligningWithPosition; }, 120);
    EXPECT_EQ(g_IrsState, (PerSide<IrsState>{IrsState::Nav, IrsState::Nav}));
    EXPECT_THAT(g_AdiruFaults[Left], IsEmpty());
}

TEST_F(AircraftSystems, PositionsAreMixedAcrossTheDateLine) {
    Host().aircraft.PlaceOnGround(10, 179.999, 90);
    StartReadyToTaxi();
    EXPECT_EQ(g_PresentPositionSource, PositionSource::Gps);
    EXPECT_NEAR(g_Anp, 0.0171, 1e-9);

    g_GpsUpdate = false;
    g_IrsState.Fill(IrsState::Nav);
    // The left system is 3 nm off to the east and the right one 1 nm to the west, so their mean
    // lies (3 - 1) / 2 = 1 nm east. That and the left position are across the date line, where
    // averaging bare longitudes would land far away.
    g_IrsPositionError = {3, 1};
    g_IrsPositionErrorCourse = {90, 270};
    RunSeconds(2);
    EXPECT_EQ(g_PresentPositionSource, PositionSource::Irs);
    EXPECT_NEAR(GreatCircleDistanceNm(g_IrsMixedPosition, g_AircraftPosition), 1, 0.01);
    // Losing the GPS must not make the position jump to the IRS mix; two seconds later it is still
    // where the aircraft is.
    EXPECT_LT(GreatCircleDistanceNm(g_PresentPosition, g_AircraftPosition), 0.01);
}

// A failed manual deployment stops the switch alone, so the crew who select ON in a depressurisation still get masks.
TEST_F(AircraftSystems, TheMasksDropHighInTheAirWhateverTheSwitchOrByTheSwitchUnlessItFailed) {
    using enum PassOxygenPosition;
    StartReadyToTaxi();
    // 9500 and 10500 ft lie on either side of the cabin altitude at which the masks drop by
    // themselves. That happens in the air only, while the switch at ON works on the ground too,
    // unless manual deployment is inhibited.
    const struct {
        PassOxygenPosition position;
        bool manualInhibited, onGround;
        double cabinFt;
        bool deployed;
    } cases[] = {
        {Normal, false, false, 10500, true}, {Normal, false, true, 10500, false}, {Normal, false, false, 9500, false},
        {On, false, true, 0, true},          {On, true, true, 0, false},          {On, true, false, 10500, true},
        {On, true, true, 10500, false},      {On, true, false, 9500, false},      {Normal, true, false, 10500, true},
    };
    for (const auto& [position, manualInhibited, onGround, cabinFt, deployed] : cases) {
        Hold(Token::OnGround, onGround);
        // The module learns of the ground contact through a tick. The rest is set after it and
        // UpdateOxygen called directly, so that the pressurisation cannot replace the cabin
        // altitude.
        RunTicks(1);
        g_PassOxygenSwitch.Move(position);
        g_OxygenDeployInhibit = false;
        g_OxygenManualDeployInhibit = manualInhibited;
        g_HighAltitudeLandingActive = false;
        g_CabinAltitude = cabinFt;
        // Cleared for each row, or masks dropped in one would count as dropped in the next.
        g_PassengerOxygenDeployed = false;
        UpdateOxygen();
        EXPECT_EQ(g_PassengerOxygenDeployed, deployed)
            << Index(position) << manualInhibited << onGround << " " << cabinFt;
    }
}

TEST_F(AircraftSystems, TheStallWarningTestShakesOneColumn) {
    StartReadyToTaxi();
    // The key is let go after its hold time without a further call, which is why the shaker is
    // silent a second later.
    g_StallTest[Right].Press(kTestKeyHoldTicks);
    RunTicks(2);
    EXPECT_THAT(g_ShakerActive.items, ElementsAre(false, true));
    EXPECT_TRUE(IsPlaying(Sound::StickShaker));
    RunSeconds(1);
    EXPECT_FALSE(IsPlaying(Sound::StickShaker));
}

// Nothing that the aircraft can meet here puts the stabiliser out of trim, so the lamp is dark outside the lights test,
// on the battery alone too, and the test lights it only while its bus has power.
TEST_F(AircraftSystems, StabOutOfTrimLightsForTheLightsTestWhileItsBusIsLive) {
    StartWithEverythingOff();
    g_LightsTestSwitch = LightsTestPosition::Test;
    RunTicks(2);
    // The lights test is on but no bus is live yet.
    EXPECT_FALSE(g_LampStabOutOfTrim);

    g_ElecBatterySwitch.Move(BatteryPosition::On);
    RunSeconds(2);
    EXPECT_TRUE(g_LampStabOutOfTrim);
    g_LightsTestSwitch = LightsTestPosition::Bright;
    RunTicks(2);
    EXPECT_FALSE(g_LampStabOutOfTrim);

    // A second start in the same test, now on the generators, to show the lamp with AC power as
    // well.
    StartReadyToTaxi();
    EXPECT_FALSE(g_LampStabOutOfTrim);
    g_LightsTestSwitch = LightsTestPosition::Test;
    RunTicks(2);
    EXPECT_TRUE(g_LampStabOutOfTrim);
}

// The duct pressure table's breakpoints lie at idle N1 and above: by N2 the pressure would stand at its top at idle.
TEST_F(AircraftSystems, AnEnginesBleedPressureFollowsItsN1) {
    StartReadyToTaxi();
    // Held values keep the simulator's engine from moving N1 and N2 between the two readings.
    Hold(kEngineN1Token[Left], 22);
    Hold(kEngineN2Token[Left], 62);
    RunTicks(2);
    const double idlePsi = g_DuctPressure[Left];
    Hold(kEngineN2Token[Left], 70);
    RunTicks(2);
    EXPECT_DOUBLE_EQ(g_DuctPressure[Left], idlePsi);

    Hold(kEngineN1Token[Left], 24);
    RunTicks(2);
    const double altitudeFt = AltitudeM() * kFeetPerMetre;
    // Differences are compared, so whatever else adds equally to both pressures cancels out.
    EXPECT_NEAR(g_DuctPressure[Left] - idlePsi,
                BleedDuctPressure(Left, 24, altitudeFt) - BleedDuctPressure(Left, 22, altitudeFt), 1e-6);
}

// 10 degrees of rudder trim are 72 units of the scale; the needle moves 5 of them a tick.
TEST_F(AircraftSystems, TheRudderTrimIndicatorFollowsTheRudderTrimAndNotThePitchTrim) {
    StartReadyToTaxi();
    // A value that would move the needle if it read the wrong trim.
    Hold(Token::StabiliserTrim, 0.07);
    Hold(Token::RudderTrim, -0.1);
    RunTicks(1);
    EXPECT_DOUBLE_EQ(g_RudderTrimIndication, -5);
    RunTicks(8);
    // -0.1 rad is -5.73 degrees, or -41.3 units. Nine ticks allow 45, so the needle has just
    // arrived; after eight it would be at -40. The 3.14 matters at this tolerance: a more exact pi
    // misses by about 0.02.
    EXPECT_NEAR(g_RudderTrimIndication, -0.1 / 3.14 * 180 / 10 * 72, 1e-9);
}

TEST_F(AircraftSystems, ARejectedTakeoffBrakesFullyUntilThrustIsAdvanced) {
    StartReadyToTaxi();
    g_AutobrakeSelector = AutobrakeSetting::Rto;
    g_RtoState = AutobrakeState::Armed;
    // Just below 90 kt closed thrust levers must not trigger the brakes; 91 kt below must, within
    // a tick.
    Hold(Token::GroundSpeed, 89 * kMpsPerKt);
    RunSeconds(1);
    EXPECT_EQ(g_RtoState, AutobrakeState::Armed);

    Hold(Token::GroundSpeed, 91 * kMpsPerKt);
    RunTicks(1);
    // Covers all events since the start-up, so it also shows that nothing was sent to this brake
    // at 89 kt. The call empties the record, and the right brake's events read further down date
    // from after this point.
    EXPECT_THAT(TakeSent(KeyEvent::LeftBrakeAxis), ElementsAre(16000));
    EXPECT_GT(g_BrakeTemperature[Left][0], 0);

    Hold(Token::Engine1ThrustLever, 0.5);
    RunTicks(2);
    EXPECT_THAT(TakeSent(KeyEvent::RightBrakeAxis), testing::Contains(-16343));
    // Counted after the two ticks above, so the light comes on 19 ticks after the lever has moved.
    EXPECT_EQ(RunUntil([] { return g_AutobrakeDisarmLight; }), 17);
}

TEST_F(AircraftSystems, TheAutobrakeDisarmLightGoesOutWhenTheSelectorReachesOffFromEitherSide) {
    StartReadyToTaxi();
    // OFF lies between RTO and 1, so it is reached upwards from one and downwards from the other;
    // the third road goes there directly. `active` is the state that belongs to the starting
    // setting, as RTO has one of its own.
    const struct {
        AutobrakeSetting from;
        AutobrakeState* active;
        KeyEvent key;
        int value;
    } roads[] = {
        {AutobrakeSetting::Level1, &g_LandingAutobrakeState, KeyEvent::AutobrakeDown, 0},
        {AutobrakeSetting::Rto, &g_RtoState, KeyEvent::AutobrakeUp, 0},
        {AutobrakeSetting::Max, &g_LandingAutobrakeState, KeyEvent::AutobrakeSet, 1},
    };
    for (const auto& [from, active, key, value] : roads) {
        SCOPED_TRACE(Index(from));
        g_AutobrakeSelector = g_AutobrakeMode = from;
        *active = AutobrakeState::Active;
        // Pressing a brake pedal disarms an active autobrake, which brings on the light.
        SimKey(KeyEvent::LeftBrakeAxis, 12000);
        RunUntil([] { return g_AutobrakeDisarmLight; });
        // The light must stay on by itself, so that its going out below is the selector's doing.
        RunSeconds(2);
        ASSERT_TRUE(g_AutobrakeDisarmLight);

        SimKey(key, value);
        RunTicks(1);
        EXPECT_EQ(g_AutobrakeSelector, AutobrakeSetting::Off);
        EXPECT_FALSE(g_AutobrakeDisarmLight);
    }

    // Turned to OFF before the light of a disarm has come on.
    g_AutobrakeSelector = g_AutobrakeMode = AutobrakeSetting::Level1;
    g_LandingAutobrakeState = AutobrakeState::Active;
    SimKey(KeyEvent::LeftBrakeAxis, 12000);
    // The light follows a disarm with a delay, 19 ticks in the rejected take-off above. Five ticks
    // fall within it, so the selector must cancel a light that is still to come.
    RunTicks(5);
    SimKey(KeyEvent::AutobrakeDown);
    RunSeconds(2);
    EXPECT_FALSE(g_AutobrakeDisarmLight);
}

} // namespace
