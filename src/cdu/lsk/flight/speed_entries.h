#pragma once

#include <optional>
#include <string_view>

#include "cdu/line_select.h"
#include "state/act_mod_pair.h"
#include "state/perf/climb.h"

// The entries and prompts that CLB, CRZ and DES have in common. Each page passes in its own modification.

using BeginPageModification = void (*)(Side cdu);
using FinishPageModification = void (*)(ModEnd end);

// A target speed: a CAS, a Mach number, or both.
struct SpeedEntry {
    std::optional<int> casKt;
    std::optional<double> mach;

    bool IsPair() const { return casKt && mach; }

    void StoreIn(ActModPair<int>& casValue, ActModPair<double>& machValue) const {
        casValue.mod = casKt.value_or(casValue.mod);
        machValue.mod = mach.value_or(machValue.mod);
    }

    template <typename Mode>
    Mode SelectedMode() const {
        if constexpr (requires { Mode::SelectedPair; }) {
            if (IsPair()) return Mode::SelectedPair;
        }
        return casKt ? Mode::SelectedCas : Mode::SelectedMach;
    }

    template <typename Mode>
    Mode EngineOutMode() const {
        return casKt ? Mode::EngOutCas : Mode::EngOutMach;
    }
};

// "280" or ".78".
std::optional<SpeedEntry> ParseTargetSpeed(std::string_view text);

// That, or both on their sides of a slash. A side that is left empty keeps what the present target has there.
std::optional<SpeedEntry> ParseTargetSpeedPair(std::string_view text, Side casSide, const SpeedEntry& present);

// Not DELETE, which each page answers in its own way.
void EnterCruiseAltitude(const LineSelect& select, BeginPageModification begin);

// Only while 3L shows a restriction, and no flap limit in its place.
void EnterSpeedRestriction(const LineSelect& select, BeginPageModification begin, ActModPair<int>& speedKt,
                           ActModPair<int>& altitudeFt);

// ECON, MAX RATE and MAX ANGLE at 4L to 6L.
void AnswerClimbPrompts(const LineSelect& select, BeginPageModification begin, ActModPair<ClimbSpeedMode>& mode);

// LT and RT ENG OUT, RTA and ERASE.
void AnswerCommonPrompts(const LineSelect& select, FinishPageModification finish);
