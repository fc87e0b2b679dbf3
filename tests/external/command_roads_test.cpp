/*
 * Checks the roads by which a command number reaches its row in the command table: a held key, the
 * mailbox and a window message. The fixture swaps a command's row for one that notes its calls,
 * feeds in key strokes, mailbox contents or messages, and compares what was noted. Tests call
 * Start() before Watch or Assign and give the input last.
 */
#include "external/cdu_typing.h"
#include "external/command_table.h"
#include "external/keyboard.h"
#include "external/sdk_commands.h"
#include "state/external/sdk_blocks.h"
#include "tests/support/cockpit.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum CommandId;

constexpr int kShiftKey = 16;
constexpr int kCtrlKey = 17;

class CommandRoads : public Cockpit {
protected:
    // Replaces the command's row with one that only notes its calls.
    void Watch(CommandId command) {
        Commands().Add(command, [this](const CommandCall& call) { calls.push_back(call); });
    }

    void Assign(CommandId command, int virtualKey, int modifiers = 0) {
        Watch(command);
        auto& keyTable = Host().companion.Main().keyTable;
        keyTable[Index(command)] = {.enabled = 1, .virtualKey = virtualKey, .modifiers = modifiers};
        TakeKeyAssignments(keyTable);
    }

    // In `strokes`, v is a key-down message, ^ the release and | a tick. The result has for each tick P for a press, R
    // for a repeat, U for a release or a dot for nothing.
    std::string Play(int virtualKey, std::string_view strokes) {
        std::string seen;
        for (char stroke : strokes) {
            if (stroke == 'v') Host().desktop.KeyDown(virtualKey);
            if (stroke == '^') Host().desktop.KeyUp(virtualKey);
            if (stroke != '|') continue;
            RunTicks(1);
            if (calls.empty()) seen += '.';
            // The exchange empties `calls`, so a tick shows its own calls alone. Two commands on
            // one key add two letters for the one tick.
            for (const CommandCall& call : std::exchange(calls, {})) {
                seen += call.flags == kMousePress ? 'P' : call.flags == kMouseRepeat ? 'R' : 'U';
            }
        }
        return seen;
    }

    void Post(uint64_t command, int64_t parameter = 0, bool removed = true) {
        Host().desktop.Deliver({Host().desktop.RegisterMessage(kSdkMessageName), command, parameter, removed});
    }

    SdkCommandMailbox& Mailbox() { return Host().companion.CommandMailbox(); }

    std::vector<CommandCall> calls;
};

TEST_F(CommandRoads, AHeldKeyActsByTheRuleOfItsCommand) {
    const struct {
        CommandId command;
        const char* expected;
    } cases[] = {
        {RunwayTurnoffLightsOff, "P....."}, {FlightAltitudeIncrease, "P.RR.."},
        {Rtp1WholeIncrease, "P..RR."},      {Cdu1Clr, "PURRU."},
        {Vhf1LeftWholeIncrease, "P....."},  {SetRadarGain, "......"},
    };
    UseVariant(kVariantBBJ);
    Start();
    int virtualKey = 'A';
    for (const auto& [command, expected] : cases) {
        Assign(command, ++virtualKey);
        // The strokes make six ticks: down, nothing, down again, two downs at once, up, nothing.
        // P.RR.. thus repeats on a tick that brought a key-down, and once for the doubled one.
        // P..RR. starts and ends its repeats a tick later. PURRU. also releases on the second
        // tick, which brought no message.
        EXPECT_EQ(Play(virtualKey, "v||v|vv|^||"), expected) << Index(command);
    }
}

TEST_F(CommandRoads, AKeyMustSpanATickAndHaveExactlyItsModifiers) {
    Start();
    Assign(TaxiLightOn, 'T', kCtrlModifier);
    Assign(LogoLightOn, 'T', kCtrlModifier);
    EXPECT_EQ(Play('T', "v|^|"), "..");
    EXPECT_FALSE(Host().desktop.KeyDown(kCtrlKey)) << "the simulator sees the keys too";
    EXPECT_EQ(Play('T', "v^|"), ".");
    EXPECT_EQ(Play('T', "v|^|"), "PP.");
    // Ctrl is still down, so Shift makes one modifier too many.
    Host().desktop.KeyDown(kShiftKey);
    EXPECT_EQ(Play('T', "v|^|"), "..");
}

TEST_F(CommandRoads, WhileACduIsTypedIntoNobodyElseSeesTheKeys) {
    Start();
    Assign(TaxiLightOn, 'T');
    g_CduTypingMode[Side::Right] = true;
    // True means that the message is swallowed. The key stays down from here, which is why the
    // strokes below begin with a tick.
    EXPECT_TRUE(Host().desktop.KeyDown('T'));
    EXPECT_EQ(Play('T', "|^|"), "..");
}

TEST(CduTyping, MapsTheEndsOfEachRunOfKeys) {
    const std::pair<int, std::optional<CduKey>> cases[] = {
        {'A', CduKey::A},      {'Z', CduKey::Z},     {'Z' + 1, std::nullopt}, {'0', CduKey::Digit0},
        {'9', CduKey::Digit9}, {96, CduKey::Digit0}, {105, CduKey::Digit9},   {106, std::nullopt},
        {46, CduKey::Clr},     {13, std::nullopt},
    };
    for (const auto& [virtualKey, key] : cases) EXPECT_EQ(CduKeyFor(virtualKey), key) << virtualKey;
}

TEST_F(CommandRoads, TheMailboxIsServedOnceAndEmptiedWhateverItHeld) {
    Start();
    Watch(SetSteeringAxis);
    // One valid number, the first past the end and a negative one. All three must leave the
    // mailbox at -1 and 0, but a single call is noted.
    for (int command : {Index(SetSteeringAxis), kCommandCount, -7}) {
        Mailbox() = {.command = command, .parameter = -2.9};
        RunTicks(1);
        EXPECT_EQ(std::pair(Mailbox().command, Mailbox().parameter), std::pair(-1, 0.0));
    }
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].parameter, -2.9);
    // The integer is the parameter cut towards zero, not rounded down to -3.
    EXPECT_EQ(calls[0].integer, -2);
}

TEST_F(CommandRoads, APollErasesNothingThatAClientHasJustWritten) {
    Start();
    Mailbox().parameter = 5;
    ExecuteSdkMailboxCommand();
    EXPECT_EQ(Mailbox().parameter, 5);

    // The row writes a new command while its own is being served. Clearing the mailbox must
    // therefore spare it, along with the parameter 5 set above.
    Commands().Add(TaxiLightOn, [this] { Mailbox().command = Index(TaxiLightOff); });
    Mailbox().command = Index(TaxiLightOn);
    ExecuteSdkMailboxCommand();
    EXPECT_EQ(std::pair(Mailbox().command, Mailbox().parameter), std::pair(Index(TaxiLightOff), 5.0));
}

TEST_F(CommandRoads, ACommandThatThrowsIsReportedAndNotRepeated) {
    Start();
    Commands().Add(TaxiLightOn, [] { throw std::runtime_error("broken row"); });
    Mailbox().command = Index(TaxiLightOn);
    // Two ticks may bring one fault, so the mailbox has to be emptied even when the row throws.
    RunTicks(2);
    EXPECT_THAT(Host().process.TakeFaults(), ElementsAre("broken row"));
}

TEST_F(CommandRoads, AMessageActsOnlyWhenItIsRemovedAndNamesACommandOfItsRoad) {
    Start();
    Watch(TatTest);
    Watch(StallTest1);
    Post(Index(TatTest), 0, false);
    Post(kCommandCount);
    // The low 32 bits alone would name TatTest, so the number must be checked before it is
    // narrowed.
    Post(uint64_t{1} << 32 | Index(TatTest));
    Post(Index(StallTest1));
    EXPECT_THAT(calls, IsEmpty());

    Post(Index(TatTest), 0x1FFFFFFFF);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].integer, -1);
}

TEST_F(Cockpit, ALightThatIsOnAlreadyIsNotToggled) {
    Start();
    // The second TaxiLightOn finds the light on; a bare toggle would put it out.
    for (CommandId command : {TaxiLightOff, TaxiLightOn, TaxiLightOn}) {
        Send(command);
        RunTicks(1);
    }
    EXPECT_TRUE(Sim(Token::TaxiLight).IsSet());
}

} // namespace
