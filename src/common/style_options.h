#pragma once

// The aircraft options, which the gauge modules and Rigwright both keep in the [Styles] section of an option file.
// No reader checks a range and every value is written back as it was read, so each option holds a whole int and may
// hold a value that has no name here. The keys are in option_table.cpp.

// 0 is off, anything else on.
using OptionFlag = int;

enum class UnitSystem { Metric, Us };
enum class CommandBarStyle { IntegratedCue, SplitAxis };
enum class IrsAlignTime { Realistic, Fast, Custom, Instant };
enum class FixPageStyle { Enhanced, Standard }; // six FIX INFO pages, or two
enum class FuelGaugeStyle { RoundDial, Digital };
enum class DisplayStyle { EfisMap, PfdNd };
enum class RadioAltitudeStyle { Digital, RoundDial };
enum class StartupState { LastExit, ColdAndDark, Normal };
enum class CduScreenType { Crt, Lcd }; // green only, or in colour
enum class OilQuantityUnit { Quarts, Liters, Percent };
enum class FuelLowThreshold { Below1000Lb, Below2000Lb };
enum class TakeoffRollStyle { WingsLevel, HeadingSelect };
enum class IanRealism { Easy, Realistic };
enum class AcarsWeatherSource { Connector, ConnectorFile, FsgrwFile };

// The initial values are those of a key that is missing from Styles.ini.
struct StyleOptions {
    // General
    UnitSystem unit = UnitSystem::Metric;
    OptionFlag oatAlwaysCelsius = 1; // off: temperatures follow the unit system
    StartupState startupState = StartupState::LastExit;
    OptionFlag shortFieldPerformance = 0;
    OptionFlag isfd = 0;    // an integrated standby flight display in place of the standby dials
    OptionFlag isfdRmi = 0; // a standby RMI beside it
    OptionFlag enableHud = 0;
    OptionFlag singleEfis = 1; // both pilots share their MINS and BARO settings
    OptionFlag captainSeat = 1;
    OptionFlag foSeat = 1;
    OptionFlag panelSelectVc = 0;             // the panel selector always shows in the 3D cockpit
    OptionFlag autoFlightLandingAltitude = 1; // the FMC sets FLT ALT and LAND ALT of the pressurisation panel

    // Autoflight
    int joystickSensitivity = 1400; // axis value above which the pilot overrides the autopilot
    OptionFlag inhibitJoystick = 1;
    OptionFlag inhibitThrottle = 0;
    OptionFlag vnavAlt = 1;
    OptionFlag captureGsBeforeLoc = 1;
    OptionFlag failOperationalAutoland = 0;
    OptionFlag intelligentLvlChg = 0; // LVL CHG flies short climbs and descents at 400 fpm
    OptionFlag withLnavArmed = 1;
    OptionFlag autoThrustReduction = 1;
    OptionFlag cwsDeactivatedOnApp = 1;
    TakeoffRollStyle takeoffRoll = TakeoffRollStyle::WingsLevel;
    OptionFlag withIan = 1;
    IanRealism ianMode = IanRealism::Realistic;
    OptionFlag ianDisengageApBelow50Ft = 0;
    OptionFlag cantDelAppAltConstraint = 1; // ALT INTV leaves the altitudes of an approach alone
    OptionFlag atDisengageLightSpeedDeviation = 0;

    // Primary flight display
    DisplayStyle pfdStyle = DisplayStyle::PfdNd;
    CommandBarStyle flightDirector = CommandBarStyle::SplitAxis;
    RadioAltitudeStyle radioAltitude = RadioAltitudeStyle::RoundDial; // of the EFIS/Map style only
    OptionFlag risingRunway = 1;
    OptionFlag landingAltitudeReferenceBar = 1;
    OptionFlag groundSpeed = 1; // shown in place of the Mach number below 0.40
    OptionFlag speedBug = 1;    // the 80 kt or 100 kt bug
    OptionFlag speedBugAt100 = 0;
    OptionFlag pitchLimitIndication = 1;
    OptionFlag withAoa = 0;
    OptionFlag nps = 1; // navigation performance scales

    // Navigation display
    OptionFlag headingUp = 0; // off: track up
    OptionFlag rangeArcs = 1;
    OptionFlag tcasRangeRing = 0;
    OptionFlag allTcas = 0; // all traffic, whatever the display logic says
    OptionFlag airportFilter = 1;
    int airportFilterRunwayFt = 3500;
    OptionFlag goAroundRouteDashed = 1;
    OptionFlag predictiveWindshear = 1;

    // Engine and system displays
    FuelGaugeStyle fuelGauge = FuelGaugeStyle::Digital;
    FuelLowThreshold fuelLowAlert = FuelLowThreshold::Below1000Lb;
    OilQuantityUnit oilStyle = OilQuantityUnit::Quarts;
    OptionFlag alwaysCommandN1 = 1; // the reference N1 readouts never blank
    OptionFlag doubleDerate = 1;
    OptionFlag duRealStart = 0;
    OptionFlag flightControlDisplay = 1;
    OptionFlag selectableEngineCompact = 1;
    OptionFlag brakeTemperatureMonitor = 1;

    // IRS
    IrsAlignTime irsAlignTime = IrsAlignTime::Realistic;
    int irsCustomSeconds = 30;

    // GPWS
    OptionFlag gpws2500 = 1;
    OptionFlag gpws1000 = 1;
    OptionFlag gpws500 = 1;
    OptionFlag gpws500Smart = 0; // "five hundred" on non-precision approaches only
    OptionFlag gpws400 = 1;
    OptionFlag gpws300 = 1;
    OptionFlag gpws200 = 1;
    OptionFlag gpws100 = 1;
    OptionFlag gpws50 = 1;
    OptionFlag gpws40 = 1;
    OptionFlag gpws30 = 1;
    OptionFlag gpws20 = 1;
    OptionFlag gpws10 = 1;
    OptionFlag gpwsV1 = 1;
    OptionFlag gpwsAirspeedLow = 1;
    OptionFlag gpwsApproachMins = 1;
    OptionFlag gpwsMins = 1;
    int gpwsSensitivity = 140; // 50 is the most sensitive, 150 the least
    OptionFlag terrainOcean = 1;
    OptionFlag peakMode = 1;

    // CDU and FMC
    OptionFlag cduEntryDelay = 0;
    CduScreenType cdu1Screen = CduScreenType::Lcd;
    CduScreenType cdu2Screen = CduScreenType::Lcd;
    FixPageStyle fixPage = FixPageStyle::Enhanced;
    OptionFlag geometricDes = 1;
    OptionFlag manualOat = 0;
    OptionFlag autoRadioTuning = 0;
    OptionFlag inhibitGw = 1; // no gross weight entry on PERF INIT
    OptionFlag quietClimb = 1;
    OptionFlag resetPerf = 1; // PERF INIT is cleared after a complete flight
    OptionFlag planFuel = 1;
    OptionFlag engineBump = 1;
    OptionFlag abeamPoint = 1;
    OptionFlag acars = 0;
    AcarsWeatherSource acarsWeather = AcarsWeatherSource::Connector;

    bool operator==(const StyleOptions&) const = default;
};
