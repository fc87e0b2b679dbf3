/*
 * Turns a stream of random numbers into deeds against a simulated host: keys, commands, clicks,
 * failures, odd variable values, jumps and waiting. Act draws a deed by weight, and the deed draws
 * its details from the same generator, so the number and order of the draws decide all that
 * follows. Keys, commands and clicks go through the host, while scratchpad text and failures are
 * written straight into shared state under the module lock.
 */
#include "tests/stress/monkey.h"

#include <cmath>
#include <map>
#include <string_view>

#include "common/numeric.h"
#include "common/text.h"
#include "host/sdk_client.h"
#include "platform/module_lock.h"
#include "state/cdu/scratchpad.h"
#include "state/external/command_id.h"
#include "state/perf/messages.h"
#include "state/systems/failures.h"

namespace {

// In these, # stands for any digit.
constexpr std::string_view kEntries[] = {
    // Places and procedures of the sample region
    "KAAA", "KBBB", "KCCC", "ALDER", "BIRCH", "CEDAR", "DOVER", "MID", "ELMER", "FALLS", "GROVE", "HAVEN", "IVORY",
    "JUNEE", "KELLY", "LARCH", "J10", "09", "27", "RW09", "KAAAKBBB", "MID###/##", "CEDAR###/ELMER###", "DOVER/-##",
    "ELMER/#", "N35W095", "N3###.#W09###.#", "N9000.0E18000.0", "S3500.0E08300.0", "W095",
    // Speeds, altitudes, winds, weights and times
    "#", "##", "###", "####", "#####", "#.#", "##.#", "###.#", ".7##", ".#", "0", "-#", "+##", "2##", "FL2##", "FL###",
    "2##/", "/####", "/##", "/###", "/FL###", "2##/1####", "2##/.7#", ".7#/2##", "####A", "1##00B", "50#0A90#0B",
    "2##B/", "###/##", "###/###", "##/##", "###/L", "R", "L", "1###Z", "12####", "12##.#", "12##A", "11#.#0", "29.##",
    "10##", "##C", "##F", "/", ".", "-", "999999999999999999999999", "DELETE"};

// Repeated values serve as weights: 0 comes up 3 times in 19, and 1 twice.
constexpr double kParameters[] = {0,   0,   0,   1,    1,     2,     3,     -1,  0.5,  40,
                                  100, 250, 360, 1234, 11030, 35000, -8000, 1e9, -1e18};
constexpr double kTokenValues[] = {0,     1,      -1,  1e-9, 90,   -90,   360, 16384,
                                   65535, -65536, 1e7, -1e7, 1e15, -1e15, NAN, INFINITY};

constexpr MouseFlags kMouseEvents[] = {kMousePress,   kMousePress,     kMouseRightPress, kMouseRepeat,
                                       kMouseWheelUp, kMouseWheelDown, kMouseDrag};

// On the route, at the far airport, on the date line, at both poles, and opposite the sample region.
constexpr LatLon kPlaces[] = {{35, -97}, {35.1, -95}, {35.25, -92.3}, {35.25, -92},
                              {0, 180},  {89.99, 0},  {-89.99, 9},    {-35, 83}};

// By the host itself.
bool IsReadAsInteger(Token token) {
    // A NaN or an infinity has no integer value, and converting one is undefined, so GlitchTokens
    // passes over both for the tokens picked out here.
    return TypeOf(token) == TokenType::Integer ||
           IsOneOf(token, Token::SimulationRate, Token::LeftBrake, Token::RightBrake);
}

// The simulator numbers its key events from here.
constexpr int kFirstKeyEvent = 65536;
constexpr int kKeyEventCount = 1400;

} // namespace

void Monkey::Act() {
    // The percents add up to 100 and must go on doing so. With less, some draws would do nothing;
    // with more, the last rows would lose part of their share. A draw of 25 falls to 22, then to
    // 5, then to -6 at the third row, so TurnPage runs.
    static constexpr struct {
        void (Monkey::*deed)();
        int percent;
    } kDeeds[] = {{&Monkey::PressAnyKey, 3},  {&Monkey::PressLineKey, 17}, {&Monkey::TurnPage, 11},
                  {&Monkey::MakeEntry, 22},   {&Monkey::MoveEntry, 6},     {&Monkey::Execute, 5},
                  {&Monkey::SendCommand, 12}, {&Monkey::SendSimKey, 4},    {&Monkey::Click, 8},
                  {&Monkey::Fail, 1},         {&Monkey::GlitchTokens, 2},  {&Monkey::Jump, 1},
                  {&Monkey::Wait, 8}};
    int draw = Below(100);
    for (const auto& [deed, percent] : kDeeds) {
        if ((draw -= percent) < 0) return (this->*deed)();
    }
}

CduKey Monkey::KeyBetween(CduKey first, CduKey last) {
    // The + 1 lets the last key come up as well as the first.
    return static_cast<CduKey>(Index(first) + Below(Index(last) - Index(first) + 1));
}

void Monkey::Press(Side cdu, CduKey key) {
    // The commands of each CDU must follow one another in the order of CduKey, since the index of
    // the key is added to that of the first command.
    const CommandId firstKey = cdu == Side::Left ? CommandId::Cdu1Lsk1L : CommandId::Cdu2Lsk1L;
    host::SendByMessage(m_simulator, static_cast<CommandId>(Index(firstKey) + Index(key)));
}

std::string Monkey::AnyEntry() {
    std::string entry(Pick(kEntries));
    for (char& character : entry) {
        if (character == '#') character = static_cast<char>('0' + Below(10));
    }
    return entry;
}

void Monkey::PressAnyKey() {
    // The CDU is drawn in a statement of its own. The order in which the arguments of a call are
    // worked out is unspecified, so with two draws in one call the same seed could give other
    // deeds under another compiler.
    const Side cdu = AnyCdu();
    Press(cdu, KeyBetween(CduKey::L1, CduKey::Space));
}

namespace {

// As if CLR had been held and the text typed, which would take most of the monkey's time.
void PutOnScratchpad(Side cdu, const std::string& text) {
    // Held only for the two writes and released on return, before the caller sends a key.
    const ModuleLock lock;
    g_FmcMessages[cdu] = {};
    g_Scratchpad[cdu] = text;
}

} // namespace

void Monkey::PressLineKey() {
    const Side cdu = AnyCdu();
    PutOnScratchpad(cdu, "");
    Press(cdu, KeyBetween(CduKey::L1, CduKey::R6));
}

void Monkey::TurnPage() {
    const Side cdu = AnyCdu();
    Press(cdu, OneIn(3) ? KeyBetween(CduKey::PrevPage, CduKey::NextPage) : KeyBetween(CduKey::InitRef, CduKey::Fix));
}

// Most lines refuse most entries, so a few are tried.
void Monkey::MakeEntry() {
    const Side cdu = AnyCdu();
    const CduKey key = KeyBetween(CduKey::L1, CduKey::R6);
    // From 1 to 6 entries, all on the same line, each with a fresh scratchpad.
    for (int tries = 1 + Below(6); tries > 0; --tries) {
        PutOnScratchpad(cdu, AnyEntry());
        Press(cdu, key);
    }
}

// Copies a line to the scratchpad and puts it on another, as for a direct-to.
void Monkey::MoveEntry() {
    const Side cdu = AnyCdu();
    PutOnScratchpad(cdu, "");
    if (OneIn(2)) Press(cdu, CduKey::Legs);
    // The two keys are drawn separately, so they may be the same one.
    for (int i = 0; i < 2; ++i) Press(cdu, KeyBetween(CduKey::L1, CduKey::L5));
}

void Monkey::Execute() { Press(AnyCdu(), CduKey::Exec); }

void Monkey::SendCommand() {
    // Commands are numbered from 1 up to kCommandCount here; 0 is never sent.
    const auto command = static_cast<CommandId>(1 + Below(kCommandCount));
    const double parameter = Pick(kParameters);
    if (OneIn(2)) {
        host::SendByMailbox(m_simulator, command, parameter);
    } else {
        // A message carries an integer, so 0.5 arrives as 0. The greatest magnitude among the
        // parameters, 1e18, still fits in 64 bits.
        host::SendByMessage(m_simulator, command, static_cast<int64_t>(parameter));
    }
}

void Monkey::SendSimKey() {
    const auto event = static_cast<KeyEvent>(kFirstKeyEvent + Below(kKeyEventCount));
    m_simulator.panelServer.SendKeyEvent(event, ToInt(Pick(kParameters)));
}

void Monkey::Click() {
    host::GaugeInstance& gauge = *Pick(m_gauges);
    std::vector<PixelBox> spots;
    // The table of spots ends with an entry of kind End, and a gauge may have no table at all.
    for (const MouseRect* spot = gauge.header.mouseRects; spot && spot->kind != MouseRectKind::End; ++spot) {
        if (spot->callback) spots.push_back(spot->box);
    }
    if (spots.empty()) return;

    const PixelBox box = Pick(spots);
    // Braces work out their parts from left to right, so x is drawn before y with any compiler. A
    // box 10 wide gives offsets from 0 to 10.
    const PixelPoint at{box.x + Below(box.width + 1), box.y + Below(box.height + 1)};
    gauge.Click(at, Pick(kMouseEvents));
    // One click in ten goes without its release, so the module also meets a button that is never
    // let go.
    if (!OneIn(10)) gauge.Click(at, kMouseRelease);
}

// Failures are mended as well, or soon nothing would work.
void Monkey::Fail() {
    const ModuleLock lock;
    SharedStateBlock& block = m_simulator.companion.Main();
    // Two times in three the earlier failures stay, so several can be active together.
    if (OneIn(3)) {
        for (FailureRecord& failure : block.failures) failure.active = 0;
    }
    block.failures.at(Below(kSharedFailureCount)).active = 1;
    block.failuresMailbox = Mailbox::CompanionWrote;
}

// Only the module is to see the values, so its gauges are updated without a step of the aircraft.
void Monkey::GlitchTokens() {
    host::Variables& variables = m_simulator.aircraft.variables;
    std::map<Token, double> before;
    for (int count = 1 + Below(60); count > 0; --count) {
        const auto token = static_cast<Token>(Below(kTokenNumberLimit));
        const double value = Pick(kTokenValues);
        if (!std::isfinite(value) && IsReadAsInteger(token)) continue;
        // try_emplace keeps the first value when a token is drawn twice. If 5 is overwritten by 90
        // and then by 360, the map still holds 5, and the last loop restores that.
        before.try_emplace(token, variables.Get(token));
        variables.Set(token, value);
    }
    for (int ticks = 1 + Below(8); ticks > 0; --ticks) m_simulator.panel.Update();
    for (const auto& [token, value] : before) variables.Set(token, value);
}

void Monkey::Jump() {
    host::Aircraft& aircraft = m_simulator.aircraft;
    // Three times in four the aircraft keeps its position, and only heading, height and speed are
    // new.
    const LatLon place = OneIn(4) ? Pick(kPlaces) : aircraft.flight.Position();
    const int headingDeg = Below(360);
    // From 1500 to 46499 ft. It is drawn even when the aircraft then goes on the ground, where it
    // has no use.
    const int altitudeFt = 1500 + Below(45000);
    if (OneIn(4)) {
        aircraft.PlaceOnGround(place.lat, place.lon, headingDeg);
    } else {
        aircraft.PlaceInFlight(place.lat, place.lon, headingDeg, altitudeFt, 100 + Below(260));
    }
}

void Monkey::Wait() {
    // OneIn stands first so that its draw is spent in real time too. There the wait stays at 1 to
    // 6 ticks.
    const bool aWhile = OneIn(20) && !m_simulator.setup.realTime;
    m_simulator.Tick(1 + Below(aWhile ? Seconds(20) : 6));
}
