#pragma once

#include <optional>
#include <string>

#include "cdu/fields.h"
#include "cdu/page_writer.h"
#include "fmc/perf/target_speed.h"
#include "fmc/route/names.h"
#include "state/perf/climb.h"
#include "state/perf/descent.h"

// The speeds, titles and prompts that CLB, CRZ, DES and RTA PROGRESS have in common.

// Of the present flight phase, whichever page asks.
TargetSpeed ShownTargetSpeed();

// Whether the copy that is shown differs from the active one in any of the values.
constexpr bool IsChanged(Copy copy, const auto&... pairs) { return ((pairs[copy] != pairs.active) || ...); }

std::string AltitudeText(int altitudeFt, Transition transition, LevelDigits digits = LevelDigits::Three);
std::string KnotsText(double speedKt);
std::string MachText(double mach);

// How a speed mode reads on its page.
struct SpeedMode {
    std::string name; // leads the title: "ECON ", "280KT "
    CduText speed;    // magenta where it is the target
    bool speedChanged = false;

    CduText Text(bool modeChanged) const { return ReverseIf(modeChanged || speedChanged, speed); }
};

SpeedMode SelectedSpeed(const ActModPair<int>& casKt, Copy copy, bool isTarget);
SpeedMode SelectedSpeed(const ActModPair<double>& mach, Copy copy, bool isTarget);
SpeedMode AsEngineOut(SpeedMode mode);

// A pair is named after the one of its speeds that is slower at the present altitude.
std::string SpeedPairName(int casKt, double mach);

// What leads the title when a limit sets the target, and not the speed mode: "250KT ", "M.780 ", "230 LIM ".
std::optional<std::string> SpeedLimitName(TargetSpeed target);

constexpr TitleStatus StatusOf(bool modPending, bool active) {
    if (modPending) return TitleStatus::Modified;
    return active ? TitleStatus::Active : TitleStatus::Inactive;
}

CduText InterventionText(TargetSpeed target);

struct SpeedRestriction {
    const ActModPair<int>& speedKt;
    const ActModPair<int>& altitudeFt;
    Transition transition;

    // That of the climb ends when the aircraft has reached its altitude.
    bool Applies(Copy copy) const;
    bool IsChanged(Copy copy) const { return ::IsChanged(copy, speedKt, altitudeFt); }
    CduText Text(Copy copy, bool isTarget, LevelDigits digits = LevelDigits::Three) const;
};

inline constexpr SpeedRestriction kClimbRestriction{g_ClimbRestrictionSpeed, g_ClimbRestrictionAltitude,
                                                    Transition::Altitude};
inline constexpr SpeedRestriction kDescentRestriction{g_DescentRestrictionSpeed, g_DescentRestrictionAltitude,
                                                      Transition::Level};

// "230/FLAPS" stands in for the restriction.
std::string FlapLimitText(TargetSpeed target);

// Boxes for one that is missing.
CduText CruiseAltitudeText(int altitudeFt);
CduText ShownCruiseAltitudeText();

inline const char* TargetSpeedLabel(bool engineOut) { return engineOut ? " ENG OUT SPD" : " TGT SPD"; }

// MAX ALT at 1R and CON N1 at 2R.
void ShowEngineOutLimits(const PageWriter& page);

// ENG OUT or ALL ENG with the choice of the engine, and ERASE or RTA.
void ShowEnginePrompts(const PageWriter& page, bool engineOut, bool modPending);

// Those, and the other speed modes of a climb.
void ShowClimbPrompts(const PageWriter& page, ClimbSpeedMode mode, bool modPending);
