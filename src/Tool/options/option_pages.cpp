/*
 * Builds the option pages as data: each page function lists groups of controls, and each control
 * names its option by key and may carry rules that decide from a fleet entry whether it is enabled
 * or marked. Small builder functions fill in the controls, and Detail and BesideChoice then adjust
 * a finished one. OptionPageOf builds the whole set on its first call. No entry is kept here: the
 * methods of OptionControl look up the key in the option table and read or write the entry they
 * are given.
 */
#include "Tool/options/option_pages.h"

#include <algorithm>
#include <utility>

#include "common/option_table.h"

namespace rigwright {
namespace {

using Kind = OptionControl::Kind;
using Rule = OptionControl::Rule;

// The field is a template argument because a Rule is a plain function pointer, which can carry no
// captured data. IsZero<&StyleOptions::captainSeat> is thus a function of its own that fits a
// Rule.
template <auto kOption>
bool IsZero(const FleetEntry& entry) {
    return entry.options.*kOption == 0;
}

// Agrees with two-button Radios, where 1 and any unlisted value show the last button. With 5
// stored, that button is shown and a detail under this rule is enabled.
template <auto kOption>
bool IsNotZero(const FleetEntry& entry) {
    return !IsZero<kOption>(entry);
}

// Stricter than IsNotZero, as 2 fails here. IsMarked uses the same test for a check box without a
// marking rule, so a detail can follow such a box exactly.
template <auto kOption>
bool IsOne(const FleetEntry& entry) {
    return entry.options.*kOption == 1;
}

bool HudIsOptional(const FleetEntry& entry) { return !IsBusinessJet(entry.identity.variant); }

// A business jet counts as having the HUD whatever the stored option says. HudIsOptional disables
// the box for it, so it shows a fixed tick.
bool HasHud(const FleetEntry& entry) { return !HudIsOptional(entry) || entry.options.enableHud; }

bool CanBeFailOperational(const FleetEntry& entry) { return entry.options.isfd && entry.model.mcp; }

// Stated as an exclusion: everything outside the three modes, not only the page's Custom Time,
// leaves the time field enabled.
bool TakesAlignmentTime(const FleetEntry& entry) {
    return !IsOneOf(entry.options.irsAlignTime, IrsAlignTime::Realistic, IrsAlignTime::Fast, IrsAlignTime::Instant);
}

OptionControl Check(const char* key, const char* text, Rule enabledIf = nullptr, Rule markedIf = nullptr) {
    return {.kind = Kind::CheckBox, .key = key, .text = text, .enabledIf = enabledIf, .markedIf = markedIf};
}

OptionControl Choices(Kind kind, const char* key, std::vector<OptionChoice> choices, std::optional<int> otherwise) {
    return {.kind = kind, .key = key, .choices = std::move(choices), .otherwise = otherwise};
}

// For the values from 0 up. The last button stands for every other value too.
OptionControl Radios(const char* key, std::initializer_list<const char*> texts) {
    std::vector<OptionChoice> choices;
    // The size before each insertion is the value, so three texts get 0, 1 and 2. At least one
    // text is needed, because back() below reads the last.
    for (const char* text : texts) choices.push_back({text, static_cast<int>(choices.size())});
    // The list is copied, not moved: the order in which arguments are evaluated is unspecified, so
    // a move could empty the vector before back() reads it.
    return Choices(Kind::RadioButtons, key, choices, choices.back().value);
}

// Value 1 and all unlisted values show the second text. Where the first text stands for 1, Choices
// has to be called directly, as for AutoRadioTuning.
OptionControl DropDown(const char* key, const char* zero, const char* other, const char* label = "") {
    OptionControl control = Choices(Kind::DropDown, key, {{zero, 0}, {other, 1}}, 1);
    control.text = label;
    return control;
}

OptionControl Slider(const char* key, int low, int high, int tickEvery) {
    return {.kind = Kind::Slider, .key = key, .range = {low, high, tickEvery}};
}

OptionControl Number(const char* key, const char* unit) { return {.kind = Kind::NumberEdit, .key = key, .text = unit}; }

// A detail of the control above, which counts only while `enabledIf` holds.
OptionControl Detail(Rule enabledIf, OptionControl control) {
    // This replaces an enabling rule the control already had, so the two do not combine.
    control.enabledIf = enabledIf;
    control.indented = true;
    return control;
}

// A detail of one of the radio buttons above, on that button's line.
OptionControl BesideChoice(int choice, OptionControl detail) {
    detail.besideChoice = choice;
    return detail;
}

OptionPage GeneralPage() {
    const std::vector<OptionGroup> left{
        {"Startup State", {Radios("StartupState", {"State of Last Exit", "Cold And Dark", "Normal"})}},
        {"Display Type", {Radios("PFDstyle", {"EFIS/Map", "PFD/ND"})}},
        {"Unit",
         {Radios("UNIT", {"Metric System", "U.S. System"}),
          Check("UNIT_OAT", "SEL and OAT always display in Celsius")}},
        {"Joystick Sensitivity", {Slider("JoystickSensitivity", 200, 1500, 130)}},
    };
    // The seat options hold the opposite of their boxes: 0 ticks "Hide captain seat". That
    // inversion lies in the marking rule alone, since Store passes on the value it is given.
    const std::vector<OptionGroup> right{
        {"Standby Flight Instruments",
         {Radios("ISFD", {"Standard Standby Flight Instruments", "Integrated Standby Flight Display"}),
          Detail(IsNotZero<&StyleOptions::isfd>, Check("ISFD_RMI", "Standby Radio Magnetic Indicator"))}},
        {"Options",
         {
             Check("SFP", "Short-Field Performance(SFP) Package"),
             Check("EnableHUD", "HUD(Option for 600~900ER, Standard for BBJ~BBJ3)", HudIsOptional, HasHud),
             Check("SingleEFIS", "Sync Captain and F/O MINS/BARO"),
             Check("CaptainSeat", "Hide captain seat in VC mode", nullptr, IsZero<&StyleOptions::captainSeat>),
             Check("FOSeat", "Hide F/O seat in VC mode", nullptr, IsZero<&StyleOptions::foSeat>),
             Check("PWS", "Predictive Windshear(FSX+ASN needed)"),
             Check("PanelSelectVC", "Always display panel selector at VC"),
         }},
    };
    return {"General", {left, right}};
}

// Each key is looked up in the option table, so its spelling can change only together with the
// table's.
OptionPage AutopilotPage() {
    const std::vector<OptionGroup> left{
        {"Options",
         {
             Check("GeometricDES", "With Geometric Descent"),
             Check("CantDelAppAltConstraint", "ALT INTV can't delete approach altitude constraints"),
             Check("CaptureGS", "Allow GS Capture Before LOC Capture"),
             Check("InhibitJoystick", "Inhibit Joystick When Autopilot Engaged"),
             Check("InhibitThrottle", "Inhibit throttle When Autothrottle Engaged"),
             Check("IntelligentLVLCHG", "LVL CHG Use 400fpm For Short Climb/Descent"),
             Check("WithLNAVArmed", "With LNAV Armed mode"),
             Check("AutoThrustReduction", "Automatic Thrust Reduction After Takeoff"),
             Check("QuietClimb", "With Quiet Climb (It enables CUTBACK in CDU TAKEOFF REF 2/2 page)"),
             Check("CWSDeactivatedOnApp", "CWS Deactivated On Approach"),
             Check("WithIAN", "With IAN(Integrated Approach Navigation)"),
             Check("IANDisengageAPbelow50ft", "Disengage Autopilot During IAN Approach And Below 50ft Radio Altitude"),
             Check("VNAV_ALT", "With VNAV ALT"),
             Check("ATDisengageLightSpeedDeviation", "A/T Disengage Light Flashing for Airspeed Deviation Warning"),
             Check("FailOperatrionalAutoland", "Fail-Operational Autoland", CanBeFailOperational),
         }},
    };
    const std::vector<OptionGroup> right{
        {"Takeoff Roll Mode", {Radios("TakeoffHeadingSelect", {"Wing Level", "Heading Select"})}},
        {"IAN Mode", {Radios("IANmode", {"Easy Mode", "Realistic Mode"})}},
    };
    return {"Autopilot", {left, right}};
}

OptionPage PfdPage() {
    const std::vector<OptionGroup> left{
        {"Options",
         {
             Check("RisingRunway", "Show Rising Runway"),
             Check("LandingAltitudeReferenceBar", "Show Landing Altitude Reference Bar"),
             Check("GS", "Show groundspeed when Mach number is less than 0.40"),
             Check("PLI", "Show Pitch Limit Indication at low speed"),
             Check("WithAOA", "Show Angle of Attack Indication"),
             Check("NPS", "Show Navigation Performance Scales Indications"),
             Check("SpeedBug_80_100", "Show 80Kts/100Kts Speed Bug"),
             Detail(IsOne<&StyleOptions::speedBug>, Radios("SpeedBug_80or100", {"80kts", "100kts"})),
         }},
    };
    // The first flight director button stands for 1 and the second for 0, so position and value
    // differ: a stored 1 gives index 0, while 0 and an unlisted 2 give index 1.
    const std::vector<OptionGroup> right{
        {"Radio Altitude (For EFIS/Map mode only)", {Radios("RA", {"Digital", "Round dial"})}},
        {"Flight Director",
         {Choices(Kind::RadioButtons, "FD", {{"Split Axis Command Bars", 1}, {"Integrated Cue Command Bars", 0}}, 0)}},
    };
    return {"PFD", {left, right}, /*ignoresCancelKey=*/true};
}

OptionPage NdPage() {
    const OptionGroup options{
        "Options",
        {
            Check("RangeArcs", "Show Range Arcs"),
            Check("TCASRangeRing", "Show 3NM TCAS Range Ring"),
            Check("ND_AllTCAS", "Show All Traffic"),
            Check("GoAroundRouteLine", "Show Go-Around Legs in Cyan Dash Line"),
            Check("ND_AirportFilter", "Show airport with runway length more than"),
            Detail(IsNotZero<&StyleOptions::airportFilter>, Number("ND_AirportFilterDistance", "ft")),
        }};
    const OptionGroup headingUp{"Heading Up", {Radios("HeadingUp", {"TRK On Top", "HDG On Top"})}};
    return {"ND", {{options}, {headingUp}}};
}

OptionPage DuPage() {
    const std::vector<OptionGroup> left{
        {"Fuel Quantity Indication",
         {Radios("Fuel", {"Round Dial Fuel Quantity Indication", "Digital Fuel Quantity Indication with Total Fuel"})}},
        {"Oil Quantity Indication", {Radios("OilStyle", {"In Quarts", "In Liters", "In Percent"})}},
    };
    const OptionGroup options{"Options",
                              {
                                  Check("DU_CommandN1", "Always display Reference N1 Readouts"),
                                  Check("DU_DoubleDerate", "With Double Derate"),
                                  Check("DU_RealStart", "Realistic DU Start Process"),
                                  Check("FlightControlDisplay", "Flight Controls Page On Lower DU"),
                                  Check("SelectableEngineCompact", "With Selectable Engine Compact Display"),
                                  Check("BrakeTemperatureMonitor", "With Brake Temperature Monitor"),
                              }};
    return {"DU", {left, {options}}, /*ignoresCancelKey=*/true};
}

OptionPage IrsPage() {
    const std::vector<OptionChoice> times{
        {"Realistic Alignment", 0}, {"Fast Alignment (1/5 Of Normal Time)", 1}, {"Custom Time", 2}, {"Instant", 3}};
    // No choice covers unlisted values here, so with 7 stored no button is selected. The time
    // field stands beside choice 2, Custom Time, whose value and position are both 2; reordering
    // the list means checking that number.
    const OptionGroup alignment{"IRS Alignment Time",
                                {Choices(Kind::RadioButtons, "IRS", times, std::nullopt),
                                 BesideChoice(2, Detail(TakesAlignmentTime, Number("IRS_Second", "second")))}};
    return {"IRS", {{alignment}}};
}

OptionPage GpwsPage() {
    // The 500 ft box stands out of sequence, right before the detail that depends on it. Normal or
    // smart callout can be chosen only while gpws500 is exactly 1.
    const OptionGroup callouts{
        "Altitude Callouts",
        {
            Check("GPWS_2500", "2500 ft"),
            Check("GPWS_1000", "1000 ft"),
            Check("GPWS_400", "400 ft"),
            Check("GPWS_300", "300 ft"),
            Check("GPWS_200", "200 ft"),
            Check("GPWS_100", "100 ft"),
            Check("GPWS_50", "50 ft"),
            Check("GPWS_40", "40 ft"),
            Check("GPWS_30", "30 ft"),
            Check("GPWS_20", "20 ft"),
            Check("GPWS_10", "10 ft"),
            Check("GPWS_500", "500 ft"),
            Detail(IsOne<&StyleOptions::gpws500>,
                   Radios("GPWS_500_Smart", {"Normal Callout", "Smart Callout\n(For Non-Precision Approach)"})),
            Check("GPWS_ApproachMins", "Approach Mins"),
            Check("GPWS_Mins", "Mins"),
        },
        /*columns=*/2};
    // The water box depends on the Mode buttons in the group nested inside its own. Its rule
    // accepts any peakMode but 0, which matches the buttons, as they show Peak Mode for those same
    // values.
    const std::vector<OptionGroup> right{
        {"Speed Callouts", {Check("GPWS_V1", "V1(Takeoff Decision Speed)"), Check("GPWS_AirspeedLow", "Airspeed Low")}},
        {.title = "Terrain Map",
         .controls = {Check("TerrainOcean", "Display Water At Sea Level Elevation",
                            IsNotZero<&StyleOptions::peakMode>)},
         .innerGroups = {{"Mode", {Radios("PeakMode", {"Normal Mode", "Peak Mode"})}}}},
        {"GPWS Sensitivity", {Slider("GPWS_Sensitivity", 50, 150, 10)}},
    };
    return {"GPWS", {{callouts}, right}};
}

OptionPage CduPage() {
    // The ACARS box is ticked by the same rule that enables its weather choice. A stored 2
    // therefore shows a ticked box with enabled buttons, where the default test for 1 would leave
    // it unticked.
    const std::vector<OptionGroup> left{
        {"Options",
         {
             Check("InhibitGW", "GW entry inhibited"),
             Check("ResetPERF", "Clear PERF INIT Page After Complete Flight"),
             Check("EngineBump", "Takeoff Bump Thrust"),
             Check("PlanFuel", "With Plan Fuel"),
             Check("AutoFlightLandingAltitude", "Auto Send Altitude Data To Cabin Pressurization Panel"),
             Check("AbeamPoint", "Abeam Points"),
         }},
        {"ACARS",
         {Check("ACARS", "Wind Data Source", nullptr, IsNotZero<&StyleOptions::acars>),
          Detail(IsNotZero<&StyleOptions::acars>, Radios("ACARSWeather", {"ASN(API)", "ASN(TXT)", "FSGRW"}))}},
    };
    // AutoRadioTuning lists Auto as 1 before Manual as 0, an order DropDown cannot give, and its
    // unlisted values show Manual. The other drop-downs count from 0, so a stored 4 shows their
    // second text.
    const std::vector<OptionGroup> right{
        {"FIX Page", {DropDown("Fix", "Enhanced", "Standard")}},
        {"OAT", {DropDown("OATstyle", "Auto", "Manual")}},
        {"Data Entry", {DropDown("CDUstyle", "Without Delay", "With Delay")}},
        {"Radio Tuning", {Choices(Kind::DropDown, "AutoRadioTuning", {{"Auto", 1}, {"Manual", 0}}, 0)}},
        {"CDU Type",
         {DropDown("CDU1color", "CRT", "LCD", "Left"), DropDown("CDU2color", "CRT", "LCD", "Right")},
         /*columns=*/2},
    };
    return {"CDU", {left, right}};
}

OptionPage FuelPage() {
    const OptionGroup alert{"Fuel Low Alert",
                            {Radios("FuelLowAlert", {"Below 1000lbs/453kgs", "Below 2000lbs/907kgs"})}};
    return {"Fuel", {{alert}}};
}

} // namespace

// The key must be in the option table, as the result of the lookup is used without a test. A new
// control therefore needs its table entry first.
int OptionControl::Value(const FleetEntry& entry) const { return FindOption(key)->get(entry.options); }

void OptionControl::Store(FleetEntry& entry, int value) const { FindOption(key)->set(entry.options, value); }

bool OptionControl::IsEnabled(const FleetEntry& entry) const { return !enabledIf || enabledIf(entry); }

bool OptionControl::IsMarked(const FleetEntry& entry) const { return markedIf ? markedIf(entry) : Value(entry) == 1; }

// Gives a position in the list, not a value. For the FD buttons with values 1 and 0, a stored 3 is
// not found, the second search looks for the fallback 0, and the result is 1.
int OptionControl::ChoiceShown(const FleetEntry& entry) const {
    auto choice = std::ranges::find(choices, Value(entry), &OptionChoice::value);
    if (choice == choices.end() && otherwise) choice = std::ranges::find(choices, *otherwise, &OptionChoice::value);
    return choice == choices.end() ? -1 : static_cast<int>(choice - choices.begin());
}

// The list must follow the order of OptionTab, since position alone ties a page to its tab:
// General first, Fuel ninth. The pages are built once and live until the program ends, so the
// reference can be kept.
const OptionPage& OptionPageOf(OptionTab tab) {
    static const EnumArray<OptionTab, OptionPage> pages{
        {GeneralPage(), AutopilotPage(), PfdPage(), NdPage(), DuPage(), IrsPage(), GpwsPage(), CduPage(), FuelPage()}};
    return pages[tab];
}

} // namespace rigwright
