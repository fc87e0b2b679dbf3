/*
 * Draws the pages for a climb or a descent from one cruise altitude to another. Both builders
 * follow the same path: pick the copy, the target speed and the mode, let a speed limit claim the
 * title before the mode, then add the restriction, the time error of an RTA, the level-off point
 * and the wind. The climb also has an engine-out form that ends early. Selected speeds come from
 * the same cruise values in both directions.
 */
#include "cdu/fields.h"
#include "cdu/pages/flight/cruise_lines.h"
#include "cdu/pages/flight/path_lines.h"
#include "cdu/tables/flight_pages.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/cruise.h"
#include "state/perf/perf_init.h"

using enum CduKey;

namespace {

using enum SpeedReason;

SpeedMode Econ(const char* name, Copy copy, bool isTarget) {
    return {name, MagentaIf(isTarget, CruiseSpeedText(g_EconMach[copy], copy))};
}

std::optional<SpeedMode> ShownClimbMode(Copy copy, TargetSpeed target) {
    using Mode = ClimbSpeedMode;
    const auto by = [&](SpeedReason reason) { return target.reason == reason; };
    switch (g_CruiseClimbSpeedMode[copy]) {
        // While a change is pending the name is one space, so the title text starts a cell later
        // than once executed.
        case Mode::None: return Econ(g_CrzModPending ? " " : "", copy, by(CruiseClimbEcon));
        case Mode::Econ: return Econ("ECON ", copy, by(CruiseClimbEcon));
        case Mode::SelectedCas: return SelectedSpeed(g_CruiseSelectedCas, copy, by(CruiseClimbSelectedCas));
        case Mode::SelectedMach: return SelectedSpeed(g_CruiseSelectedMach, copy, by(CruiseClimbSelectedMach));
        case Mode::MaxRate:
            return SpeedMode{"MAX RATE ", MagentaIf(by(CruiseClimbMaxRate), KnotsText(g_MaxRateClimbCas))};
        case Mode::MaxAngle:
            return SpeedMode{"MAX ANGLE ", MagentaIf(by(CruiseClimbMaxAngle), KnotsText(g_MaxAngleClimbCas))};
        case Mode::EngOut:
            return AsEngineOut({"", MagentaIf(by(CruiseClimbEngOut), KnotsText(g_CruiseEngineOutSpeed))});
        case Mode::EngOutCas: return AsEngineOut(SelectedSpeed(g_CruiseEngOutCas, copy, by(CruiseClimbEngOutCas)));
        case Mode::EngOutMach: return AsEngineOut(SelectedSpeed(g_CruiseEngOutMach, copy, by(CruiseClimbEngOutMach)));
        case Mode::Rta: return SpeedMode{"RTA ", MagentaIf(by(CruiseClimbRta), SpeedText(target.speed))};
        // A selected pair has no case here, so it leaves the speed line empty and gives no title
        // of its own.
        default: return std::nullopt;
    }
}

// Has no engine-out case, and BuildCruiseDescent accordingly has no engine-out form.
std::optional<SpeedMode> ShownDescentMode(Copy copy, TargetSpeed target) {
    using Mode = DescentSpeedMode;
    const auto by = [&](SpeedReason reason) { return target.reason == reason; };
    switch (g_CruiseDescentSpeedMode[copy]) {
        case Mode::None: return Econ(g_CrzModPending ? " " : "", copy, by(CruiseDescentEcon));
        case Mode::Econ: return Econ("ECON ", copy, by(CruiseDescentEcon));
        case Mode::SelectedCas: return SelectedSpeed(g_CruiseSelectedCas, copy, by(CruiseDescentSelectedCas));
        case Mode::SelectedMach: return SelectedSpeed(g_CruiseSelectedMach, copy, by(CruiseDescentSelectedMach));
        case Mode::Rta: return SpeedMode{"RTA ", MagentaIf(by(CruiseDescentRta), SpeedText(target.speed))};
        default: return std::nullopt;
    }
}

// Once executed, MAX RATE has spellings of its own.
std::string ClimbTitle(const SpeedMode& mode) {
    if (g_CrzModPending || g_CruiseClimbSpeedMode.active != ClimbSpeedMode::MaxRate) return mode.name + "CRZ CLB";
    // The active title is one letter shorter: 16 characters against 17.
    return CruiseTitleStatus() == TitleStatus::Active ? "MAX RAT CRZE CLB" : "MAX RATE CRZE CLB";
}

void ShowRestriction(const PageWriter& page, const SpeedRestriction& restriction, TargetSpeed target,
                     bool showsFlapLimit) {
    const Copy copy = CopyInUse(g_CrzModPending);
    // The flap limit takes over the line if the caller allows it, and reverse video then still
    // marks a change of the restriction behind it.
    page.Line(L3, " SPD REST",
              showsFlapLimit && target.reason == CruiseFlapsOrGear
                  ? ReverseIf(restriction.IsChanged(copy), Magenta(FlapLimitText(target)))
                  : restriction.Text(copy, IsCruiseRestriction(target)));
}

void ShowTimeError(const PageWriter& page, Copy copy) {
    page.Line(R1, " TIME ERROR", RtaTimeError(copy).RightAligned());
}

void ShowLevelOff(const PageWriter& page, const VnavPseudoWaypoint& point, Transition transition) {
    // No distance means no prediction, and then not even the label is written.
    if (point.distanceFlown <= 0) return;
    page.Label(R2, "TO " + AltitudeText(point.altitude, transition));
    ShowTimeAndDistance(page, point.time, DistanceToPointNm(point), kCruiseSlashColumn, TimeFormat::TenthsTo2400);
}

} // namespace

void BuildCruiseClimb(const PageWriter& page) {
    const Copy copy = CopyInUse(g_CrzModPending);
    const TargetSpeed target = ShownTargetSpeed();
    const std::optional<SpeedMode> mode = ShownClimbMode(copy, target);
    const bool engineOut = IsEngineOut(g_CruiseClimbSpeedMode[copy]);

    // The title helper writes as it tests, so it has to come first; when it returns true the
    // mode's title is skipped. The second name is the one used under a flap or gear limit.
    if (!ShowCruiseLimitTitle(page, target, "CRZ CLB", "CLB") && mode) {
        page.Title(ClimbTitle(*mode), CruiseTitleStatus());
    }
    page.Line(L1, " CRZ ALT", ShownCruiseAltitudeText());
    page.Label(L2, TargetSpeedLabel(engineOut));
    if (mode) page.Data(L2, mode->Text(IsChanged(copy, g_CruiseClimbSpeedMode)));
    // Drawn before the engine-out branch returns, because both forms carry these prompts.
    ShowClimbPrompts(page, g_CruiseClimbSpeedMode[copy], g_CrzModPending);

    if (engineOut) {
        // A negative maximum altitude keeps the limits off the page; zero passes.
        if (HasPerformanceData() && g_MaxAltitude >= 0) ShowEngineOutLimits(page);
        return;
    }
    // Here the flap limit can replace the restriction only where one applies; the descent page
    // allows it in any case.
    if (HasPerformanceData()) ShowRestriction(page, kClimbRestriction, target, kClimbRestriction.Applies(copy));
    // Goes to 1R, which leaves 2R free for the level-off.
    if (g_CruiseClimbSpeedMode[copy] == ClimbSpeedMode::Rta) ShowTimeError(page, copy);
    ShowLevelOff(page, g_CruiseClimbPoints.front(), Transition::Altitude);
    ShowActualWind(page);
}

void BuildCruiseDescent(const PageWriter& page) {
    const Copy copy = CopyInUse(g_CrzModPending);
    const TargetSpeed target = ShownTargetSpeed();
    const std::optional<SpeedMode> mode = ShownDescentMode(copy, target);

    if (!ShowCruiseLimitTitle(page, target, "CRZ DES", "DES") && mode) {
        page.Title(mode->name + "CRZ DES", CruiseTitleStatus());
    }
    page.Line(L1, " CRZ ALT", ShownCruiseAltitudeText());
    page.Label(L2, " TGT SPD");
    if (mode) page.Data(L2, mode->Text(IsChanged(copy, g_CruiseDescentSpeedMode)));
    // Unlike on the climb page, this does not wait for performance data.
    ShowRestriction(page, kDescentRestriction, target, true);

    if (g_CruiseDescentSpeedMode[copy] == DescentSpeedMode::Rta) ShowTimeError(page, copy);
    ShowLevelOff(page, g_CruiseDescentPoints.front(), Transition::Level);
    ShowActualWind(page);

    page.Separator(LabelRowOf(L5));
    page.Data(L6, "<FORECAST");
    // One key serves both, so RTA is not offered while a change is pending.
    page.Data(R6, g_CrzModPending ? "ERASE>" : "RTA>");
}
