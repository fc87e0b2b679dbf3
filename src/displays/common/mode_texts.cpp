/*
 * Holds the annunciator's wording, one table for each mode type, and reads them all through a
 * single function that checks the range.
 */
#include "displays/common/mode_texts.h"

namespace {

template <typename Mode>
using Texts = EnumArray<Mode, std::string_view>;

// These tables go by position: each text belongs to the enumerator with that index, so reordering
// an enum or adding to its middle means changing its table too.
constexpr Texts<AtFma> kThrust{"", "N1", "GA", "RETARD", "FMC SPD", "MCP SPD", "THR HLD", "ARM", "TEST"};
constexpr Texts<RollFma> kRoll{"", "HDG SEL", "VOR/LOC", "LNAV", "FAC", "B/CRS", "ROLLOUT"};
constexpr Texts<PitchFma> kPitch{"",         "TO/GA",   "V/S", "ALT ACQ", "ALT HOLD", "VNAV SPD",
                                 "VNAV PTH", "MCP SPD", "G/S", "FLARE",   "VNAV ALT", "G/P"};
constexpr Texts<ArmedRollFma> kArmedRoll{"", "VOR/LOC", "LNAV", "FAC", "B/CRS", "ROLLOUT"};
constexpr Texts<ArmedPitchFma> kArmedPitch{"", "G/S", "V/S", "G/S V/S", "FLARE", "G/P", "VNAV"};

// A state file may hold a code that has no name.
template <typename Mode>
std::string_view TextOf(const Texts<Mode>& texts, Mode mode) {
    // A negative code would turn into a huge unsigned number, so one comparison refuses both ends.
    return static_cast<std::size_t>(mode) < texts.size() ? texts[mode] : "";
}

} // namespace

std::string_view ModeText(AtFma mode) { return TextOf(kThrust, mode); }
std::string_view ModeText(RollFma mode) { return TextOf(kRoll, mode); }
std::string_view ModeText(PitchFma mode) { return TextOf(kPitch, mode); }
std::string_view ModeText(ArmedRollFma mode) { return TextOf(kArmedRoll, mode); }
std::string_view ModeText(ArmedPitchFma mode) { return TextOf(kArmedPitch, mode); }
