/*
 * Composes what the display unit shows for the inertial unit chosen by g_IrsSysDisplay and lights
 * its ENT and CLR keys. Compose picks a Picture of two text windows by priority: power, self-test
 * and lights test, an open entry, and then the display selector. Show turns the text into cell
 * codes and marks in the g_Isdu state. An empty Picture blanks the windows, while no Picture at
 * all leaves them untouched.
 */
#include "systems/irs/isdu.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "common/numeric.h"
#include "common/text.h"
#include "state/pages/fault_lists.h"
#include "state/panels/irs.h"
#include "state/panels/lights.h"
#include "state/perf/ground_tests.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/irs.h"
#include "state/systems/isdu.h"

namespace {

using Marks = std::array<bool, 3>;

constexpr Marks kAllMarks{true, true, true};
constexpr Marks kDirectionMarks{false, true, true};
constexpr std::size_t kLongitudeStart = 6; // in the typed text
constexpr int kMaxGroundSpeedKt = 999;
constexpr int kMaxWindKt = 399;
constexpr int kMaxMinutesShown = 15;

// One character a cell, from the left. A window is blank where the text has ended.
struct Window {
    std::string text;
    Marks marks{};
};

struct Picture {
    Window left{};
    Window right{};
};

int CellOf(char character) {
    switch (character) {
        case 'E': return kIsduEast;
        case 'N': return kIsduNorth;
        case 'S': return kIsduSouth;
        case 'W': return kIsduWest;
        case 'H': return kIsduHeading;
        default: return IsDigit(character) ? character - '0' : kIsduBlank;
    }
}

void Show(const Window& window, std::span<int> cells, Marks& marks) {
    // The window's size sets the limit: longer text is cut at the last cell and shorter text is
    // filled up with blanks, so nothing of the previous picture stays behind.
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = i < window.text.size() ? CellOf(window.text[i]) : kIsduBlank;
    marks = window.marks;
}

// Both units feed the display, so it goes dark only when each has lost both of its powers.
bool Unpowered() { return AdiruBothPowersLost(Side::Left) && AdiruBothPowersLost(Side::Right); }
int RoundHalfUp(double value) { return ToInt(std::floor(value + 0.5)); }

Window Direction(double degrees) {
    // The remainder is taken after rounding: 359.96 degrees becomes 3600 tenths and shows as 0000,
    // not 3600.
    return {Format("  %04d", RoundHalfUp(Wrap360(degrees) * 10) % 3600), kDirectionMarks};
}

Window Coordinate(double degrees, double limit, std::string_view hemispheres, int degreeDigits) {
    if (std::abs(degrees) > limit) return {};
    // Rounding to tenths of a minute before the split lets the minutes carry into the degrees.
    // 22.5 gives 13500, which splits into 22 and 300 and shows as N22300; 22.9999 rounds to 13800
    // and shows as N23000.
    const int tenthsOfMinute = RoundHalfUp(std::abs(degrees) * 600);
    return {Format("%c%0*d%03d", hemispheres[degrees < 0], degreeDigits, tenthsOfMinute / 600, tenthsOfMinute % 600),
            kAllMarks};
}

Picture TestValues() {
    switch (g_IrsDisplaySelector.position) {
        case IrsDisplayPosition::TrackAndSpeed: return {{"     0", {false, true, false}}, {"   200"}};
        // Reads 22 degrees 30.0 minutes, the same 22.5 that UpdateInertialPosition sets during
        // this phase. The longitude has a blank where Coordinate would write a leading zero.
        case IrsDisplayPosition::Position: return {{"N22300", {true, true, false}}, {"E 22300", {true, true, false}}};
        case IrsDisplayPosition::Wind: return {{"    30", {false, false, true}}, {"    100"}};
        case IrsDisplayPosition::HeadingAndStatus: return {{"    00", {false, true, false}}, {"    200"}};
        case IrsDisplayPosition::Test: break;
    }
    return {};
}

Picture PositionEntry() {
    // The left window gets the whole text and relies on Show to cut it, while the right one starts
    // at the longitude.
    return {{g_IrsEntryText, kAllMarks}, {std::string(Slice(g_IrsEntryText, kLongitudeStart)), kAllMarks}};
}

Picture HeadingEntry(Side irs) {
    Picture picture;
    if (g_IrsEntryText.starts_with('H')) picture.left = {" " + g_IrsEntryText, kDirectionMarks};
    if (g_IrsAttLevelTimer[irs].Running()) {
        // Time left to level, as minutes and seconds: with 30 seconds to go the digits are 030
        // after three blanks.
        const int seconds = RoundHalfUp(1.0 * g_IrsAttLevelTimer[irs].TicksLeft() / kTicksPerSecond);
        picture.right = {Format("  %2d%02d", seconds / 60, seconds % 60), {true, false, false}};
    }
    return picture;
}

Picture TrackAndSpeed(IrsState state) {
    if (state == IrsState::Attitude && g_IrsEnteredHeading >= 0) return {Direction(g_IrsTrack)};
    if (state != IrsState::Nav) return {};
    // The cap keeps the speed within its three digits, as a fourth would run past the seven
    // characters used on this side.
    return {Direction(g_IrsTrack), {Format("   %3d", std::min(RoundHalfUp(GroundSpeedKt()), kMaxGroundSpeedKt))}};
}

Picture Position(Side irs) {
    if (g_IrsState[irs] == IrsState::Off) return {};
    return {Coordinate(g_IrsPosition[irs].lat, 90, "NS", 2), Coordinate(g_IrsPosition[irs].lon, 180, "EW", 3)};
}

Picture Wind(IrsState state) {
    if (state != IrsState::Nav) return {};
    // Taking the variation off the true direction can go below zero, which Direction wraps: 10
    // less 15 shows as 3550.
    return {Direction(WindDirectionTrueDeg() - MagneticVariationDeg()),
            {Format("   %3d0", std::min(RoundHalfUp(WindSpeedKt()), kMaxWindKt)), {false, true, false}}};
}

Window Heading(IrsState state) {
    if (state == IrsState::Nav) return Direction(TrueHeadingDeg());
    if (state != IrsState::Attitude) return {};
    // Without an entered heading the digits stay blank but the direction marks are still lit.
    return g_IrsEnteredHeading >= 0 ? Direction(g_IrsHeadingOffset + MagneticHeadingDeg())
                                    : Window{"", kDirectionMarks};
}

std::string MinutesToGo(Side irs) {
    using enum IrsState;
    const bool levelling = g_IrsState[irs] == Attitude && g_IrsAttLevelTimer[irs].Running();
    const bool aligning = IsOneOf(g_IrsState[irs], Aligning, AligningWithPosition, Realigning, RealigningWithPosition);
    if (!levelling && !aligning) return "";
    const Countdown& countdown = levelling ? g_IrsAttLevelTimer[irs] : g_IrsAlignCountdown[irs];
    // The division drops the seconds: 7 minutes 59 seconds shows 7, and the last minute shows 0.
    // Longer times stay at 15 until the countdown falls below 16 minutes.
    return Format("%2d", std::min(countdown.TicksLeft() / kTicksPerMinute, kMaxMinutesShown));
}

std::string StatusCode(Side irs) {
    // The cast makes a negative index huge, so the one comparison with the size rejects both ends
    // of the range.
    const auto shown = static_cast<std::size_t>(g_AdiruFaultShown[irs]);
    return shown < g_AdiruFaults[irs].size() ? Format("%02d", Index(g_AdiruFaults[irs][shown])) : "";
}

// With the selector at TEST the windows keep what they show.
std::optional<Picture> Compose(Side irs) {
    const AdiruTestPhase test = g_IrsTestPhase[irs];
    // Comes before the lights test, so a dark unit or the flags phase of the self-test keeps the
    // windows blank even then.
    if (Unpowered() || test == AdiruTestPhase::FlagsShown) return Picture{};
    if (LightsTestSelected() || test == AdiruTestPhase::Starting)
        return Picture{{"888888", kAllMarks}, {"8888888", kAllMarks}};
    if (test == AdiruTestPhase::ValuesShown) return TestValues();

    const IrsState state = g_IrsState[irs];
    const bool takesPosition = !IsOneOf(state, IrsState::Nav, IrsState::Attitude);
    // An open entry takes the windows over whatever the selector says. In Nav and attitude a
    // position entry is passed over and the selected page stays.
    if (takesPosition && IsOneOf(g_IrsOpenEntry, IrsEntry::Latitude, IrsEntry::Longitude)) return PositionEntry();
    if (state == IrsState::Attitude && g_IrsOpenEntry == IrsEntry::Heading) return HeadingEntry(irs);

    switch (g_IrsDisplaySelector.position) {
        case IrsDisplayPosition::TrackAndSpeed: return TrackAndSpeed(state);
        case IrsDisplayPosition::Position: return Position(irs);
        case IrsDisplayPosition::Wind: return Wind(state);
        case IrsDisplayPosition::HeadingAndStatus:
            // Padding the minutes to five characters keeps the status code in the sixth and
            // seventh cells, also when there are no minutes to show.
            return Picture{Heading(state), {Format("%-5s", MinutesToGo(irs).c_str()) + StatusCode(irs)}};
        case IrsDisplayPosition::Test: break;
    }
    return std::nullopt;
}

bool EntryBegun() {
    const std::string_view text = g_IrsEntryText;
    // An opened heading entry counts at once, but a position entry only when a hemisphere letter
    // stands at the start of either half.
    return g_IrsOpenEntry == IrsEntry::Heading || IsOneOf(Slice(text, 0, 1), "N", "S") ||
           IsOneOf(Slice(text, kLongitudeStart, 1), "E", "W");
}

} // namespace

void UpdateIsduKeyLights() {
    if (Unpowered()) {
        // Cleared, not just hidden, so neither cue comes back with the power.
        g_AdiruFaultCue = false;
        g_IrsEntryError = false;
    }
    const AdiruTestPhase test = g_IrsTestPhase[g_IrsSysDisplay];
    const auto lit = [test](bool cue) {
        if (Unpowered()) return false;
        // The lights test wins over the flags phase here, while a mere cue is held dark in it.
        return LightsTestSelected() || test == AdiruTestPhase::Starting || (cue && test != AdiruTestPhase::FlagsShown);
    };
    g_IsduEntLight = lit(EntryBegun());
    g_IsduClrLight = lit(g_AdiruFaultCue || g_IrsEntryError);
}

void UpdateIsduWindows() {
    const std::optional<Picture> picture = Compose(g_IrsSysDisplay);
    if (!picture) return;
    Show(picture->left, g_IsduLeftDigits, g_IsduLeftMarks);
    Show(picture->right, g_IsduRightDigits, g_IsduRightMarks);
}

void CloseIsduEntry() {
    // Both go together: a hemisphere letter left in the text would keep the ENT light on with no
    // entry open.
    g_IrsOpenEntry = IrsEntry::None;
    g_IrsEntryText.clear();
}
