/*
 * Reads and writes the options of a cockpit as INI files, both for single entries and for named
 * templates. Reading lays a file over a set of starting values by way of the option table, and
 * writing follows a fixed list of keys so that new files have a steady order. Templates use the
 * same reading path as entries but a slightly different key order.
 */
#include "Tool/options/option_files.h"

#include <algorithm>
#include <string_view>

#include "Tool/app/installation.h"
#include "common/files.h"
#include "common/option_table.h"
#include "common/text.h"

namespace rigwright {
namespace {

constexpr char kExtension[] = ".ini";

// The order of the keys in a new file.
constexpr std::string_view kKeyOrder =
    "UNIT FD RisingRunway LandingAltitudeReferenceBar GS SpeedBug_80_100 IRS GeometricDES Fix Fuel PFDstyle RA "
    "StartupState JoystickSensitivity RangeArcs CDUstyle TCASRangeRing GoAroundRouteLine CDU1color CDU2color OATstyle "
    "AutoRadioTuning PLI UNIT_OAT SFP SingleEFIS CaptainSeat FOSeat PWS EnableHUD VNAV_ALT GPWS_2500 GPWS_1000 "
    "GPWS_500 GPWS_400 GPWS_300 GPWS_200 GPWS_100 GPWS_50 GPWS_40 GPWS_30 GPWS_20 GPWS_10 GPWS_V1 GPWS_AirspeedLow "
    "TerrainOcean PeakMode GPWS_Sensitivity DU_CommandN1 DU_DoubleDerate DU_RealStart ND_AirportFilter "
    "ND_AirportFilterDistance ND_AllTCAS CaptureGS InhibitJoystick InhibitThrottle FailOperatrionalAutoland "
    "IntelligentLVLCHG WithLNAVArmed ATDisengageLightSpeedDeviation InhibitGW IRS_Second SpeedBug_80or100 HeadingUp "
    "OilStyle FlightControlDisplay SelectableEngineCompact BrakeTemperatureMonitor GPWS_500_Smart GPWS_ApproachMins "
    "GPWS_Mins AutoThrustReduction QuietClimb CWSDeactivatedOnApp ResetPERF FuelLowAlert TakeoffHeadingSelect IANmode "
    "PlanFuel AutoFlightLandingAltitude EngineBump WithAOA WithIAN IANDisengageAPbelow50ft NPS "
    "CantDelAppAltConstraint ISFD ISFD_RMI AbeamPoint ACARS ACARSWeather PanelSelectVC";

// A template has PWS ahead of the two seats.
std::vector<std::string_view> TemplateKeyOrder() {
    std::vector<std::string_view> keys = SplitWords(kKeyOrder);
    const auto windshear = std::ranges::find(keys, "PWS");
    // Moves PWS to the front of the stretch that begins at CaptainSeat, so CaptainSeat, FOSeat,
    // PWS becomes PWS, CaptainSeat, FOSeat. Both keys must be in the list, with CaptainSeat first.
    std::rotate(std::ranges::find(keys, "CaptainSeat"), windshear, windshear + 1);
    return keys;
}

// The options passed in are the starting values; a key that the file lacks leaves its value as it
// was.
StyleOptions ReadOptionsOver(StyleOptions options, const IniFile& file) {
    for (const OptionRow& row : OptionTable()) {
        if (const auto text = file.Find(kOptionSection, row.key)) row.set(options, LeadingInt(*text));
    }
    return options;
}

void WriteOptions(IniFile& file, const StyleOptions& options, const std::vector<std::string_view>& keys) {
    // The result of FindOption is used unchecked, so each key in the order list must also be in
    // the option table.
    for (std::string_view key : keys) file.SetInt(kOptionSection, key, FindOption(key)->get(options));
}

std::string TemplatePath(const std::string& name) { return g_ToolPaths.templateFolder + name + kExtension; }

} // namespace

std::string OptionFilePath(const std::string& name) { return g_ToolPaths.myConfigFolder + name + kExtension; }

// Starts from the defaults of StyleOptions itself, whatever the variant.
StyleOptions ReadEntryOptions(const std::string& path) { return ReadOptionsOver({}, IniFile::Load(path)); }

StyleOptions ReadDefaultOptions(Variant variant) {
    const IniFile styles = IniFile::Load(g_ToolPaths.styles);
    // The variant's own default for short fields goes in first, so that the styles file can still
    // override it.
    StyleOptions options = ReadOptionsOver({.shortFieldPerformance = InfoOf(variant).shortFieldByDefault}, styles);
    // Set after the table has been read, so this value wins. Business jets have the display
    // switched on whatever the file says; for the others it comes from the key HUD, and is off if
    // that is missing.
    options.enableHud = IsBusinessJet(variant) ? 1 : styles.GetInt(kOptionSection, "HUD", 0);
    return options;
}

void WriteEntryOptions(IniFile& file, const StyleOptions& options) {
    WriteOptions(file, options, SplitWords(kKeyOrder));
}

// The file ".ini" is a template too, though to the file system it has no extension. Listed unsorted, in the file
// system's own order.
std::vector<std::string> TemplateNames() {
    std::vector<std::string> names;
    for (const std::string& file : ListFilesAsStored(g_ToolPaths.templateFolder)) {
        // The last dot counts, so "a.b.ini" is the template "a.b". For ".ini" the dot is at 0 and
        // the name is empty, from which TemplatePath builds ".ini" again.
        const std::size_t dot = file.rfind('.');
        if (EqualsIgnoringCase(Slice(file, dot), kExtension)) names.push_back(file.substr(0, dot));
    }
    return names;
}

StyleOptions LoadTemplate(const std::string& name) { return ReadEntryOptions(TemplatePath(name)); }

// A name with a folder in it would write the template outside its folder, so it is refused and the user asked again.
Problem SaveTemplate(const std::string& name, const StyleOptions& options) {
    // Checked before a path is built from the name, so a refused name opens no file and creates no
    // folder.
    if (!IsSafeFileStem(name)) return '"' + name + "\" cannot be the name of a file, please enter another one.";
    FileEdit file(TemplatePath(name), /*mayCreateFolder=*/true);
    // Set ahead of the options, so that it comes before them in a new file.
    file.ini.Set(kOptionSection, "DefaultPanelState", "");
    WriteOptions(file.ini, options, TemplateKeyOrder());
    return file.Save();
}

} // namespace rigwright
