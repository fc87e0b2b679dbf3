/*
 * Drives the cockpit the way an outside program does, by command numbers, and checks what can be
 * read back by byte offsets in the published state block. The Sdk fixture sends a number by
 * mailbox, window message or key and publishes the block at once, so a test can look before any
 * tick has run; tests of per-tick logic run ticks in between. SdkOfVariant then repeats the checks
 * of block layout, command rows and extreme input for each entry of kVariants. A changed number or
 * offset shows up here as a failure.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <source_location>

#include "displays/formats.h"
#include "external/command_table.h"
#include "external/sdk_commands.h"
#include "external/sdk_state.h"
#include "host/sdk_client.h"
#include "panels/engines.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/roll.h"
#include "state/autoflight/vnav.h"
#include "state/core/aircraft_position.h"
#include "state/external/sdk_blocks.h"
#include "state/pages/flight_ident.h"
#include "state/panels/audio.h"
#include "state/panels/cabin.h"
#include "state/panels/control_stand.h"
#include "state/panels/efis.h"
#include "state/panels/engine_display_control.h"
#include "state/panels/lights.h"
#include "state/panels/warnings.h"
#include "state/perf/perf_init.h"
#include "state/route/route.h"
#include "state/route/route_status.h"
#include "state/sim/engines.h"
#include "state/systems/apu.h"
#include "state/systems/autobrake.h"
#include "state/systems/clocks.h"
#include "state/systems/doors.h"
#include "state/systems/electrical.h"
#include "state/systems/engine_control.h"
#include "state/systems/engine_start.h"
#include "state/systems/equipment/engines.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"
#include "state/systems/trim_indications.h"
#include "systems/doors.h"
#include "tests/support/cockpit.h"

namespace {

using testing::ElementsAre;

struct Span {
    int first;
    // With one number given, as in {309}, the span covers that number alone. Both ends are
    // included.
    int last = first;
};

std::set<int> NumbersIn(std::initializer_list<Span> spans) {
    std::set<int> numbers;
    for (const Span& span : spans) {
        for (int number = span.first; number <= span.last; ++number) numbers.insert(number);
    }
    return numbers;
}

// The commands from `first` on put the field at `offset` to these values, in this order.
struct Settings {
    int first;
    int offset;
    // {4, 3240, {3, 0}} says that command 4 makes the field 3 and command 5 makes it 0.
    std::vector<int> values;
};

// An outside program knows numbers and offsets only.
class Sdk : public Cockpit {
protected:
    // The mailbox is overwritten, served and published in one go, with no tick. What the command
    // changes directly is therefore readable on return, while anything left to the per-tick logic
    // has to wait until the test runs ticks and the block is written again.
    void Command(int number, double parameter = 0) {
        Host().companion.CommandMailbox() = {.command = number, .parameter = parameter};
        ExecuteSdkMailboxCommand();
        PublishSdkState();
    }

    void Message(int number, int parameter) {
        Send(CommandId(number), parameter);
        PublishSdkState();
    }

    // Goes straight to the row, past the key table and the wait for a tick. The road still travels
    // with the call, and rows may answer it differently: with its guard closed, 457 moves its
    // switch by mailbox but not by key.
    void Key(int number) {
        Commands().Perform(CommandId(number), {.road = CommandRoad::Keyboard});
        PublishSdkState();
    }

    char* Block() { return reinterpret_cast<char*>(&Host().companion.SdkState()); }
    int Int(int offset) { return host::ReadSdkInt(Host(), offset); }
    double Real(int offset) { return host::ReadSdkDouble(Host(), offset); }
    std::string Text(int offset) { return Block() + offset; }

    // The second round begins where the first ended, so that the first command has something to do too.
    void ExpectSettings(std::initializer_list<Settings> table) {
        for (const auto& [first, offset, values] : table) {
            // Three values give six steps, 0 1 2 0 1 2. For {14, 3256, three} that is commands 14,
            // 15 and 16, twice over.
            for (int step = 0; step < 2 * std::ssize(values); ++step) {
                const int place = step % std::ssize(values);
                Command(first + place);
                EXPECT_EQ(Int(offset), values[place]) << "command " << first + place;
            }
        }
    }
};

TEST_F(Sdk, AnOutsideProgramSeesWhatItHasCommanded) {
    StartWithEnginesRunning();
    SendByMailbox(CommandId(102));
    SendByMailbox(CommandId(1232), 12000);
    EXPECT_THAT(TakeSent(KeyEvent(66124)), testing::Contains(12000));
    SendByMailbox(CommandId(1222));
    EXPECT_THAT(TakeSent(KeyEvent(66389)), ElementsAre(1));
    RunTicks(2);
    EXPECT_EQ(Int(76), 0);
    EXPECT_EQ(Int(3392), 12000);
    EXPECT_EQ(Int(3752), 5);
    EXPECT_EQ(Int(3820), 1);
}

TEST_F(Sdk, EachSetCommandShowsAtItsSwitch) {
    const std::vector offOn{0, 1}, onOff{1, 0}, three{0, 1, 2}, four{0, 1, 2, 3}, five{0, 1, 2, 3, 4};
    // Fields behind a guard count from 1, because 0 stands for a closed guard. The names give the
    // order in which consecutive commands set the values: offOn starts at 0, onOff at 1.
    const std::vector seven{0, 1, 2, 3, 4, 5, 6}, eight{0, 1, 2, 3, 4, 5, 6, 7}, guarded2{1, 2}, guarded3{1, 2, 3};
    StartWithEnginesRunning();
    // While its guard is closed, the first command of the row at 42 or 450 is ignored. The second
    // command of such a row goes first here, so that the table starts with the guard open.
    Command(43);
    Command(451);
    Command(454);
    // The rows run in one cockpit and leave their marks on each other. Field 3240 is set by three
    // rows, to 3, 2 and 1, and each of them ends at 0, so the next one does not find a part left
    // over from the one before.
    ExpectSettings({
        {1, 3244, onOff},
        {1, 4008, onOff},
        {4, 3240, {3, 0}},
        {14, 3256, three},
        {28, 3216, guarded3},
        {33, 3348, three},
        {38, 3352, three},
        {42, 3236, guarded2},
        {46, 84, three},
        {50, 112, offOn},
        {53, 120, offOn},
        {56, 116, offOn},
        {63, 0, seven},
        {72, 216, eight},
        {82, 224, eight},
        {92, 220, eight},
        {102, 76, three},
        {107, 80, three},
        {111, 228, offOn},
        {114, 60, offOn},
        {117, 200, offOn},
        {120, 232, offOn},
        {123, 236, offOn},
        {127, 280, onOff},
        {135, 192, three},
        {140, 196, three},
        {144, 320, offOn},
        {147, 324, offOn},
        {150, 328, offOn},
        {153, 332, offOn},
        {158, 368, offOn},
        {161, 372, offOn},
        {164, 408, offOn},
        {167, 412, offOn},
        {170, 404, offOn},
        {174, 416, four},
        {180, 420, four},
        {189, 600, onOff},
        {192, 636, onOff},
        {195, 632, offOn},
        {202, 440, onOff},
        {227, 560, five},
        {240, 692, offOn},
        {252, 756, offOn},
        {328, 996, offOn},
        {331, 1004, offOn},
        {335, 1000, three},
        {368, 1076, offOn},
        {371, 1084, offOn},
        {375, 1080, three},
        {408, 1156, offOn},
        {411, 1164, offOn},
        {415, 1160, three},
        {420, 1308, eight},
        {429, 1316, guarded2},
        {433, 1312, seven},
        {441, 1320, offOn},
        {444, 1404, offOn},
        {450, 1340, guarded2},
        {453, 1344, guarded2},
        {457, 1336, guarded3},
        {467, 1356, guarded2},
        {476, 1420, {1, 0, 2, 3}},
        {482, 1444, {0, 2}},
        {486, 1460, four},
        {492, 1464, four},
        {498, 1456, three},
        {504, 1484, {2, 0}},
        {507, 1488, {2, 0}},
        {510, 1492, onOff},
        {513, 1496, onOff},
        {517, 1500, three},
        {522, 1540, three},
        {527, 1576, three},
        {546, 1608, three},
        {551, 1612, three},
        {556, 1624, {2, 0}},
        {559, 1628, {2, 0}},
        {562, 1632, {4, 0}},
        {567, 1636, guarded3},
        {572, 1640, guarded3},
        {576, 1668, guarded2},
        {579, 1672, guarded2},
        {582, 1680, offOn},
        {585, 1660, guarded2},
        {589, 1664, three},
        {592, 1712, {0, 2}},
        {600, 1740, {0, 2}},
        {602, 1736, {0, 2}},
        {619, 1964, onOff},
        {625, 1960, offOn},
        {633, 1968, three},
        {638, 1980, three},
        {643, 1972, four},
        {650, 1976, eight},
        {665, 1984, onOff},
        {671, 4348, offOn},
        {679, 1988, three},
        {684, 2000, three},
        {689, 1992, four},
        {696, 1996, eight},
        {713, 2096, three},
        {718, 2100, three},
        {723, 2108, five},
        {730, 2116, five},
        {737, 2112, {2, 1, 0}},
        {742, 1440, seven},
        {765, 2304, three},
        {772, 2148, offOn},
        {775, 2152, offOn},
        {779, 2236, three},
        {782, 2240, {3, 2, 1, 0}},
        {794, 2296, three},
        {797, 2300, {3, 2, 1, 0}},
        {827, 2320, three},
        {833, 2400, five},
        {839, 2404, offOn},
        {855, 2452, four},
        {861, 2456, four},
        {867, 2316, three},
        {887, 2512, offOn},
        {890, 2516, offOn},
        {893, 2484, offOn},
        {927, 2572, offOn},
        {930, 2576, offOn},
        {933, 2544, offOn},
        {949, 2312, three},
        {954, 2684, {0, 1, 2, 3, 4, 5}},
        {961, 2708, offOn},
        {964, 2716, offOn},
        {1118, 2876, offOn},
        {1121, 2888, offOn},
        {1124, 2892, offOn},
        {1127, 2912, offOn},
        {1130, 2916, offOn},
        {1133, 2924, offOn},
        {1136, 2920, offOn},
        {1160, 3036, offOn},
        {1163, 3032, offOn},
        {1166, 3028, offOn},
        {1169, 3040, offOn},
        {1183, 3184, guarded2},
        {1186, 3188, guarded2},
        {1189, 3192, guarded2},
        {1193, 3196, {2, 0}},
        {1198, 3076, {0, 1, 2, 3, 4, 5}},
        {1217, 3696, {1, 2, 0}},
        {1229, 2040, {0, 1, 1}},
        {1242, 3824, three},
        {1248, 3240, {2, 0}},
        {1251, 3240, onOff},
        {1254, 3996, onOff},
        {1257, 4000, onOff},
        {1260, 4004, onOff},
        {1263, 4008, onOff},
        {1270, 4324, onOff},
        {1274, 3268, three},
        {1285, 2080, {0, 1, 1}},
        {1310, 4276, guarded2},
    });
}

TEST_F(Sdk, ABusinessJetHasItsOwnRadiosAndAuxiliaryTanks) {
    const std::vector offOn{0, 1}, three{0, 1, 2};
    UseVariant(kVariantBBJ3);
    StartWithEnginesRunning();
    Command(1158);
    ExpectSettings({
        {267, 804, {1, 0}},  {271, 824, {0, 1}},  {284, 852, {1, 0}},   {265, 800, offOn},
        {280, 840, offOn},   {302, 1168, offOn},  {389, 1224, offOn},   {447, 1320, offOn},
        {897, 2512, three},  {902, 2572, three},  {907, 2516, three},   {954, 2684, {0, 1, 2, 3, 4}},
        {1139, 2972, offOn}, {1142, 2976, offOn}, {1145, 2980, offOn},  {1148, 2984, offOn},
        {1151, 2988, offOn}, {1154, 2992, offOn}, {1157, 2996, {1, 2}},
    });
    const std::pair<int, int> receivers[] = {{310, 952},  {316, 968},  {317, 972},  {321, 988},
                                             {324, 1180}, {322, 1184}, {361, 1064}, {403, 1236}};
    // These commands toggle, so the expected value comes from the field read just before: 0
    // becomes 1 and 1 becomes 0.
    for (const auto& [command, offset] : receivers) {
        const int before = Int(offset);
        Command(command);
        EXPECT_EQ(Int(offset), 1 - before) << command;
    }
}

TEST_F(Sdk, AllLightsOnBringsAStraySwitchAlongAndLeavesTheOthers) {
    Start();
    g_LandingLightsAll = true;
    g_LandingLightSwitches.Fill(true);
    // The common switch is on already, as command 1 wants it, and one light disagrees. The command
    // must still reach the single switches rather than stop because nothing seems to change.
    g_LandingLightSwitches[LandingLight::FixedLeft] = false;
    Command(1);
    EXPECT_TRUE(g_LandingLightsAll);
    EXPECT_TRUE(All(g_LandingLightSwitches));

    // The pair starts split both times. Flipping each switch would leave it split, so the checks
    // tell setting from toggling.
    g_RunwayTurnoffSwitches = {false, true};
    Command(4);
    EXPECT_TRUE(All(g_RunwayTurnoffSwitches));
    g_RunwayTurnoffSwitches = {false, true};
    Command(5);
    EXPECT_FALSE(Any(g_RunwayTurnoffSwitches));
}

// The chime sounds once per sign change from a powered aircraft, and one that is sounding is not begun again. An
// airliner's cabin hears every road; a business jet's only the window message.
class PassengerSigns : public Sdk {
protected:
    void ExpectSounds(auto move, int selectorClicks, int chimes,
                      std::source_location where = std::source_location::current()) {
        // The default argument is evaluated at the call, so the trace names the line of the test
        // and not of this helper.
        SCOPED_TRACE(testing::Message() << "from line " << where.line());
        const int selectorBefore = TimesPlayed(Sound::Selector);
        const int chimesBefore = TimesPlayed(Sound::PassengerSigns);
        move();
        EXPECT_EQ(TimesPlayed(Sound::Selector) - selectorBefore, selectorClicks);
        EXPECT_EQ(TimesPlayed(Sound::PassengerSigns) - chimesBefore, chimes);
    }

    // A move made while the chime sounds adds no chime, so a test that expects another one waits
    // here first.
    void LetTheChimeEnd() {
        RunUntil([&] { return !IsPlaying(Sound::PassengerSigns); });
    }
};

TEST_F(PassengerSigns, AnAirlinersCabinHearsEveryRoad) {
    StartWithEnginesRunning();
    ExpectSounds([&] { Key(35); }, 1, 1);
    RunTicks(1);
    ExpectSounds([&] { Command(40); }, 1, 0); // while the first chime sounds
    LetTheChimeEnd();
    ExpectSounds([&] { Command(39); }, 1, 1);
    LetTheChimeEnd();
    ExpectSounds([&] { Message(34, 0); }, 1, 1);
    LetTheChimeEnd();
    ExpectSounds([&] { Message(34, 0); }, 0, 0); // the selector is there already
    g_ElectricalPowerState = ElectricalPower::None;
    ExpectSounds([&] { Message(33, 0); }, 1, 0);
}

TEST_F(PassengerSigns, ABusinessJetsCabinHearsOnlyTheWindowMessage) {
    UseVariant(kVariantBBJ3);
    StartWithEnginesRunning();
    ExpectSounds([&] { Key(35); }, 1, 0);
    ExpectSounds([&] { Command(40); }, 1, 0);
    ExpectSounds([&] { Message(33, 0); }, 1, 1);
}

// NORMAL keeps the alert; the guard must be open before INHIBIT can be set. Outside programs read 1 NORMAL, 2 INHIBIT,
// both for the switch and for its remembered position.
TEST_F(Sdk, TheGpwsInhibitCommandsSetThePositionTheyAreNamedFor) {
    Start();
    const struct {
        GpwsInhibit alert;
        CommandId normal, inhibit;
        int word, remembered;
    } switches[] = {
        {GpwsInhibit::Flap, CommandId::GpwsFlapNormal, CommandId::GpwsFlapInhibit, 3184, 3200},
        {GpwsInhibit::Gear, CommandId::GpwsGearNormal, CommandId::GpwsGearInhibit, 3188, 3204},
        {GpwsInhibit::Terrain, CommandId::GpwsTerrainNormal, CommandId::GpwsTerrainInhibit, 3192, 3208},
    };
    // Each switch goes through the same four commands. INHIBIT is refused at first and the field
    // stays 0; NORMAL opens the guard and gives 1; INHIBIT then gives 2; NORMAL gives 1 again, not
    // 0, as the guard is still open.
    for (const auto& [alert, normal, inhibit, word, remembered] : switches) {
        Command(Index(inhibit));
        EXPECT_FALSE(g_GpwsInhibitSwitch[alert].guardOpen);
        EXPECT_EQ(Int(word), 0);
        EXPECT_EQ(Int(remembered), 1);
        Command(Index(normal));
        EXPECT_TRUE(g_GpwsInhibitSwitch[alert].guardOpen);
        EXPECT_FALSE(GpwsInhibited(alert));
        EXPECT_EQ(Int(word), 1);
        Command(Index(inhibit));
        EXPECT_TRUE(GpwsInhibited(alert));
        EXPECT_EQ(Int(word), 2);
        EXPECT_EQ(Int(remembered), 2);
        Command(Index(normal));
        EXPECT_FALSE(GpwsInhibited(alert));
        EXPECT_EQ(Int(word), 1);
        EXPECT_EQ(Int(remembered), 1);
    }
}

// The same numbering for the STAB TRIM override switch: 1 NORMAL, 2 OVERRIDE, set silently from any state.
TEST_F(Sdk, TheStabTrimOverrideCommandsSetThePositionTheyAreNamedFor) {
    Start();
    EXPECT_EQ(Int(4276), 0);
    EXPECT_EQ(Int(4280), 1);
    // Unlike the GPWS switches, this one needs no other command to open the guard first: OVERRIDE
    // takes the field from 0 straight to 2.
    Command(Index(CommandId::StabTrimOverride));
    EXPECT_EQ(g_StabTrimOverrideSwitch.position, StabOverridePosition::Override);
    EXPECT_EQ(Int(4276), 2);
    EXPECT_EQ(Int(4280), 2);
    Command(Index(CommandId::StabTrimOverrideNormal));
    EXPECT_EQ(g_StabTrimOverrideSwitch.position, StabOverridePosition::Normal);
    EXPECT_EQ(Int(4276), 1);
    EXPECT_EQ(Int(4280), 1);
}

// On an airliner's audio panels 317 is the first control of the lower row, NAV 1, which all three panels share.
TEST_F(Sdk, AnAirlinersCommand317WorksTheSharedNav1Receiver) {
    StartWithEnginesRunning();
    // The number means something else with other radios: in the business jet test above, 317
    // toggles the field at 972. What follows holds for this fit alone.
    ASSERT_EQ(Variant().radioFit, RadioFit::Airline);
    Command(317);
    RunTicks(2);
    EXPECT_TRUE(g_AcpReceiverShared[AcpSharedReceiver::Nav1]);
    EXPECT_THAT(TakeSent(KeyEvent::Nav1AudioOn), ElementsAre(1));
}

TEST_F(Sdk, AClosedGuardStopsSomeCommandsAndSomeKeys) {
    Start();
    const std::pair<int, int> stopped[] = {{29, 3216},  {42, 3236},  {430, 1316}, {450, 1340},
                                           {577, 1668}, {586, 1660}, {1184, 3184}};
    // All of these leave the field at 0, the value for a closed guard. In some sets it is the
    // first command that is stopped, as with 42, in others the second, as with 430 in the row that
    // begins at 429.
    for (const auto& [command, offset] : stopped) {
        Command(command);
        EXPECT_EQ(Int(offset), 0) << command;
    }
    // The same number is refused by key and accepted by mailbox, so the guard rule depends on the
    // road as well as on the command.
    Key(457);
    EXPECT_EQ(Int(1336), 0);
    Command(457);
    EXPECT_EQ(Int(1336), 1);
    for (int shown : {1, 2}) {
        Command(596);
        EXPECT_EQ(Int(1716), shown);
    }
    // By key, 562 shows 1 and then 5, where the mailbox command in the table above gives 4 at
    // once.
    for (int shown : {1, 5}) {
        Key(562);
        EXPECT_EQ(Int(1632), shown);
    }
}

TEST_F(Sdk, OnlyAMessageOverridesAFireHandleOrHurriesTheMinsKnob) {
    StartWithEnginesRunning();
    Command(533, 1);
    EXPECT_EQ(Int(1572), 0);
    Message(533, 1);
    EXPECT_EQ(Int(1572), 2);

    g_EfisMinsShown.Fill(true);
    Message(622, 2);
    EXPECT_EQ(Int(2088), 220);
    Message(668, 16);
    EXPECT_EQ(Int(4236), 230);
}

TEST_F(Sdk, ValuesAreKeptToTheirRanges) {
    // The expected lists show how a value is brought into range, which differs by command. 1233
    // and 1234 wrap, so -1 becomes 359 and 725 becomes 5. 1235 stops at 340 for 999. 1322 changes
    // the sign of 1000 but sends nothing for 16383.5. The repeated -5 row shows that 0 is sent
    // again even when it was sent just before.
    const struct {
        int command;
        double parameter;
        int event;
        std::vector<int> sent;
    } cases[] = {
        {1232, 49950, 66124, {49900}}, {1232, -5, 66124, {0}},         {1232, -5, 66124, {0}},
        {1233, -1, 65716, {359}},      {1234, 725, 65717, {5}},        {1235, 999, 66037, {340}},
        {1236, 500, 66036, {}},        {1237, 360, 66042, {0}},        {1265, 16383, 65820, {14744}},
        {1266, 16383, 65821, {16383}}, {1265, -16383, 65820, {-5242}}, {1322, 1000, 66818, {-1000}},
        {1322, 16383.5, 66818, {}},    {610, 0, 65698, {8192}},
    };
    StartWithEnginesRunning();
    // Limits the first lever alone: 16383 * 0.9 is 14744.7, cut to 14744, while the second lever
    // sends the full 16383.
    g_ThrottleLeverMax = {0.9, kNoLeverLimit};
    g_McpSpeedWindowOpen = true;
    for (const auto& [command, parameter, event, sent] : cases) {
        Command(command, parameter);
        // Taking the events also removes them, so each row is compared with what it sent itself,
        // and an empty list means that nothing went out.
        EXPECT_EQ(TakeSent(KeyEvent(event)), sent) << command << " with " << parameter;
    }

    g_McpSpeedIsIas = false;
    // In Mach the mailbox takes a fraction and a message whole hundredths: 0.785 is sent as 78,
    // and 90 is held at 82. The event is 66038 instead of the 66037 used for IAS.
    Command(1235, 0.785);
    Message(1235, 90);
    EXPECT_THAT(TakeSent(KeyEvent(66038)), ElementsAre(78, 82));
    Command(1267, 300);
    EXPECT_EQ(Int(1744), 208);
    Command(1239, -2500);
    EXPECT_EQ(Int(3384), -1000);
}

TEST_F(Sdk, ATurnIsReconsideredOnlyWhenTheNoseLiesBetweenTheHeadings) {
    Start();
    const auto turnAfter = [this](int from, int to, double nose) {
        g_McpHeading = from;
        g_IrsHeading = nose;
        g_HdgSelTurnDirection = HdgSelTurn::Left;
        Command(1237, to);
        return g_HdgSelTurnDirection;
    };
    // The nose at 150 lies between 100 and 200, and from there 200 is reached by the right. For
    // 350 to 10 the comparison is by plain numbers: 355 is not between 10 and 350, and Left
    // stands.
    EXPECT_EQ(turnAfter(100, 200, 150), HdgSelTurn::Right);
    EXPECT_EQ(turnAfter(350, 10, 355), HdgSelTurn::Left);
}

TEST_F(Sdk, TheFlapSpeedsNeedAGrossWeight) {
    Start();
    Command(1212);
    // With no gross weight there is no speed to work from, so nothing is sent, not even 0.
    EXPECT_THAT(TakeSent(KeyEvent(66037)), ElementsAre());
    g_GrossWeight.active = 65000;
    Command(1212);
    const int vref = TakeSent(KeyEvent(66037)).at(0);
    // The numbers rise and the speeds fall: 1204 gives vref + 70 and 1210 gives vref + 10. 1207
    // and 1208 share vref + 30.
    for (int command = 1204; command <= 1210; ++command) Command(command);
    EXPECT_THAT(TakeSent(KeyEvent(66037)),
                ElementsAre(vref + 70, vref + 50, vref + 40, vref + 30, vref + 30, vref + 20, vref + 10));
}

TEST_F(Sdk, ALandingAutobrakeArmsOnTheRunwayOnlyAfterATouchdown) {
    StartWithEnginesRunning();
    Sim(Token::GroundSpeed).value = 50;
    Command(1201);
    EXPECT_EQ(g_LandingAutobrakeState, AutobrakeState::Off);
    g_TouchdownTicks = Seconds(5);
    Command(1202);
    EXPECT_EQ(g_LandingAutobrakeState, AutobrakeState::Armed);
}

// The block and the command numbers count the FUEL FLOW switch from USED, the other way round from the panel.
TEST_F(Sdk, FuelFlowCommandsAndFieldCountFromUsed) {
    StartWithEnginesRunning();
    Command(482);
    EXPECT_EQ(g_FuelFlowSwitch.position, FuelFlowPosition::Used);
    EXPECT_EQ(Int(1444), 0);
    RunSeconds(1);
    Command(483);
    EXPECT_EQ(g_FuelFlowSwitch.position, FuelFlowPosition::Reset);
    EXPECT_EQ(Int(1444), 2);
}

// The page commands give the compact engine display up for the systems page and bring it up when the systems page is
// blanked; the engine page leaves it as it is. The MFD keys keep their own rules.
TEST_F(Sdk, TheLowerPageCommandsAndButtonsShowThePagesTheyAreNamedFor) {
    using enum DuFormat;
    options.selectableEngineCompact = 1;
    StartWithEnginesRunning();
    // Each press starts from the pages that the one before has left, so the order is part of the
    // test. 1219 brings EngineCompact up after Systems, but after EngineSecondary it leaves the
    // upper display alone, once with EngineCompact and once with EnginePrimary. The keys 501 and
    // 502 toggle their page: blanking with 501 keeps EnginePrimary, blanking with 502 brings
    // EngineCompact. In `page`, 0 is blank, 1 systems and 2 engine.
    const struct {
        int command;
        DuFormat lower, upper;
        int page;
    } kPresses[] = {
        {1217, Systems, EnginePrimary, 1},
        {1219, Blank, EngineCompact, 0},
        {1218, EngineSecondary, EngineCompact, 2},
        {1219, Blank, EngineCompact, 0},
        {1217, Systems, EnginePrimary, 1},
        {1218, EngineSecondary, EnginePrimary, 2},
        {1219, Blank, EnginePrimary, 0},
        {501, Systems, EnginePrimary, 1},
        {501, Blank, EnginePrimary, 0},
        {502, EngineSecondary, EnginePrimary, 2},
        {502, Blank, EngineCompact, 0},
    };
    for (const auto& [command, lower, upper, page] : kPresses) {
        Command(command);
        EXPECT_EQ(FormatOf(DisplayIndex::LowerDu), lower) << command;
        EXPECT_EQ(FormatOf(DisplayIndex::UpperDu), upper) << command;
        EXPECT_EQ(Int(3696), page) << command;
    }
}

TEST_F(Sdk, TheApuStartsOnItsSetCommands) {
    StartColdAndDark();
    Command(430);
    RunSeconds(1);
    TakeSentEvents();
    Command(519);
    // The set command tells the simulator nothing, and a cold APU does not wait for its inlet door.
    EXPECT_TRUE(TakeSentEvents().empty());
    EXPECT_EQ(Int(1528), 1);
    EXPECT_FALSE(g_ApuStartDelay.Running());
    // The field at 1528 goes from 1 while starting to 2 once running. By then the switch at 1500
    // has gone back by itself from 2 to 1.
    RunUntil([this] { return Int(1528) == 2; }, 90);
    EXPECT_EQ(Int(1500), 1);
    Command(517);
    EXPECT_EQ(Int(1528), 3);
    // Set back to 1 during the shutdown, the switch returns the state from 3 to 2 without a new
    // start.
    Command(518);
    EXPECT_EQ(Int(1528), 2);
    // No tick runs between these two. A return from START still waiting from 519 would put the
    // switch to 1 on a later tick, which the ten ticks below would show.
    Command(519);
    Command(517);
    EXPECT_EQ(Int(1500), 0);
    EXPECT_EQ(Int(1528), 3);
    RunTicks(10);
    EXPECT_EQ(Int(1500), 0); // no longer springs back from START
}

TEST_F(Sdk, AStartSwitchSetToGroundWithoutAirShowsTheStartInhibited) {
    StartColdAndDark();
    Command(430);
    RunTicks(1);
    // The block is written early in the tick, so it shows what the start logic found on the tick before.
    Command(486);
    // One tick lets the start logic find the missing air, the next writes it to the block.
    RunTicks(2);
    EXPECT_EQ(Int(1456 + 4), 0);
    EXPECT_EQ(Int(3396), 1);
    EXPECT_EQ(Int(3400), 0);
    Command(487);
    RunTicks(2);
    EXPECT_EQ(Int(3396), 0);
}

// After an abnormal start, the start logic keeps its own position at GRD; a set command moves only the switch.
TEST_F(Sdk, ASetCommandMovesTheStartSwitchAlone) {
    StartColdAndDark();
    Command(430);
    g_AbnormalStart[Side::Left] = true;
    Command(486);
    // Checked before any tick, so that a write by the command itself would show. The tick after it
    // lets the start logic run, and then its own position is compared too.
    EXPECT_EQ(g_EngineStartSwitchMirror[Side::Left], EngineStartPosition::Off);
    RunTicks(1);
    EXPECT_EQ(g_EngineStartSwitch[Side::Left], EngineStartPosition::Ground);
    EXPECT_EQ(g_EngineStartSwitchMirror[Side::Left], EngineStartPosition::Off);
}

// An outside program sees the path deviation that guidance flies by, not the display's slower copy.
TEST_F(Sdk, ThePathDeviationIsThatOfGuidance) {
    Start();
    g_FlightPhase = FlightPhase::Descent;
    // Two different values, so the field tells which one was copied. In cruise the same 240 is
    // published as 0.
    g_VnavPathDeviation = 240;
    g_VnavPathDeviationShown = 90;
    PublishSdkState();
    EXPECT_EQ(Real(4184), 240);
    g_FlightPhase = FlightPhase::Cruise;
    PublishSdkState();
    EXPECT_EQ(Real(4184), 0);
}

// In a flight without a 3D cockpit the second hand stays at 0.
TEST_F(Sdk, TheChronographSecondHandIsThatOfThe3dCockpit) {
    Start();
    g_ChrTicks[Side::Left] = 7 * kTicksPerSecond;
    g_ChrSecondHand[Side::Left] = 42;
    PublishSdkState();
    EXPECT_EQ(Int(2192), 0);
}

TEST_F(Sdk, TheChronographSecondHandFollowsThe3dCockpit) {
    StartWithEnginesRunning();
    Command(777);
    RunSeconds(5);
    PublishSdkState();
    const double shown = Host().panelServer.NamedVariable("VC_CAPT_Chronograph_needle_VAL");
    EXPECT_GE(shown, 4);
    EXPECT_EQ(Int(2192), shown);
    EXPECT_EQ(Int(2252), 0);
}

// The flight deck door annunciator shares a panel with the stabiliser trim, not its lamp.
TEST_F(Sdk, TheDoorAnnunciatorLightsForTheLightsTestAlone) {
    StartWithEnginesRunning();
    RunTicks(1);
    g_LampStabOutOfTrim = true;
    PublishSdkState();
    EXPECT_EQ(Int(4272), 0);
    EXPECT_EQ(g_CabDoorLights, CabDoorLights::Dark);

    Command(1240);
    RunTicks(1);
    PublishSdkState();
    EXPECT_EQ(Int(4272), 1);
    EXPECT_EQ(g_CabDoorLights, CabDoorLights::Both);

    g_LampSupplyLost[Side::Right] = true;
    // Called on its own instead of through a tick, so that it works with the lost supply as set
    // above. The lights test has not been ended, yet the lamp goes dark.
    UpdateDoors();
    PublishSdkState();
    EXPECT_EQ(Int(4272), 0);
}

TEST_F(Sdk, TheCallPanelLampLightsForTheLightsTestAloneUnlikeNotArmed) {
    StartWithEnginesRunning();
    g_EmerExitLightsSwitch.Move(EmerExitLightsPosition::Off);
    RunTicks(1);
    PublishSdkState();
    EXPECT_EQ(Int(3212), 1) << "NOT ARMED";
    EXPECT_EQ(Int(4320), 0);

    Command(1240);
    RunTicks(1);
    PublishSdkState();
    EXPECT_EQ(Int(4320), 1);
}

// Turned to START, a cold APU waits for its inlet door and the simulator hears of the start at once. The set command
// changes the APU's state alone: the APU runs up at once, and the simulator is not told.
class ColdApuStart : public Sdk, public testing::WithParamInterface<bool> {};

TEST_P(ColdApuStart, ToStartBySwitchOrCommand) {
    const bool byCommand = GetParam();
    StartColdAndDark();
    Command(430);
    RunSeconds(1);
    // Two steps forward reach START. The first is made on both paths, and 519 takes the place of
    // the second in the command case.
    ApuSwitchStep(Step::Forward);
    TakeSentEvents();
    if (byCommand) {
        Command(519);
    } else {
        ApuSwitchStep(Step::Forward);
    }
    EXPECT_EQ(g_ApuState, ApuState::Starting);
    EXPECT_THAT(TakeSent(KeyEvent::ApuStart), testing::SizeIs(byCommand ? 0 : 1));
    if (!byCommand) {
        // After 161 ticks the speed is still 0 because of the inlet door, and two more are enough.
        // By command the same two ticks are enough from the start.
        RunTicks(161);
        EXPECT_EQ(g_ApuSpeed, 0);
    }
    RunTicks(2);
    EXPECT_GT(g_ApuSpeed, 0);
}

INSTANTIATE_TEST_SUITE_P(Sdk, ColdApuStart, testing::Bool());

TEST_F(Sdk, GroundPowerIsConnectedOnStandEvenWithoutTheMainBlock) {
    Start();
    Hold(Token::ParkingBrake, 0);
    RunTicks(1);
    Command(1215);
    EXPECT_EQ(Int(4264), 0);
    // Holding the brake turns 4264 from 0 to 1 without a second command. 1215 is then sent again,
    // and this time groundPower in the main block has to be 1.
    Hold(Token::ParkingBrake, 32767);
    RunTicks(2);
    EXPECT_EQ(Int(4264), 1);
    Command(1215);
    EXPECT_EQ(Host().companion.Main().groundSupport.groundPower, 1);

    // The pointer is taken away for the one command, which also publishes while it is null, and
    // put back before the checks. The command still shows as 2 at 4268, but the main block cannot
    // be reached through the pointer and keeps 0 in groundAir.
    SharedStateBlock* const block = std::exchange(g_SharedStateBlock, nullptr);
    Command(1213);
    g_SharedStateBlock = block;
    EXPECT_EQ(Int(4268), 2);
    EXPECT_EQ(block->groundSupport.groundAir, 0);
}

TEST_F(Sdk, PublishesTheFlightAndItsNextWaypoints) {
    Start();
    EXPECT_EQ(Text(4072), "");
    EXPECT_EQ(Real(4096), -1);
    EXPECT_EQ(Real(3464), -200);

    // Returns a reference into the route. It is kept for the last leg alone, so no later Append
    // can leave it dangling.
    const auto append = [](const char* name, LegKind kind, LatLon fix) -> RouteLeg& {
        RouteLeg& leg = g_ActiveRoute.Append({});
        leg.name = name;
        leg.kind = kind;
        leg.fix = fix;
        return leg;
    };
    append("A NAME THAT IS TOO LONG", LegKind::Direct, {1, 0});
    // The hold at the same fix and the discontinuity do not count as next waypoints, so LAST comes
    // second.
    append("HOLD", LegKind::Hold, {1, 0});
    append("", LegKind::Discontinuity, kNoPosition);
    RouteLeg& last = append("LAST", LegKind::Direct, {3, 0});
    // 86000 + 1000 is 87000, which passes midnight at 86400 and shows as 600.
    last.etaCorrection = 86000;
    last.eta = 1000;
    last.predFuel = 4200.9;
    g_RouteActivated = true;
    // Leaves g_AircraftPosition as the place to measure from. One degree of latitude is about 60
    // nautical miles, so the first fix is 60 away and LAST, by way of it, 180.
    g_PresentPosition = kNoPosition;
    g_AircraftPosition = {0, 0};
    g_FlightNumber = "AB123C4";
    Sim(Token::Engine1ThrustLever).value = -0.5;
    PublishSdkState();

    // The field takes 19 characters and a closing zero, 20 bytes from 4072 to 4091.
    EXPECT_EQ(Text(4072), "A NAME THAT IS TOO ");
    EXPECT_NEAR(Real(4096), 60, 0.2);
    EXPECT_EQ(Int(4104), -1);
    EXPECT_EQ(Text(4112), "LAST");
    EXPECT_NEAR(Real(4136), 180, 0.6);
    EXPECT_EQ(Int(4144), 600);
    EXPECT_EQ(Int(4148), 4200);
    EXPECT_EQ(Int(3716), 1234);
    EXPECT_EQ(Real(3976), -0.316);
}

class SdkOfVariant : public Sdk, public testing::WithParamInterface<int> {
protected:
    const VariantProfile& variant = *kVariants[GetParam()];

    SdkOfVariant() { UseVariant(variant); }
};

TEST_P(SdkOfVariant, WritesEveryByteButTheReservedOnes) {
    std::set<int> reserved = NumbersIn(
        {{4, 7},       {268, 271},   {1724, 1727}, {2156, 2159}, {2844, 2847}, {3092, 3095}, {3220, 3223}, {3457, 3463},
         {3505, 3511}, {3553, 3559}, {3601, 3607}, {3649, 3655}, {3828, 3831}, {3972, 3975}, {4046, 4047}, {4060, 4071},
         {4092, 4095}, {4132, 4135}, {4252, 4255}, {4297, 4299}, {4334, 4335}, {4346, 4347}, {4356, 4360}});
    // Each kind of aircraft leaves fields of the other unwritten: 692, set by an airliner's
    // command 240, is reserved on a business jet, and 804, set by a business jet's 267, on an
    // airliner.
    reserved.merge(variant.businessJet
                       ? NumbersIn({{660, 667},
                                    {692, 695},
                                    {724, 731},
                                    {756, 759},
                                    {996, 999},
                                    {1076, 1079},
                                    {1156, 1159},
                                    {2304, 2311}})
                       : NumbersIn({{788, 911}, {1064, 1067}, {1144, 1147}, {1168, 1179}, {1192, 1203}, {1216, 1227}}));
    if (!variant.HasIfeSwitch()) reserved.merge(NumbersIn({{1404, 1407}}));
    Start();

    // Fills the block with one byte, publishes over it and returns a copy. No tick runs between
    // the two calls, so a byte that publishing writes comes out the same both times, while a byte
    // that it skips keeps the filler and differs. One filler alone could be mistaken for a real
    // value.
    const auto publishedOver = [this](char filler) {
        std::memset(Block(), filler, kMappingSize<SdkStateBlock>);
        PublishSdkState();
        return std::string(Block(), kMappingSize<SdkStateBlock>);
    };
    const std::string first = publishedOver('a');
    const std::string second = publishedOver('b');
    // The comparison works both ways: an unwritten byte that is not reserved fails, and so does a
    // reserved byte that was written.
    for (int offset = 0; offset < std::ssize(first); ++offset)
        EXPECT_EQ(first[offset] != second[offset], reserved.contains(offset)) << offset;
}

TEST_P(SdkOfVariant, HasARowForEveryControlThatItHas) {
    // The numbers that have no mailbox row on this kind of aircraft. A number that gains a row has
    // to leave the list, or the test fails on it.
    std::set<int> lacking = variant.businessJet ? NumbersIn({{239, 262},
                                                             {309},
                                                             {312, 313},
                                                             {327, 329},
                                                             {354},
                                                             {357, 358},
                                                             {367, 369},
                                                             {394},
                                                             {397, 398},
                                                             {407, 409},
                                                             {763, 768},
                                                             {778, 785},
                                                             {793, 800},
                                                             {886, 894},
                                                             {910, 934},
                                                             {959}})
                                                : NumbersIn({{263, 292},
                                                             {304, 305},
                                                             {310, 311},
                                                             {314, 315},
                                                             {322, 323},
                                                             {349, 350},
                                                             {355, 356},
                                                             {359, 360},
                                                             {362, 363},
                                                             {389, 390},
                                                             {395, 396},
                                                             {399, 400},
                                                             {402, 403},
                                                             {786, 791},
                                                             {801, 806},
                                                             {895, 909}});
    lacking.merge(variant.IsLongBody() ? NumbersIn({{60}}) : NumbersIn({{61, 69}, {90, 99}, {110, 112}, {116, 118}}));
    lacking.merge(variant.HasIfeSwitch() ? NumbersIn({{446, 448}}) : NumbersIn({{443, 445}}));
    if (!variant.businessJet && !variant.IsLongBody()) lacking.merge(NumbersIn({{427}, {825, 829}}));
    if (IsOneOf(variant.shortName, "600", "700", "800", "900")) lacking.merge(NumbersIn({{1138, 1158}}));
    Load();
    for (int number = 0; number < kCommandCount; ++number)
        EXPECT_NE(Commands().Has(CommandId(number), CommandRoad::Mailbox), lacking.contains(number)) << number;
}

// The test bed fails the test on any fault that the module reports.
TEST_P(SdkOfVariant, StaysSoundWhateverItIsSent) {
    using Limits = std::numeric_limits<double>;
    StartWithEnginesRunning();
    // NaN, like 0.0, fails both comparisons below and becomes 0 as a message; the rest become the
    // lowest or the highest integer by their sign.
    for (double parameter : {Limits::quiet_NaN(), -Limits::infinity(), -1e300, -1.0, 0.0, 1e300}) {
        // Runs from one below the first number to one past the last, so both ends of the range
        // check are met.
        for (int number = -1; number <= kCommandCount; ++number) {
            Command(number, parameter);
            host::SendByMessage(Host(), CommandId(number), parameter < 0 ? INT64_MIN : parameter > 0 ? INT64_MAX : 0);
            if (parameter == 0) Key(number);
            // Ticks now and then rather than after each number, so the logic meets the effects of
            // up to 32 numbers at once.
            if (number % 32 == 0) RunTicks(1);
        }
        RunTicks(3);
        for (int offset : {248, 256, 272, 1520, 3880, 3976, 3984, 4192})
            EXPECT_TRUE(std::isfinite(Real(offset))) << offset;
        EXPECT_EQ(Int(3820), 1);
    }
}

// The parameter is an index into kVariants, so a new entry is tested without a change here.
INSTANTIATE_TEST_SUITE_P(All, SdkOfVariant, testing::Range<int>(0, std::size(kVariants)));

} // namespace
