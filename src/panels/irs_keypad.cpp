/*
 * Collects an IRS entry key by key in g_IrsEntryText, while g_IrsOpenEntry tells which kind of
 * entry is open. A digit key adds its digit while the open entry has room, and otherwise counts as
 * its letter, which may begin an entry or carry a full latitude on into a longitude. Enter parses
 * the text and hands the heading or position to the units that can take it. A refused entry sets
 * g_IrsEntryError and stays open, so that the clear key can correct it.
 */
#include <algorithm>
#include <optional>
#include <string_view>

#include "common/text.h"
#include "nav/geodesy.h"
#include "outputs/fmc_messages.h"
#include "panels/irs.h"
#include "state/core/aircraft_position.h"
#include "state/pages/fault_lists.h"
#include "state/panels/irs.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/irs.h"
#include "systems/adiru_faults.h"
#include "systems/irs/alignment.h"
#include "systems/irs/isdu.h"

namespace {

using enum IrsState;

// An entry reads "H2705" or "N47365W122183". A longitude alone follows six blanks.
constexpr std::size_t kHeadingLength = 5;
constexpr std::size_t kLatitudeLength = 6;
constexpr std::size_t kPositionLength = 13;
constexpr int kHeadingAckTicks = Seconds(2);

// One operating ADIRU is enough, since the two units share the keypad.
bool KeypadPowered() { return std::ranges::count(g_AdiruStatus, UnitStatus::Operating) > 0; }

bool TakesPosition(Side irs) { return !IsOneOf(g_IrsState[irs], Nav, Attitude); }

// With no entry open the full length is 0, so the key falls through to its letter. After "N47365"
// the latitude is full at six characters, and key 4 means W instead of 4.
bool RoomForDigit() {
    constexpr EnumArray<IrsEntry, std::size_t> kFullLength{0, kLatitudeLength, kPositionLength, kHeadingLength};
    return g_IrsEntryText.size() < kFullLength[g_IrsOpenEntry];
}

void BeginEntry(IrsEntry entry, char letter) {
    g_IrsOpenEntry = entry;
    // A longitude keeps the six latitude characters already typed, or gets six blanks if there are
    // none, so its letter always lands at index 6.
    g_IrsEntryText.resize(entry == IrsEntry::Longitude ? kLatitudeLength : 0, ' ');
    g_IrsEntryText += letter;
}

void PressLetter(char letter) {
    const bool idle = g_IrsOpenEntry == IrsEntry::None;
    const bool mayBegin = idle && TakesPosition(g_IrsSysDisplay);
    const bool atPpos = g_IrsDisplaySelector.position == IrsDisplayPosition::Position;

    if (mayBegin && (letter == 'N' || (letter == 'S' && atPpos))) {
        BeginEntry(IrsEntry::Latitude, letter);
    } else if (IsOneOf(letter, 'W', 'E') && (mayBegin || g_IrsOpenEntry == IrsEntry::Latitude)) {
        // W or E also follows an open latitude. The digit keys reach this point only once that
        // latitude is full.
        BeginEntry(IrsEntry::Longitude, letter);
    } else if (letter == 'H' && idle && g_IrsState[g_IrsSysDisplay] == Attitude) {
        BeginEntry(IrsEntry::Heading, letter);
    }
}

void EnterHeading() {
    const std::string_view digits = Slice(g_IrsEntryText, 1);
    const double heading = LeadingInt(Slice(digits, 0, 3)) + LeadingInt(Slice(digits, 3)) / 10.0;
    // "H2705" reads as 270 + 5 / 10 = 270.5. All three whole degrees must be typed; 360.0 still
    // passes and 360.1 does not.
    if (digits.size() < 3 || heading > 360) {
        g_IrsEntryError = true;
        return;
    }

    g_IrsEnteredHeading = heading;
    g_IrsHeadingOffset = heading - MagneticHeadingDeg();
    for (Side irs : kSides) {
        if (g_IrsState[irs] == Attitude) g_IrsHeadingEntryAck[irs].Start(kHeadingAckTicks);
    }
    CloseIsduEntry();
}

// The letter, the degrees, and the minutes in tenths.
std::optional<double> ParseCoordinate(std::string_view text, std::size_t degreeDigits, int mostDegrees) {
    constexpr std::size_t kMinuteDigits = 3;
    // The letter test turns away the six blanks before a lone longitude, which have the right
    // length for a latitude.
    if (text.size() != 1 + degreeDigits + kMinuteDigits || !IsLetter(text[0])) return std::nullopt;

    const int degrees = LeadingInt(Slice(text, 1, degreeDigits));
    const double minutes = LeadingInt(Slice(text, 1 + degreeDigits)) / 10.0;
    if (degrees > mostDegrees || minutes >= 60) return std::nullopt;
    // "N47365" gives 47 + 36.5 / 60 = 47.608, and "W122183" gives -(122 + 18.3 / 60) = -122.305.
    return (IsOneOf(text[0], 'S', 'W') ? -1 : 1) * (degrees + minutes / 60);
}

// Reads the position that GivePosition has just stored. A unit in Aligning takes it unchecked; one
// in AwaitingPosition goes to Nav if it is near the true position and posts a fault if not.
void AdvanceAlignment(Side irs) {
    IrsState& state = g_IrsState[irs];
    const bool near = NearTruePosition(g_IrsPosition[irs]);
    if (state == Aligning) {
        state = AligningWithPosition;
    } else if (state == AwaitingPosition && !near) {
        PostBiteFault(irs, AdiruFault::AlignFault);
    } else if (state != AligningWithPosition && near) {
        state = state == AwaitingPosition ? Nav : RealigningWithPosition;
    }
}

void GivePosition(Side irs, std::optional<double> latitude, std::optional<double> longitude) {
    LatLon& position = g_IrsPosition[irs];
    // A half that was not entered keeps the unit's present value. That may still be the one from
    // kNoPosition, hence the validity test before the error is worked out.
    position = {latitude.value_or(position.lat), longitude.value_or(position.lon)};
    if (latitude) g_IrsLatEntered[irs] = true;
    if (longitude) g_IrsLonEntered[irs] = true;

    if (IsValidPosition(position)) {
        g_IrsPositionError[irs] = GreatCircleDistanceNm(g_AircraftPosition, position);
        g_IrsPositionErrorCourse[irs] = InitialCourse(g_AircraftPosition, position);
    }
    AdvanceAlignment(irs);
}

void EnterPosition() {
    const std::optional<double> latitude = ParseCoordinate(Slice(g_IrsEntryText, 0, kLatitudeLength), 2, 90);
    const std::optional<double> longitude = ParseCoordinate(Slice(g_IrsEntryText, kLatitudeLength), 3, 180);
    // One readable half is enough: "N47365W12" still gives its latitude.
    if (!latitude && !longitude) {
        g_IrsEntryError = true;
        return PostFmcMessageToBoth(MessageClass::Alerting, "ENTER IRS POSITION");
    }

    for (Side irs : kSides) {
        if (TakesPosition(irs)) GivePosition(irs, latitude, longitude);
    }
    CloseIsduEntry();
}

void RemoveLastCharacter() {
    g_IrsEntryText.pop_back();
    // This must come before the length test: a lone longitude that loses its letter leaves six
    // blanks, which would otherwise pass for a latitude.
    if (Trim(g_IrsEntryText).empty()) return CloseIsduEntry();
    if (g_IrsEntryText.size() == kLatitudeLength) g_IrsOpenEntry = IrsEntry::Latitude;
}

void ShowNextStatusCode() {
    int& shown = g_AdiruFaultShown[g_IrsSysDisplay];
    // Wraps to the first code after the last, and stays at 0 when the list is empty.
    if (++shown >= std::ssize(g_AdiruFaults[g_IrsSysDisplay])) shown = 0;
}

} // namespace

void IrsDigitKey(int digit) {
    if (!KeypadPowered()) return;
    if (RoomForDigit()) {
        g_IrsEntryText += static_cast<char>('0' + digit);
    } else {
        PressLetter(kIrsKeyLetters[digit]);
    }
}

void IrsEnterKey() {
    if (g_IrsOpenEntry == IrsEntry::None || !KeypadPowered()) return;
    g_IrsOpenEntry == IrsEntry::Heading ? EnterHeading() : EnterPosition();
}

void IrsClearKey() {
    // The test for empty text protects pop_back, which needs at least one character.
    const bool typing = g_IrsOpenEntry != IrsEntry::None && KeypadPowered() && !g_IrsEntryText.empty();
    typing ? RemoveLastCharacter() : ShowNextStatusCode();
    g_AdiruFaultCue = false;
    g_IrsEntryError = false;
}
