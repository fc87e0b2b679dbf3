/*
 * Ties each style option's key in text to its word in a block of numbers and to its field in
 * StyleOptions. One table holds these ties, so code that reads or writes options can loop over
 * rows or look one up by key instead of naming every field. Row builds an entry from a pointer to
 * the field, and OptionTable and FindOption are the ways in from outside. The table is constant
 * and holds no option values itself: those stay in the StyleOptions object that is handed to a
 * row's functions.
 */
#include "common/option_table.h"

#include <type_traits>

namespace {

// The field is a template argument, not a function argument, so each field gets its own pair of
// lambdas that capture nothing. Such lambdas convert to plain function pointers and can stand in a
// constexpr table. `values` is what the option may hold: most rows keep the default, while a row
// such as "IRS" passes its own limits, {0, 3}.
template <auto kField>
constexpr OptionRow Row(std::string_view key, int blockWord, OptionValues values = kOffOrOn) {
    // Through int, fields of different types share one signature, and a caller need not know the
    // type behind a row.
    return {key, blockWord, [](const StyleOptions& options) { return static_cast<int>(options.*kField); },
            [](StyleOptions& options, int value) {
                // `options.*kField` is an lvalue, so decltype gives a reference type, and the
                // reference has to go before the cast can name the field's own type. The cast does
                // not look at `values`: a number outside the limits is stored as the type takes
                // it, so a caller with unchecked input has to compare it first.
                options.*kField = static_cast<std::remove_reference_t<decltype(options.*kField)>>(value);
            },
            values};
}

// Users' files and the companion module rely on these spellings and places. Word 49 of the block is not an option but
// the style of the mode control panel, and SFP comes after the two ISFD words there.
constexpr OptionRow kOptions[] = {
    Row<&StyleOptions::unit>("UNIT", 0),
    Row<&StyleOptions::flightDirector>("FD", 1),
    Row<&StyleOptions::risingRunway>("RisingRunway", 2),
    Row<&StyleOptions::landingAltitudeReferenceBar>("LandingAltitudeReferenceBar", 3),
    Row<&StyleOptions::groundSpeed>("GS", 4),
    Row<&StyleOptions::speedBug>("SpeedBug_80_100", 5),
    Row<&StyleOptions::irsAlignTime>("IRS", 6, {0, 3}),
    Row<&StyleOptions::geometricDes>("GeometricDES", 7),
    Row<&StyleOptions::fixPage>("Fix", 8),
    Row<&StyleOptions::fuelGauge>("Fuel", 9),
    Row<&StyleOptions::pfdStyle>("PFDstyle", 10),
    Row<&StyleOptions::radioAltitude>("RA", 11),
    Row<&StyleOptions::startupState>("StartupState", 12, {0, 2}),
    Row<&StyleOptions::joystickSensitivity>("JoystickSensitivity", 13, {200, 1500}),
    Row<&StyleOptions::cduEntryDelay>("CDUstyle", 14),
    Row<&StyleOptions::rangeArcs>("RangeArcs", 15),
    Row<&StyleOptions::tcasRangeRing>("TCASRangeRing", 16),
    Row<&StyleOptions::cdu1Screen>("CDU1color", 17),
    Row<&StyleOptions::cdu2Screen>("CDU2color", 18),
    Row<&StyleOptions::manualOat>("OATstyle", 19),
    Row<&StyleOptions::autoRadioTuning>("AutoRadioTuning", 20),
    Row<&StyleOptions::pitchLimitIndication>("PLI", 21),
    Row<&StyleOptions::oatAlwaysCelsius>("UNIT_OAT", 22),
    Row<&StyleOptions::gpws2500>("GPWS_2500", 23),
    Row<&StyleOptions::gpws1000>("GPWS_1000", 24),
    Row<&StyleOptions::gpws500>("GPWS_500", 25),
    Row<&StyleOptions::gpws400>("GPWS_400", 26),
    Row<&StyleOptions::gpws300>("GPWS_300", 27),
    Row<&StyleOptions::gpws200>("GPWS_200", 28),
    Row<&StyleOptions::gpws100>("GPWS_100", 29),
    Row<&StyleOptions::gpws50>("GPWS_50", 30),
    Row<&StyleOptions::gpws40>("GPWS_40", 31),
    Row<&StyleOptions::gpws30>("GPWS_30", 32),
    Row<&StyleOptions::gpws20>("GPWS_20", 33),
    Row<&StyleOptions::gpws10>("GPWS_10", 34),
    Row<&StyleOptions::gpwsV1>("GPWS_V1", 35),
    Row<&StyleOptions::gpwsAirspeedLow>("GPWS_AirspeedLow", 36),
    Row<&StyleOptions::gpwsSensitivity>("GPWS_Sensitivity", 37, {50, 150}),
    Row<&StyleOptions::alwaysCommandN1>("DU_CommandN1", 38),
    Row<&StyleOptions::doubleDerate>("DU_DoubleDerate", 39),
    Row<&StyleOptions::duRealStart>("DU_RealStart", 40),
    Row<&StyleOptions::airportFilter>("ND_AirportFilter", 41),
    Row<&StyleOptions::airportFilterRunwayFt>("ND_AirportFilterDistance", 42, kAnyValue),
    Row<&StyleOptions::vnavAlt>("VNAV_ALT", 43),
    Row<&StyleOptions::allTcas>("ND_AllTCAS", 44),
    Row<&StyleOptions::captureGsBeforeLoc>("CaptureGS", 45),
    Row<&StyleOptions::inhibitJoystick>("InhibitJoystick", 46),
    Row<&StyleOptions::inhibitThrottle>("InhibitThrottle", 47),
    Row<&StyleOptions::failOperationalAutoland>("FailOperatrionalAutoland", 48),
    Row<&StyleOptions::intelligentLvlChg>("IntelligentLVLCHG", 50),
    Row<&StyleOptions::withLnavArmed>("WithLNAVArmed", 51),
    Row<&StyleOptions::inhibitGw>("InhibitGW", 52),
    Row<&StyleOptions::irsCustomSeconds>("IRS_Second", 53, kAnyValue),
    Row<&StyleOptions::speedBugAt100>("SpeedBug_80or100", 54),
    Row<&StyleOptions::headingUp>("HeadingUp", 55),
    Row<&StyleOptions::oilStyle>("OilStyle", 56, {0, 2}),
    Row<&StyleOptions::flightControlDisplay>("FlightControlDisplay", 57),
    Row<&StyleOptions::selectableEngineCompact>("SelectableEngineCompact", 58),
    Row<&StyleOptions::brakeTemperatureMonitor>("BrakeTemperatureMonitor", 59),
    Row<&StyleOptions::gpws500Smart>("GPWS_500_Smart", 60),
    Row<&StyleOptions::gpwsApproachMins>("GPWS_ApproachMins", 61),
    Row<&StyleOptions::gpwsMins>("GPWS_Mins", 62),
    Row<&StyleOptions::autoThrustReduction>("AutoThrustReduction", 63),
    Row<&StyleOptions::quietClimb>("QuietClimb", 64),
    Row<&StyleOptions::cwsDeactivatedOnApp>("CWSDeactivatedOnApp", 65),
    Row<&StyleOptions::resetPerf>("ResetPERF", 66),
    Row<&StyleOptions::fuelLowAlert>("FuelLowAlert", 67),
    Row<&StyleOptions::takeoffRoll>("TakeoffHeadingSelect", 68),
    Row<&StyleOptions::planFuel>("PlanFuel", 69),
    Row<&StyleOptions::engineBump>("EngineBump", 70),
    Row<&StyleOptions::withAoa>("WithAOA", 71),
    Row<&StyleOptions::ianDisengageApBelow50Ft>("IANDisengageAPbelow50ft", 72),
    Row<&StyleOptions::nps>("NPS", 73),
    Row<&StyleOptions::withIan>("WithIAN", 74),
    Row<&StyleOptions::terrainOcean>("TerrainOcean", 75),
    Row<&StyleOptions::peakMode>("PeakMode", 76),
    Row<&StyleOptions::goAroundRouteDashed>("GoAroundRouteLine", 77),
    Row<&StyleOptions::autoFlightLandingAltitude>("AutoFlightLandingAltitude", 78),
    Row<&StyleOptions::cantDelAppAltConstraint>("CantDelAppAltConstraint", 79),
    Row<&StyleOptions::shortFieldPerformance>("SFP", 82),
    Row<&StyleOptions::isfd>("ISFD", 80),
    Row<&StyleOptions::isfdRmi>("ISFD_RMI", 81),
    Row<&StyleOptions::atDisengageLightSpeedDeviation>("ATDisengageLightSpeedDeviation", 83),
    Row<&StyleOptions::enableHud>("EnableHUD", 84),
    Row<&StyleOptions::ianMode>("IANmode", 85),
    Row<&StyleOptions::singleEfis>("SingleEFIS", 86),
    Row<&StyleOptions::captainSeat>("CaptainSeat", 87),
    Row<&StyleOptions::foSeat>("FOSeat", 88),
    Row<&StyleOptions::predictiveWindshear>("PWS", 89),
    Row<&StyleOptions::abeamPoint>("AbeamPoint", 90),
    Row<&StyleOptions::acars>("ACARS", 91),
    Row<&StyleOptions::acarsWeather>("ACARSWeather", 92, {0, 2}),
    Row<&StyleOptions::panelSelectVc>("PanelSelectVC", 93),
};

} // namespace

// The span views an array with static storage that is built at compile time, so it stays valid for
// the whole run and can be used during static initialisation. A row's index is not its block word:
// "IntelligentLVLCHG" is at index 49 but has word 50, and "SFP" with word 82 comes before "ISFD"
// with word 80. Code that fills or reads the block must take the word from the row.
std::span<const OptionRow> OptionTable() { return kOptions; }

// Compares the whole key and, unlike the names in IniFile, with regard to case: "unit" does not
// find "UNIT". Null means that no option has this key, so check before using the result. A linear
// search is enough for a table of under a hundred rows.
const OptionRow* FindOption(std::string_view key) {
    // By reference, since the address returned must be that of the table's own row; a copy would
    // be gone after the loop.
    for (const OptionRow& row : kOptions) {
        if (row.key == key) return &row;
    }
    return nullptr;
}
