/*
 * Draws the engine and systems pages from engine, fuel, brake and hydraulic values that the tests
 * set, and checks the numbers, pointers and colours that come out. The fixture starts the engines,
 * lets them run for four seconds and clears what would disturb the readings; from then on nothing
 * advances the simulation, so a test can change one value and draw again. Most checks go straight
 * to one page function through Draw, while the start test also takes the whole upper display
 * through PictureOf. State builds up within a test, so later checks rest on what earlier lines
 * have set.
 */
#include "canvas/fonts.h"
#include "displays/composers.h"
#include "displays/eicas/pages.h"
#include "state/autoflight/approach.h"
#include "state/core/aircraft_entry.h"
#include "state/panels/anti_ice.h"
#include "state/panels/engine_display_control.h"
#include "state/panels/engines.h"
#include "state/panels/transfer.h"
#include "state/perf/ground_tests.h"
#include "state/perf/thrust.h"
#include "state/persistence/options.h"
#include "state/sim/engines.h"
#include "state/sim/fuel.h"
#include "state/systems/anti_ice.h"
#include "state/systems/engine_indication.h"
#include "state/systems/engine_start.h"
#include "state/systems/equipment/engines.h"
#include "state/systems/equipment/flight_controls.h"
#include "state/systems/equipment/fuel.h"
#include "state/systems/equipment/instruments.h"
#include "state/systems/fuel.h"
#include "state/systems/hydraulics.h"
#include "state/systems/wheel_brakes.h"
#include "state/vc/exterior.h"
#include "tests/support/cockpit.h"
#include "tests/support/displays.h"

namespace {

using enum Side;

// No tick runs after the start, so the indications stay as a test sets them.
class EnginePages : public Cockpit {
protected:
    using PageFunction = void (*)(Canvas&, DisplayIndex);

    // The clearing has to come after the run, since the ticks work on the same state. A running
    // light-off timer lowers the EGT limit and a running started timer holds back the oil pressure
    // caution, so either would change the colours that the tests expect.
    void SetUp() override {
        Cockpit::SetUp();
        StartWithEnginesRunning();
        RunSeconds(4);
        g_EgtScatter = {};
        g_EngineStartedTimer = {};
        g_LightOffTimer = {};
    }

    // Calls the page function directly and with the upper display's index, whichever page it is;
    // this matches the palette in colors.
    static Canvas Draw(PageFunction page) {
        Canvas canvas(kDisplayUnitSize, TypefaceOf(FontFamily::DisplayUnit));
        page(canvas, DisplayIndex::UpperDu);
        return canvas;
    }
    static Canvas Primary() { return Draw(DrawEnginePrimaryFuelUsed); }
    static void Set(const PerSide<Token>& token, Side engine, double value) { Sim(token[engine]).value = value; }

    static void SaveAllPages(const std::string& scene) {
        SavePicture(Primary(), "engine_primary_" + scene);
        SavePicture(Draw(DrawEngineCompact), "engine_compact_" + scene);
        SavePicture(Draw(DrawEngineSecondaryPage), "engine_secondary_" + scene);
        SavePicture(Draw(DrawSystemsPage), "systems_" + scene);
        // The full format is drawn in the EfisMap style. Afterwards the style is set to PfdNd and
        // not to its former value, so a scene that needs another style must choose it after this
        // call.
        g_Options.pfdStyle = DisplayStyle::EfisMap;
        SavePicture(Draw(DrawEngineFullFormat), "engine_full_" + scene);
        g_Options.pfdStyle = DisplayStyle::PfdNd;
    }

    const DisplayPalette& colors = ColorsOf(DisplayIndex::UpperDu);
};

TEST_F(EnginePages, ShowAStart) {
    Set(kEngineRunningToken, Right, 0);
    Set(kEngineStarterToken, Right, 1);
    Set(kEngineN1Token, Right, 4.2);
    Set(kEngineN2Token, Right, 12);
    // The token holds the temperature in degrees Rankine, the page shows Celsius.
    Set(kEngineEgtToken, Right, CelsiusToRankine(310));
    g_EngineStartSwitch[Right] = EngineStartPosition::Ground;
    g_StartValveOpenAlert[Right] = g_LowOilPressureAlert[Right] = true;
    SaveAllPages("start");

    const Point dial{173, 140};
    const Canvas picture = PictureOf(DisplayIndex::UpperDu);
    EXPECT_TRUE(ShowsText(picture, "START VALVE", {383, 24}, kBlack));
    EXPECT_TRUE(ShowsText(picture, "PRESSURE", {383, 77}, kBlack));
    EXPECT_TRUE(ShowsText(picture, "310", {218, 113}, colors.white));
    EXPECT_TRUE(ShowsLine(picture, ArcPoint(dial, 39, 171.71), ArcPoint(dial, 47, 171.71), colors.red));

    g_EgtStartFlash[Right] = true;
    // The flash depends on the tick count. At this tick the reading is in its black phase.
    Sim(Token::TickCount).value = 27;
    EXPECT_TRUE(ShowsText(Primary(), "310", kBlack));
    g_EgtDisplayDelay[Right].Start(1);
    EXPECT_FALSE(ShowsText(Primary(), "310"));
    // Stopped again so that the blank reading in the next check can be due to the start switch
    // alone.
    g_EgtDisplayDelay[Right].Stop();
    g_EngineStartSwitch[Right] = EngineStartPosition::Off;
    EXPECT_FALSE(ShowsText(Primary(), "310"));
}

TEST_F(EnginePages, ShowExceedances) {
    Set(kEngineN1Token, Left, 120);
    Set(kEngineEgtToken, Left, CelsiusToRankine(960));
    Set(kEngineOilPressureToken, Left, 3000);
    Set(kEngineOilTemperatureToken, Left, 1000);
    Set(kEngineOilQuantityToken, Left, 4915);
    Set(kEngineVibrationToken, Left, 4.5);
    g_EngineFailing[Right] = true;
    g_HydPressure = {1000, 3300};
    g_HydReservoir[HydSystem::A] = 0.5;
    g_BrakeTemperature = {{{2.4, 3.0}, {4.9, 9.9}}};
    g_FuelImbalanceLowSide = Left;
    g_Options.fuelGauge = FuelGaugeStyle::RoundDial;
    SaveAllPages("exceedance");

    const Canvas compact = Draw(DrawEngineCompact);
    EXPECT_TRUE(ShowsText(compact, "120.0", {115, 36}, colors.red));
    EXPECT_TRUE(ShowsFill(compact, Pie({53, 65}, 38, 0, 220), colors.red));
    EXPECT_TRUE(ShowsText(compact, "21", {60, 234}, colors.amber));
    EXPECT_TRUE(ShowsText(compact, "283", {60, 254}, colors.red));
    // The quantity and the vibration are expected in black, which can be read only on a filled
    // ground, while the temperature above turns red itself.
    EXPECT_TRUE(ShowsText(compact, "6", {60, 274}, kBlack));
    EXPECT_TRUE(ShowsText(compact, "4.5", {60, 294}, kBlack));
    EXPECT_TRUE(ShowsText(compact, "ENG FAIL", {173, 150}, colors.amber));

    const Canvas secondary = Draw(DrawEngineSecondaryPage);
    EXPECT_TRUE(ShowsFill(secondary, Polygon({{171, 348.7}, {184, 343.7}, {184, 353.7}}), colors.white));
    EXPECT_TRUE(ShowsFill(secondary, Polygon({{171, 235}, {184, 230}, {184, 240}}), colors.red));
    EXPECT_TRUE(ShowsText(secondary, "LO", {163, 314}, colors.white));

    const Canvas full = Draw(DrawEngineFullFormat);
    EXPECT_TRUE(ShowsLine(full, ArcPoint({286, 348}, 31, 90), {286, 348}, colors.red));
    EXPECT_TRUE(ShowsLine(full, ArcPoint({382, 348}, 31, 252), {382, 348}, colors.amber));
    EXPECT_TRUE(ShowsStroke(full, Arc({286, 273}, 31, 340, 27.5), colors.white));

    // The same pressure that was amber is white while the timer after an engine start is running.
    g_EngineStartedTimer[Left].Start(200);
    EXPECT_TRUE(ShowsText(Draw(DrawEngineCompact), "21", {60, 234}, colors.white));
}

TEST_F(EnginePages, EgtLimitsDependOnThePhase) {
    // Neighbouring rows differ in one condition. 730 is fine in a running engine but red while it
    // lights off or is not running; the latch keeps 700 red; 930 is white with takeoff thrust and
    // amber without it; 951 is red even with takeoff thrust.
    const struct {
        int egtC;
        bool running, lightingOff, takeoffThrust, latched;
        Color color;
    } cases[] = {
        {730, true, false, false, false, colors.white}, {730, true, true, false, false, colors.red},
        {730, false, false, false, false, colors.red},  {700, false, false, false, true, colors.red},
        {930, true, false, true, false, colors.white},  {930, true, false, false, false, colors.amber},
        {951, true, false, true, false, colors.red},
    };
    for (const auto& row : cases) {
        Set(kEngineEgtToken, Left, CelsiusToRankine(row.egtC));
        Set(kEngineRunningToken, Left, row.running);
        // The timer is shared by the rows, so a row without light-off must undo the one before it;
        // -1 leaves it not running.
        g_LightOffTimer[Left].Start(row.lightingOff ? 10 : -1);
        g_TakeoffThrustTimer = row.takeoffThrust ? 100 : kNoTakeoffThrust;
        g_EgtExceedLatch[Left] = row.latched;
        EXPECT_TRUE(ShowsText(Primary(), std::to_string(row.egtC), {98, 113}, row.color));
    }
}

TEST_F(EnginePages, ThrustModeTemperaturesAndReference) {
    Sim(Token::TotalAirTemperature).value = 0.05;
    g_N1LimitModeCode = N1LimitModeCode::ReducedTakeoff1;
    // -10 degrees Celsius is 14 Fahrenheit, the green +14 below.
    g_AssumedTemperature = -10;
    g_Options.unit = UnitSystem::Us;
    g_Options.oatAlwaysCelsius = 0;
    g_N1Reference = {95.26, 0};
    g_EngineAntiIceSwitch[Left] = true;
    g_CowlValvePosition[Left] = 85;
    Canvas picture = Primary();
    EXPECT_TRUE(ShowsText(picture, "+13", {60, 1}, colors.white));
    EXPECT_TRUE(ShowsText(picture, "D-TO 1", {113, 10}, colors.green));
    EXPECT_TRUE(ShowsText(picture, "+14", {202, 1}, colors.green));
    EXPECT_TRUE(ShowsText(picture, "95.3", {111, 21}, colors.green));
    EXPECT_TRUE(ShowsText(picture, "TAI", {31, 32}, colors.amber));

    g_Options.doubleDerate = 0;
    g_TakeoffOat = kNoTemperature;
    g_IrsTestPhase[Left] = AdiruTestPhase::ValuesShown;
    // REV takes the place of the left engine's 95.3. The right engine, whose reference is 0, shows
    // dashes.
    Sim(Token::Engine1ThrustLever).previous = -0.2;
    g_ReverserPosition[Left] = 95;
    picture = Primary();
    EXPECT_TRUE(ShowsText(picture, "R-TO"));
    EXPECT_TRUE(ShowsText(picture, "+35"));
    EXPECT_TRUE(ShowsText(picture, "REV", {106, 21}, colors.amber));
    EXPECT_TRUE(ShowsText(picture, "---.-", {231, 21}));

    g_N1SetSelector = N1SetPosition::Both;
    EXPECT_TRUE(ShowsText(Primary(), "MAN"));
    g_CduSelfTestPhase = SelfTestPhase::Continuous;
    EXPECT_TRUE(ShowsText(Primary(), "CON"));
}

TEST_F(EnginePages, FuelFlowAndQuantity) {
    Set(kEngineFuelFlowToken, Left, 5000);
    // The five tanks add up to 6,774, which gives the total of 6.8. Blanking the centre tank's
    // quantity takes the total away too, since it could no longer be trusted to be whole.
    g_TankQuantity = {5234, 40, 1000, 300, 200};
    g_FuelLowAlert[Right] = true;
    g_FuelImbalanceLowSide = Right;
    Canvas picture = Primary();
    // 5,000 lb an hour is 2,268 kg, shown in thousands.
    EXPECT_TRUE(ShowsText(picture, "2.27", {77, 206}));
    EXPECT_TRUE(ShowsText(picture, "5.23", {287, 369}, colors.white));
    EXPECT_TRUE(ShowsText(picture, "LOW", {398, 381}, colors.amber));
    EXPECT_TRUE(ShowsText(picture, "6.8", {330, 402}));

    g_CenterTankQuantityBlank = true;
    EXPECT_FALSE(ShowsText(Primary(), "6.8"));

    g_Options.unit = UnitSystem::Us;
    g_Options.fuelGauge = FuelGaugeStyle::RoundDial;
    g_FuelUsed[Left] = 1.5;
    // While this timer runs, the fuel used stands where the flow was: 1.5 x 2.2046 = 3.31 thousand
    // pounds.
    g_FuelUsedShowTimer.Start(10);
    picture = Primary();
    EXPECT_TRUE(ShowsText(picture, "3.31", {77, 206}));
    EXPECT_TRUE(ShowsText(picture, "USED", {113, 223}));
    // The round gauge shows the last three digits apart: 5,234 goes to 5,230 and leaves 230, and
    // 40 is padded to 040. The change of unit does not convert the tank quantities.
    EXPECT_TRUE(ShowsText(picture, "230", {314, 374}, colors.white));
    EXPECT_TRUE(ShowsText(picture, "040", {403, 374}, colors.amber));
}

TEST_F(EnginePages, AutolandStatusCanBeCancelled) {
    g_Options.failOperationalAutoland = g_Options.isfd = 1;
    g_AircraftConfigLoaded = g_NoLand3Alert = true;
    EXPECT_TRUE(ShowsText(Primary(), "NO LAND 3", {250, 104}, colors.amber));
    // The alert itself stays true; cancelling just hides the message.
    g_AutolandAlertCancel = AutolandAlertCancel::Cancelled;
    EXPECT_FALSE(ShowsText(Primary(), "NO LAND 3"));
}

TEST_F(EnginePages, SystemsPage) {
    Sim(Token::Aileron).value = Sim(Token::Aileron).previous = 0.6;
    Sim(Token::Elevator).value = -0.5;
    Sim(Token::Rudder).value = 0.6;
    g_RudderIndicationLimited = true;
    g_SpoilerPanelDeflection = {0, 0, 0, 0, 0, 0, 52, 38, 38, 33, 33, 60};
    g_BrakeTemperature[Right] = {3.0, 4.9};
    g_HydPressure = {2950, 3010};
    g_HydReservoir[HydSystem::B] = 0.5;
    // System B's pressure reaches the page by way of the right unit, so 3010 is missing until the
    // source selector puts both sides on the left one.
    g_DeuInoperative[Right] = true;

    const Canvas picture = Draw(DrawSystemsPage);
    // Single points that must lie on the white pointers for the deflections set above; a pointer
    // that moves off its point fails the check.
    EXPECT_EQ(ColorAt(picture, {51, 333.5}), colors.white);
    EXPECT_EQ(ColorAt(picture, {373, 192.5}), colors.white);
    EXPECT_EQ(ColorAt(picture, {204, 304}), colors.white);
    EXPECT_EQ(ColorAt(picture, {232, 374}), colors.white);
    EXPECT_EQ(ColorAt(picture, {323, 222}), colors.white);
    EXPECT_TRUE(ShowsFill(picture, Rect{267, 136, 6, 25}, colors.white));
    EXPECT_TRUE(ShowsText(picture, "4.9", {339, 140}, colors.amber));
    EXPECT_TRUE(ShowsText(picture, "RF", {275, 38}));
    EXPECT_TRUE(ShowsText(picture, "2950", {191, 62}));
    EXPECT_FALSE(ShowsText(picture, "3010"));

    g_DisplaysSourceSelector = Transfer::BothOnLeft;
    EXPECT_TRUE(ShowsText(Draw(DrawSystemsPage), "3010"));
}

} // namespace
