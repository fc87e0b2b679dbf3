#include "core/first_call.h"

#include <algorithm>

#include "airframe/n1_tables.h"
#include "common/files.h"
#include "common/ini.h"
#include "common/numeric.h"
#include "common/paths.h"
#include "core/ambient_sounds.h"
#include "core/sim_refresh.h"
#include "fmc/route/leg_geometry.h"
#include "fmc/route/modification.h"
#include "fmc/route/shown_winds.h"
#include "nav/airport_filter.h"
#include "nav/database_files.h"
#include "nav/file_problems.h"
#include "nav/magnetic_variation.h"
#include "outputs/fmc_messages.h"
#include "outputs/key_events.h"
#include "panels/start_positions.h"
#include "persistence/items/sections.h"
#include "platform/random.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/mcp.h"
#include "state/core/aircraft_entry.h"
#include "state/nav/database.h"
#include "state/perf/perf_init.h"
#include "state/route/route.h"
#include "state/sim/flight.h"
#include "state/sim/fuel.h"
#include "state/sim/tokens.h"
#include "state/systems/fuel.h"
#include "state/systems/position.h"
#include "variants/variant_profile.h"
#include "vc/link.h"

namespace {

constexpr std::size_t kMaxIdentLength = 24;
constexpr int kAirborneTicksAtAirStart = Seconds(150); // long enough for the takeoff to be over
constexpr double kFuelTemperatureColdStopC = -56;

// Fuel that has stood in the tanks is at the air's temperature, also in a dark aircraft: its gauge would otherwise
// climb from the cold stop for hours once the buses came up. The buses of our own are not up yet, so the simulator's
// switches tell whether it starts with its generators on line; only without them and without fuel does the gauge
// start at its stop.
double StartingFuelTemperatureC() {
    const bool generatorsOn =
        Sim(kGeneratorSwitchToken[Side::Left]).IsSet() || Sim(kGeneratorSwitchToken[Side::Right]).IsSet();
    const bool fuelOnBoard =
        std::ranges::any_of(kTankQuantityToken.items, [](Token tank) { return Sim(tank).IsSet(); });
    return generatorsOn || fuelOnBoard ? OutsideAirTemperatureC() * 0.7 + 5 : kFuelTemperatureColdStopC;
}

// Without it the IDENT page cannot show the crew which data they fly with.
void TellOfMissingIdent(std::string_view path) {
    if (!g_NavDataIdent.empty()) return;
    const std::string_view why = FileExists(path) ? "it gives no NavData in [Ident]" : "it is missing";
    ReportNavFileProblem(ResolvePath(path), std::string(why).append(", so the IDENT page's NAV DATA stays blank"));
}

void ReadDatabaseIdent() {
    constexpr std::string_view kIdentFile = R"(.\Vyrn\737VE\navdata\fmc_ident.txt)";
    const IniFile file = IniFile::Load(kIdentFile);
    const auto read = [&](const char* key) { return file.Get("Ident", key).substr(0, kMaxIdentLength); };
    g_NavDataIdent = read("NavData");
    g_OpProgramIdent = read("OpProgram");
    TellOfMissingIdent(kIdentFile);
}

// Loading stops at the first file that cannot be read; what was loaded before it stays in use.
void LoadNavigationDatabase() {
    LoadMagVarTable();
    if (LoadNavaids() && LoadAirports() && LoadRunways() && LoadFixes() && LoadAirways()) {
        ReadDatabaseIdent();
    } else {
        PostFmcMessageToBoth(MessageClass::Alerting, "DATA BASE INVALID");
    }
    IndexRunwayLengths();
}

// The panel reads its values back from the simulator on every tick, so they have to be there first.
void SendMcpValuesToSimulator() {
    SendKeyEvent(KeyEvent::ApHeadingSet, g_McpHeading);
    SendKeyEvent(KeyEvent::ApAltitudeSet, g_McpAltitude);
    SendKeyEvent(KeyEvent::ApVerticalSpeedSet, ToInt(g_McpVerticalSpeed));
    if (g_McpSpeedIsIas) {
        SendKeyEvent(KeyEvent::ApAirspeedSet, g_McpSpeed);
    } else {
        SendKeyEvent(KeyEvent::ApMachSet, g_McpSpeed / 10);
    }
}

void StartFmc() {
    g_EngineRating = Variant().defaultThrustLb;
    ComputeLegGeometry();
    UpdateLandingAltitude();
    const bool perfInitComplete = HasPredictionData() && g_ZeroFuelWeight.active > 0;
    if (perfInitComplete && g_PerfInitTitleState == PerfInitTitleState::Incomplete) {
        g_PerfInitTitleState = PerfInitTitleState::Active;
    }
    PropagateShownCruiseWinds();
}

// Tables that would otherwise be built on the first tick that uses them, and hold that tick up.
void BuildTablesAhead() {
    FillN1Tables();
    VcGroups();
    PanelAndFmcSections(StateFileKind::AutoSave);
}

} // namespace

void DoFirstCallWork() {
    SeedRandom();
    SetVariantStartPositions();
    RefreshSimVariables(Refresh::First);
    g_LastPosition = {SimLatitudeDeg(), SimLongitudeDeg()};
    PrimeAmbientRates();
    LoadNavigationDatabase();
    SendMcpValuesToSimulator();
    StartFmc();
    BuildTablesAhead();
    if (!OnGround()) g_AirborneTicks = g_TakeoffRollTicks = kAirborneTicksAtAirStart;
    g_FuelTemperature = StartingFuelTemperatureC();
    g_StandbyAltimeterError = 0.4 + Random() % 50 / 100.0;
}
