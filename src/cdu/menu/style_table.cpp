/*
 * Holds the rows behind the panel style options, one list for each StyleCategory, and hands them
 * out through StyleLists. Most rows are plain data: a title, the key of the option, and prompts
 * paired with the values they stand for. Rows that need more carry function pointers, which read
 * and write g_Options directly: one finds the key to mark, one answers a key press in place of
 * storing a choice's value, and one draws extra text. The pointers are read at run time, so a
 * constexpr row can still show live settings.
 */
#include "cdu/menu/style_table.h"

#include "cdu/entries.h"
#include "cdu/fields.h"
#include "common/text.h"
#include "persistence/aircraft_options.h"
#include "state/core/aircraft_entry.h"
#include "state/persistence/options.h"

using enum CduKey;

namespace {

using Choices = std::array<StyleChoice, 4>;

// Fills the first two of the four slots. The other two keep a null prompt, so 3L and 4L offer no
// choice.
constexpr Choices Either(StyleChoice first, StyleChoice second) { return {first, second}; }

constexpr Choices kOffOn = Either({"<OFF", 0}, {"<ON", 1});
// The order decides more than the layout, because an unnamed value is marked as the last choice. A
// stored 2 would mark WITHOUT here, but WITH under kWithoutFirst.
constexpr Choices kWithFirst = Either({"<WITH", 1}, {"<WITHOUT", 0});
constexpr Choices kWithoutFirst = Either({"<WITHOUT", 0}, {"<WITH", 1});
constexpr Choices kAllowInhibit = Either({"<ALLOW", 0}, {"<INHIBIT", 1});
constexpr Choices kDisableEnable = Either({"<DISABLE", 0}, {"<ENABLE", 1});
constexpr Choices kHiddenShown = Either({"<NOT DISPLAY", 0}, {"<DISPLAY", 1});
constexpr Choices kCrtLcd = Either({"<CRT", 0}, {"<LCD", 1});

// 1L removes the thing and leaves its kind for later; 2L and 3L fit one kind or the other.
void ChooseFitAndKind(CduKey key, OptionFlag& fitted, OptionFlag& secondKind) {
    // Without this stop a key such as 4L would count as "not 1L" and fit the thing.
    if (key > L3) return;
    fitted = key != L1;
    // 2L gives fitted 1 and secondKind 0, and 3L gives 1 and 1. 1L sets fitted to 0 and skips this
    // line, so secondKind keeps its value.
    if (fitted) secondKind = key == L3;
}

// Compares with exact values instead of testing for nonzero, so isfd 2, or isfd 1 with isfdRmi 5,
// marks no key. With isfd 0 the value of isfdRmi does not matter.
std::optional<CduKey> MarkedStandby() {
    if (g_Options.isfd == 0) return L1;
    if (g_Options.isfd != 1 || !IsOneOf(g_Options.isfdRmi, 0, 1)) return std::nullopt;
    return g_Options.isfdRmi ? L3 : L2;
}

// The derived style is refreshed after both flags are stored. The refresh also runs for keys below
// 3L, which leave the flags as they were.
void ChooseStandby(const LineSelect& select) {
    ChooseFitAndKind(select.key, g_Options.isfd, g_Options.isfdRmi);
    DeriveStandbyStyle();
}

// 1L passes false and 2L passes true; further keys are ignored. The change goes through
// ApplySingleEfis instead of a plain store of the choice's value.
void ChooseSingleEfis(const LineSelect& select) {
    if (select.key <= L2) ApplySingleEfis(select.key == L2);
}

// Shared by the page's second title line and the index name of the same row, so the two cannot
// drift apart.
constexpr char kPanelSelectorName[] = "PANEL SELECTOR IN VC";

// The standby choices carry no values, so all three default to 0. That is harmless only because
// MarkedStandby and ChooseStandby work from the key; a row without those two functions needs a
// distinct value for each prompt.
constexpr StyleOptionPage kGeneral[] = {
    {"SYSTEM UNITS", 6, "UNIT", Either({"<METRIC SYSTEM", 0}, {"<U.S. SYSTEM", 1}), 21},
    {"UNIT FOR SEL&OAT", 3, "UNIT_OAT", Either({"<ALWAYS IN METRIC", 1}, {"<SAME AS SYSTEM UNIT", 0})},
    {"DISPLAY SYSTEM", 4, "PFDstyle", Either({"<EFIS/MAP", 0}, {"<PFD/ND", 1})},
    {"SFP", 10, "SFP", kWithoutFirst},
    {.title = "STANDBY INSTRUMENTS",
     .titleColumn = 2,
     .optionKey = "ISFD",
     .choices = {{{"<STANDARD"}, {"<ISFD"}, {"<ISFD+RMI"}}},
     .markedChoice = MarkedStandby,
     .choose = ChooseStandby},
    {"HUD", 10, "EnableHUD", kDisableEnable},
    {.title = "CAPT&F0 MINS/BARO",
     .titleColumn = 3,
     .optionKey = "SingleEFIS",
     .choices = Either({"<NOT SYNC", 0}, {"<SYNC", 1}),
     .choose = ChooseSingleEfis},
    {.title = "ALWAYS DISPLAY",
     .titleColumn = 5,
     .optionKey = "PanelSelectVC",
     .choices = kDisableEnable,
     .drawMore = [](const PageWriter& page) { page.Left(1, kPanelSelectorName, 2); },
     .listedName = [] { return kPanelSelectorName; }},
    {"PWS", 10, "PWS", kWithoutFirst},
};

// Worked out afresh on each call, so a change of the standby instruments on the GENERAL list can
// switch this option's availability at once.
bool FailOperationalAvailable() { return g_Options.isfd && g_McpStyle != McpStyle::Standard; }

// APP ALT REST leaves its first slot empty because drawMore writes a heading on the line of 1L, so
// its choices start at 2L with value 1. In AT DISENGAGE LIGHT the text on row 5 completes the
// FLASHING FOR prompt, which is too long for one line.
constexpr StyleOptionPage kAutopilot[] = {
    {"ROLL MODE AFTER TO", 2, "TakeoffHeadingSelect", Either({"<WING LEVEL", 0}, {"<HEADING SELECT", 1})},
    {"GEOMETRIC DESCENT", 3, "GeometricDES", kOffOn, 21},
    {"VNAV ALT", 8, "VNAV_ALT", kWithoutFirst},
    {"CAPTURE GLIDESLOPE", 2, "CaptureGS", Either({"<WITH REAL LOGIC", 0}, {"<INHIBIT BEFORE LOC", 1})},
    {"INHIBIT JOYSTICK", 3, "InhibitJoystick", kAllowInhibit},
    {"INHIBIT THROTTLE", 3, "InhibitThrottle", kAllowInhibit},
    {"INTELLIGENT LVL CHG", 2, "IntelligentLVLCHG", kWithoutFirst},
    {"LNAV ARMED", 7, "WithLNAVArmed", kWithoutFirst},
    {"AUTO THRUST REDUCTION", 1, "AutoThrustReduction", Either({"<MANUAL", 0}, {"<AUTO", 1})},
    {"QUIET CLIMB", 7, "QuietClimb", kWithoutFirst},
    {"CWS DEACTIVE ON APP", 2, "CWSDeactivatedOnApp", kOffOn},
    {"IAN", 10, "WithIAN", kWithFirst},
    {"IAN DISC AP BELOW 50RA", 0, "IANDisengageAPbelow50ft", Either({"<ENGAGE", 0}, {"<DISENGAGE", 1})},
    {.title = "APP ALT REST",
     .titleColumn = 5,
     .optionKey = "CantDelAppAltConstraint",
     .choices = {{{}, {"<CAN NOT DEL IT", 1}, {"<CAN DEL IT", 0}}},
     .drawMore = [](const PageWriter& page) { page.Data(L1, "MCP INTV-ALT"); }},
    {.title = "AT DISENGAGE LIGHT",
     .titleColumn = 2,
     .optionKey = "ATDisengageLightSpeedDeviation",
     .choices = Either({"<STANDARD", 0}, {"<FLASHING FOR", 1}),
     .drawMore = [](const PageWriter& page) { page.Left(5, " SPEED DEVIATION WARNING"); }},
    {"IAN MODE", 8, "IANmode", Either({"<EASY MODE", 0}, {"<REALISTIC MODE", 1})},
    {.title = "FAIL-OP AUTOLAND",
     .titleColumn = 3,
     .optionKey = "FailOperatrionalAutoland",
     .choices = kWithoutFirst,
     .listedName = []() -> const char* {
         // Uses the same test as the row's available function, so the listed name and the
         // availability agree.
         return FailOperationalAvailable() ? "FAIL-OP AUTOLAND" : "FAIL-OP (UNAVAILABLE)";
     },
     .available = FailOperationalAvailable},
};

// Unlike MarkedStandby, this takes any nonzero flag as set, so some key is marked for every stored
// value.
std::optional<CduKey> MarkedSpeedBug() {
    if (!g_Options.speedBug) return L1;
    return g_Options.speedBugAt100 ? L3 : L2;
}

// Switching the bug off with 1L leaves speedBugAt100 alone, so the 80 or 100 knot choice is still
// stored.
void ChooseSpeedBug(const LineSelect& select) {
    ChooseFitAndKind(select.key, g_Options.speedBug, g_Options.speedBugAt100);
}

// PITCH LIMIT puts value 1 beside 1L, so a value must be read from its pair and not from its
// place. The speed bug prompts have no values of their own; 3L, for instance, becomes speedBug 1
// and speedBugAt100 1 in ChooseSpeedBug.
constexpr StyleOptionPage kPfd[] = {
    {"FLIGHT DIRECTOR", 4, "FD", Either({"<INTEGRATED CUE F/D", 0}, {"<SPLIT CUE F/D", 1}), 21},
    {"PFD RISING RUNWAY", 3, "RisingRunway", kOffOn, 21},
    {"LANDING ALT REF BAR", 2, "LandingAltitudeReferenceBar", kOffOn, 21},
    {"GROUNDSPEED DISPLAY", 2, "GS", Either({"<MACH SPEED ONLY", 0}, {"<MACH/GROUND SPEED", 1}), 22},
    {"PITCH LIMIT", 6, "PLI", Either({"<DSPL AT LOW SPEED", 1}, {"<NOT DSPL AT LOW SPEED", 0})},
    {"ANGLE OF ATTACK", 3, "WithAOA", kWithFirst},
    {"NPS", 10, "NPS", kWithFirst},
    {.title = "80 KNOT SPEED BUG",
     .titleColumn = 3,
     .optionKey = "SpeedBug_80_100",
     .choices = {{{"<OFF"}, {"<80KTS"}, {"<100KTS"}}},
     .markColumn = 21,
     .markedChoice = MarkedSpeedBug,
     .choose = ChooseSpeedBug},
    {"PFD RADIO ALTITUDE", 2, "RA", Either({"<DIGITAL", 0}, {"<DIGITAL AND ANALOG", 1})},
};

constexpr StyleOptionPage kNavigationDisplay[] = {
    {"ND RANGE ARCS", 6, "RangeArcs", Either({"<WITHOUT ND RANGE ARCS", 0}, {"<WITH ND RANGE ARCS", 1})},
    {"3NM TCAS RANGE RING", 2, "TCASRangeRing", Either({"<WITHOUT RANGE RING", 0}, {"<WITH RANGE RING", 1})},
    {"TCAS DISPLAY", 6, "ND_AllTCAS", Either({"<WITH REAL LOGIC", 0}, {"<DISPLAY ALL TCAS", 1})},
    {"GO-AROUND LEGS", 3, "GoAroundRouteLine", Either({"<SOLID LINE", 0}, {"<DASH LINE", 1})},
    {"ND HEADING UP", 6, "HeadingUp", Either({"<TRACK", 0}, {"<HEADING", 1})},
};

// ENGINE OIL is the one row here with three values, 0 to 2, so its option cannot be treated as an
// on/off flag.
constexpr StyleOptionPage kDisplayUnit[] = {
    {"FUEL QTY INDICATION", 2, "Fuel", Either({"<ROUND DIAL", 0}, {"<DIGITAL", 1})},
    {"ENGINE OIL", 7, "OilStyle", {{{"<IN QUARTS", 0}, {"<IN LITERS", 1}, {"<IN PERCENT", 2}}}},
    {"COMMAND N1", 7, "DU_CommandN1", Either({"<ALWAYS DISPLAY", 1}, {"<REAL LOGIC", 0})},
    {"DOUBLE DERATE", 6, "DU_DoubleDerate", kWithFirst},
    {"DU START PROCESS", 3, "DU_RealStart", Either({"<FAST", 0}, {"<REAL", 1})},
    {"FLIGHT CONTROL DSPY", 1, "FlightControlDisplay", kHiddenShown},
    {"ENG COMP DSPY", 4, "SelectableEngineCompact", Either({"<SELECTABLE", 1}, {"<UN-SELECTABLE", 0})},
    {"BRAKE TEMP DISPLAY", 2, "BrakeTemperatureMonitor", kHiddenShown},
};

// The choices stand in the order of IrsAlignTime.
std::optional<CduKey> MarkedAlignTime() {
    const IrsAlignTime time = g_Options.irsAlignTime;
    // The range is checked before the value becomes an index, so a stored number outside the enum
    // marks nothing instead of naming a key that has no choice.
    if (time < IrsAlignTime::Realistic || time > IrsAlignTime::Instant) return std::nullopt;
    return LeftKey(Index(time));
}

void ChooseAlignTime(const LineSelect& select) {
    const IrsAlignTime time = kValuesOf<IrsAlignTime>[select.Line()];
    if (time == IrsAlignTime::Custom) {
        const auto seconds = select.Take(ParseInteger(select.Entry(), "d|dd|ddd|dddd"));
        // CUSTOM needs one to four digits from the scratchpad. Without them the function leaves
        // here, before the mode is stored, so both the old mode and the old seconds stay in force.
        if (!seconds) return;
        g_Options.irsCustomSeconds = *seconds;
    }
    g_Options.irsAlignTime = time;
}

// The third slot has no prompt because its text changes: drawMore writes it with the stored
// seconds, such as "<CUSTOM 90 SEC" for 90. ChooseAlignTime still answers 3L.
constexpr StyleOptionPage kIrs[] = {
    {.title = "IRS ALIGNMENT TIME",
     .titleColumn = 3,
     .optionKey = "IRS",
     .choices = {{{"<FULL ALIGNMENT"}, {"<QUICK ALIGNMENT"}, {}, {"<INSTANT"}}},
     .markColumn = 22,
     .drawMore = [](const PageWriter& page) { page.Data(L3, Format("<CUSTOM %d SEC", g_Options.irsCustomSeconds)); },
     .markedChoice = MarkedAlignTime,
     .choose = ChooseAlignTime},
};

// Each titleColumn is set by hand to place the title near the middle. "2500FT CALLOUT" has 14
// letters and starts at 5, while "50FT CALLOUT" has 12 and starts at 6.
constexpr StyleOptionPage kGpws[] = {
    {"2500FT CALLOUT", 5, "GPWS_2500", kWithFirst},
    {"1000FT CALLOUT", 5, "GPWS_1000", kWithFirst},
    {"500FT CALLOUT", 5, "GPWS_500", kWithFirst},
    {"400FT CALLOUT", 5, "GPWS_400", kWithFirst},
    {"300FT CALLOUT", 5, "GPWS_300", kWithFirst},
    {"200FT CALLOUT", 5, "GPWS_200", kWithFirst},
    {"100FT CALLOUT", 5, "GPWS_100", kWithFirst},
    {"50FT CALLOUT", 6, "GPWS_50", kWithFirst},
    {"40FT CALLOUT", 6, "GPWS_40", kWithFirst},
    {"30FT CALLOUT", 6, "GPWS_30", kWithFirst},
    {"20FT CALLOUT", 6, "GPWS_20", kWithFirst},
    {"10FT CALLOUT", 6, "GPWS_10", kWithFirst},
    {"V1 CALLOUT", 7, "GPWS_V1", kWithFirst},
    {"AIRSPEED LOW CALLOUT", 1, "GPWS_AirspeedLow", kWithFirst},
    {"TERRAIN MAP WITH OCEAN", 0, "TerrainOcean", kWithFirst},
    {"TERRAIN MAP MODE", 2, "PeakMode", Either({"<NORMAL MODE", 0}, {"<PEAK MODE", 1})},
};

// A source that has no name counts as the last one.
AcarsWeatherSource WeatherSource() {
    using enum AcarsWeatherSource;
    // Drawing and stepping both read the source through here, so they agree on an unknown value.
    // The stored value itself is replaced only when 2L is pressed.
    return IsOneOf(g_Options.acarsWeather, Connector, ConnectorFile) ? g_Options.acarsWeather : FsgrwFile;
}

void DrawAcars(const PageWriter& page) {
    const auto source = [](AcarsWeatherSource named, const char* name) {
        return WeatherSource() == named ? Green(name) : Small(name);
    };
    page.Left(1, Green("WEATHER"), 1);
    page.Data(L1, OnOffText(g_Options.acars));
    page.Label(L2, " DATA SOURCE");
    // With ACARS off the source names are left out, and ChooseAcars ignores 2L to match.
    if (!g_Options.acars) return;
    page.Data(L2, source(AcarsWeatherSource::Connector, "ASN(API)") + "/" +
                      source(AcarsWeatherSource::ConnectorFile, "ASN(TXT)") + "/" +
                      source(AcarsWeatherSource::FsgrwFile, "FSGRW"));
    page.Left(5, Small("ASN:FOR FSX/P3D"));
    page.Left(6, Small("FSGRW:FOR FS9/FSX/P3D"));
}

void ChooseAcars(const LineSelect& select) {
    if (select.key == L1) g_Options.acars = !g_Options.acars;
    if (select.key == L2 && g_Options.acars) {
        constexpr auto& kSources = kValuesOf<AcarsWeatherSource>;
        // Steps to the next source and wraps at the end: with three sources, index 2 gives (2 + 1)
        // % 3 = 0.
        g_Options.acarsWeather = kSources[(Index(WeatherSource()) + 1) % kSources.size()];
    }
}

// ACARS has no choices at all, since 1L toggles and 2L cycles; DrawAcars and ChooseAcars do the
// whole work of its page.
constexpr StyleOptionPage kCdu[] = {
    {"INHIBIT GW ENTRY", 3, "InhibitGW", kAllowInhibit},
    {"RESET PERF", 7, "ResetPERF", kOffOn},
    {"ENGINE BUMP THRUST", 1, "EngineBump", kWithFirst},
    {"PLAN FUEL", 6, "PlanFuel", kWithFirst},
    {"AUTO SET CABIN ALT CTRL", 0, "AutoFlightLandingAltitude", Either({"<AUTO SET", 1}, {"<NOT SET", 0})},
    {"FIX SYSTEM", 7, "Fix", Either({"<STANDARD FIX PAGE", 1}, {"<ENHANCED FIX PAGE", 0})},
    {"OAT", 10, "OATstyle", Either({"<AUTOMATIC", 0}, {"<MANUAL", 1})},
    {"CDU DATA ENTRY", 6, "CDUstyle", Either({"<WITHOUT DELAY", 0}, {"<WITH DELAY", 1})},
    {"RADIO TUNING", 6, "AutoRadioTuning", Either({"<AUTOMATIC", 1}, {"<MANUAL", 0})},
    {"CDU 1 TYPE", 7, "CDU1color", kCrtLcd},
    {"CDU 2 TYPE", 7, "CDU2color", kCrtLcd},
    {"ABEAM POINTS", 5, "AbeamPoint", kWithoutFirst},
    {.title = "ACARS",
     .titleColumn = 10,
     .optionKey = "ACARS",
     .choices = {},
     .drawMore = DrawAcars,
     .choose = ChooseAcars},
};

// The option stores 0 or 1, not a weight. The pounds and kilograms exist only in the prompt text.
constexpr StyleOptionPage kFuel[] = {
    {"FUEL LOW ALERT", 5, "FuelLowAlert", Either({"<1000LBS/453KGS", 0}, {"<2000LBS/907KGS", 1})},
};

// The rows are matched to StyleCategory by position alone, so they must keep the order of the
// enum; swapping two would open the wrong list for both categories. The first text is the name for
// the index and the second the page title.
constexpr EnumArray<StyleCategory, StyleList> kLists{{
    {"GENERAL", "GENERAL", 10, kGeneral},
    {"AUTOPILOT", "AUTOPILOT", 8, kAutopilot},
    {"PRIMARY FLIGHT DISPLAY", "PFD", 10, kPfd},
    {"NAVIGATION DISPLAY", "NAVIGATION DISPLAY", 2, kNavigationDisplay},
    {"DISPLAY UNIT", "DISPLAY UNIT", 5, kDisplayUnit},
    {"IRS", "IRS", 10, kIrs},
    {"GPWS", "GPWS", 10, kGpws},
    {"CDU", "CDU", 10, kCdu},
    {"FUEL", "FUEL", 10, kFuel},
}};

} // namespace

// The table and the arrays its spans point to have static storage, so the reference stays valid
// for the whole run.
const EnumArray<StyleCategory, StyleList>& StyleLists() { return kLists; }
