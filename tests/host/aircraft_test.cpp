/*
 * Exercises the simulated aircraft, its sound buffers and its SimConnect and panel servers. The
 * fixture builds a new Simulator for each test, so token values, held variables and open
 * connections do not pass from one test to the next. Input goes in through key events, direct
 * placement or named variables, Tick lets time pass where a test needs it, and results are read
 * back in the raw units and scales of the tokens. Frame records arrive through a callback instead,
 * which leaves their bytes in a global buffer.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/countdown.h"
#include "common/numeric.h"
#include "host/installation.h"
#include "host/simulator.h"
#include "state/sim/engines.h"
#include "variants/profiles.h"

namespace {

std::vector<std::byte> g_LastRecord;

// Messages of another kind leave the buffer alone, so it keeps the latest object data. The
// callback is a plain function without a context argument of its own, which is why the bytes go to
// a global.
void KeepRecord(const SimConnectMessage& message) {
    if (message.kind == SimConnectMessage::Kind::ObjectData)
        g_LastRecord.assign(message.record.begin(), message.record.end());
}

// Copies with memcpy because the record is packed: a field can start at an offset that does not
// suit its alignment, such as the position at 12. The offset is not checked against the size of
// the record, so a test must assert the size first.
template <typename T>
T FieldOfRecord(std::size_t offset) {
    T value{};
    std::memcpy(&value, g_LastRecord.data() + offset, sizeof(T));
    return value;
}

class StandIn : public testing::Test {
protected:
    double Get(Token token) { return simulator.aircraft.variables.Get(token); }
    void Key(KeyEvent event, int value = 0) { simulator.panelServer.SendKeyEvent(event, value); }

    host::Simulator simulator{{.variant = &kVariant800, .root = host::SampleFolder()}};
};

TEST_F(StandIn, KeyEventsMoveTheirTokensWithTheSimulatorsSignsAndScales) {
    // The rows run in order on one simulator. The second FuelValve2Toggle therefore expects 0
    // after the first gave 1, and the squawk and Nav1 rows depend on the values the simulator
    // starts with. Some scales are not linear: half the aileron input gives 5/16 of 20 degrees,
    // and a quarter of the rudder input gives 1/8 of 26. For the ADF, the digits 1 2 3 4 5 split
    // into 0x234 in the main token and 1 and 5 in the high and low bytes of the extension.
    const struct {
        KeyEvent event;
        int value;
        Token token;
        double expected;
    } kCases[] = {
        {KeyEvent::ElevatorSet, 16383, Token::Elevator, Radians(-19.5)},
        {KeyEvent::ElevatorSet, -16383, Token::Elevator, Radians(22.5)},
        {KeyEvent::AileronSet, 8192, Token::Aileron, Radians(-20.0 * 5 / 16)},
        {KeyEvent::RudderSet, -4096, Token::Rudder, Radians(26.0 / 8)},
        {KeyEvent::TrimSet, 16383, Token::StabiliserTrim, Radians(15)},
        {KeyEvent::TrimAxis, 16383, Token::StabiliserTrim, Radians(-15)},
        {KeyEvent::LeftBrakeAxis, 16383, Token::LeftBrake, 32767},
        {KeyEvent::LeftBrakeAxis, -16383, Token::LeftBrake, 0},
        {KeyEvent::SpoilersAxis, 1, Token::SpoilerHandle, 8192},
        {KeyEvent::ApMachSet, 78, Token::ApMach, 0.78},
        {KeyEvent::ApVerticalSpeedSet, -1500, Token::ApVerticalSpeed, -1500},
        {KeyEvent::FuelValve2Toggle, 0, Token::Engine2FuelValve, 1},
        {KeyEvent::FuelValve2Toggle, 0, Token::Engine2FuelValve, 0},
        {KeyEvent::Adf1Set, 0x12345000, Token::Adf1Frequency, 0x234},
        {KeyEvent::Adf1Set, 0x12345000, Token::Adf1FrequencyExtension, 0x105},
        {KeyEvent::SquawkTensDown, 0, Token::TransponderCode, 0x1270},
        {KeyEvent::Nav1Swap, 0, Token::Nav1Frequency, 0x1300},
    };
    for (const auto& [event, value, token, expected] : kCases) {
        Key(event, value);
        // For the angles, 1e-4 radian is about 0.006 degree.
        EXPECT_NEAR(Get(token), expected, 1e-4) << "event " << Index(event) << " with " << value;
    }
}

TEST_F(StandIn, AnEngineLightsOnlyWithStarterMixtureAndFuelValve) {
    Key(KeyEvent::Mixture1Set, 16384);
    Key(KeyEvent::Mixture2Set, 16384);
    // Only the first valve is opened. Engine 2 gets mixture and starter below but no fuel, so it
    // shows that the valve is needed.
    Key(KeyEvent::FuelValve1Toggle);
    simulator.Tick(Seconds(30));
    EXPECT_EQ(Get(Token::Engine1Running), 0);

    Key(KeyEvent::Starter1Set, 1);
    Key(KeyEvent::Starter2Set, 1);
    simulator.Tick(Seconds(30));
    EXPECT_GT(Get(Token::Engine1N2), 56);
    EXPECT_EQ(Get(Token::Engine2Running), 0);

    // The engine has to keep running by itself once the starter is released.
    Key(KeyEvent::Starter1Set, 0);
    simulator.Tick(Seconds(5));
    EXPECT_EQ(Get(Token::Engine1Running), 1);
    Key(KeyEvent::Mixture1Set, 0);
    simulator.Tick();
    EXPECT_EQ(Get(Token::Engine1Running), 0);
}

TEST_F(StandIn, TheOilWarmsFromTheAirsTemperatureAfterAStartAndCoolsSlowlyAfterAShutdown) {
    const double airC = Get(Token::OutsideAirTemperature);
    // The token counts 1.8 units to the kelvin: 518.4 gives 288 K, which is 15 C with the 273 used
    // here.
    const auto oilC = [this] { return Get(kEngineOilTemperatureToken[Side::Left]) / 1.8 - 273; };
    EXPECT_NEAR(oilC(), airC, 0.01);

    Key(KeyEvent::Mixture1Set, 16384);
    Key(KeyEvent::FuelValve1Toggle);
    Key(KeyEvent::Starter1Set, 1);
    simulator.Tick(Seconds(30));
    Key(KeyEvent::Starter1Set, 0);
    simulator.Tick(Seconds(5));
    ASSERT_EQ(Get(Token::Engine1Running), 1);
    const double justStartedC = oilC();
    EXPECT_LT(justStartedC, airC + 10);
    simulator.Tick(Seconds(60));
    EXPECT_GT(oilC(), justStartedC + 5);
    simulator.Tick(Minutes(15));
    const double warmC = oilC();
    EXPECT_GT(warmC, airC + 20);

    Key(KeyEvent::Mixture1Set, 0);
    simulator.Tick(Minutes(5));
    EXPECT_LT(oilC(), warmC);
    // Less than half of the warmth above the air may be lost in five minutes: with air at 15 C and
    // oil at 75 C, the oil must still be above 45 C.
    EXPECT_GT(oilC(), warmC - (warmC - airC) / 2) << "oil keeps its heat for a long while";
}

TEST_F(StandIn, APlacedAircraftFindsTheFieldAndTheStandardAtmosphere) {
    simulator.aircraft.PlaceOnGround(35.25, -92, 95);
    EXPECT_NEAR(Get(Token::BaroAltitude), 433, 0.01);
    EXPECT_NEAR(Get(Token::RadioHeight), 4.88, 0.01);
    // The heading given as 95 reads 90 by the magnetic compass, so the two differ by 5 degrees at
    // this place.
    EXPECT_DOUBLE_EQ(Get(Token::MagneticHeading), 90);

    simulator.aircraft.PlaceInFlight(0, 0, 90, 35000, 250);
    EXPECT_NEAR(Get(Token::OutsideAirTemperature), -54.3, 0.1);
    EXPECT_NEAR(Get(Token::AmbientPressure) / 16, 238.4, 0.1);
    // The 250 kt are airspeed as indicated: at 35000 ft that is Mach 0.741, whereas a true
    // airspeed of 250 kt would be only about Mach 0.43.
    EXPECT_NEAR(Get(Token::Mach) / 20480, 0.741, 0.001);
    EXPECT_EQ(Get(Token::OnGround) + Get(Token::NoseGear), 0);
}

TEST_F(StandIn, ASoundsPositionAdvancesAndReturnsToZeroAtItsEnd) {
    // Position counts bytes: 1000 samples of 2 bytes make 2000 bytes a second. Half a second gives
    // 1000, and a looped run of 2.5 s gives 5000, which wraps twice to 1000.
    const Wave oneSecond{.samplesPerSecond = 1000, .blockAlign = 2, .samples = std::string(2000, 0)};
    const auto buffer = simulator.sound.CreateBuffer("tone.wav", oneSecond);
    buffer->Play(false);
    simulator.Tick(Seconds(0.5));
    EXPECT_EQ(buffer->Position(), 1000U);
    simulator.Tick(Seconds(1));
    EXPECT_EQ(buffer->Position(), 0U);

    buffer->Play(true);
    simulator.Tick(Seconds(2.5));
    EXPECT_EQ(buffer->Position(), 1000U);
}

// The module names its frame's variables once, at connection, often before the aircraft has set them.
TEST_F(StandIn, AFrameRecordCarriesItsVariablesAsTheyStandAtEachFrame) {
    host::SimConnectServer& server = simulator.simConnect;
    host::Variables& variables = simulator.aircraft.variables;
    const auto define = [&](const char* first) {
        server.AddToDefinition(7, first, "feet", SimDataType::Float64);
        server.AddToDefinition(7, "exit open:1", "percent", SimDataType::Int32);
        server.AddToDefinition(7, "plane where", "", SimDataType::LatLonAlt);
        server.RequestEveryFrame(3, 7);
        server.Dispatch(KeepRecord);
    };
    ASSERT_TRUE(server.Open("test"));
    define("cabin height");
    server.SendFrame("");
    // The three fields lie without padding at offsets 0, 8 and 12. The assertion also guards the
    // reads below, which do not check bounds.
    ASSERT_EQ(g_LastRecord.size(), sizeof(double) + sizeof(int32_t) + sizeof(host::StationPosition));
    EXPECT_EQ(FieldOfRecord<double>(0), 0);

    variables.Set("CABIN HEIGHT", 8000);
    variables.Set("EXIT OPEN:1", 100);
    variables.SetPosition("PLANE WHERE", {.latitude = 1, .longitude = 2, .altitudeM = 3});
    server.SendFrame("");
    EXPECT_EQ(FieldOfRecord<double>(0), 8000);
    EXPECT_EQ(FieldOfRecord<int32_t>(8), 100);
    EXPECT_EQ(FieldOfRecord<host::StationPosition>(12).longitude, 2);

    // A held value wins over the one that was set, and it outlasts the connection: the last check
    // still reads 40.
    variables.Hold("EXIT OPEN:1", 40);
    server.SendFrame("");
    EXPECT_EQ(FieldOfRecord<int32_t>(8), 40);

    variables.Set("CABIN PRESSURE", 11);
    server.Close();
    ASSERT_TRUE(server.Open("test again"));
    define("cabin pressure");
    server.SendFrame("");
    // Had the old definition survived, the first field would still be the cabin height, 8000.
    EXPECT_EQ(FieldOfRecord<double>(0), 11) << "a new connection keeps nothing of the old definition";
    EXPECT_EQ(FieldOfRecord<int32_t>(8), 40);
}

TEST_F(StandIn, AVariableReadByNameAndIndexIsTheOneWrittenUnderThatNameAndIndex) {
    const PanelServices& panel = host::PanelServer::Table();
    host::Variables& variables = simulator.aircraft.variables;
    const int32_t exitOpen = panel.aircraftVariableId("exit open");
    EXPECT_EQ(panel.aircraftVariable(exitOpen, 0, 2), 0);

    variables.Set("EXIT OPEN:2", 100);
    // A name without an index is stored as index 0, so index 1 still reads 0 below.
    variables.Set("EXIT OPEN", 50);
    EXPECT_EQ(panel.aircraftVariable(exitOpen, 0, 2), 100);
    EXPECT_EQ(panel.aircraftVariable(exitOpen, 0, 0), 50);
    EXPECT_EQ(panel.aircraftVariable(exitOpen, 0, 1), 0);
    EXPECT_EQ(panel.aircraftVariable(panel.aircraftVariableId("exit closed"), 0, 2), 0);

    variables.Hold("EXIT OPEN:2", 30);
    EXPECT_EQ(panel.aircraftVariable(exitOpen, 0, 2), 30);
    // An empty hold releases the variable, so the value set next is the one read.
    variables.Hold("EXIT OPEN:2", std::nullopt);
    variables.Set("EXIT OPEN:2", 70);
    EXPECT_EQ(panel.aircraftVariable(panel.aircraftVariableId("EXIT OPEN"), 0, 2), 70);
}

} // namespace
