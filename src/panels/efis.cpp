/*
 * Works the two EFIS control panels. Most handlers move their own switch, change what the displays
 * use only if that side's panel is serviceable, and finish by sharing the result when a single
 * EFIS drives both sides. Knob positions and the settings in use are therefore separate state and
 * can differ after a failure. Minimums and pressure settings have more steps: a turn or a press
 * acts according to whether the minimums are shown, or standard pressure is set.
 */
#include "panels/efis.h"

#include <algorithm>

#include "displays/overlays/terrain.h"
#include "outputs/key_events.h"
#include "outputs/sim_data.h"
#include "panels/switch_kinds.h"
#include "state/cdu/page_numbers.h"
#include "state/core/nd_data.h"
#include "state/core/pfd_alerts.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/instruments.h"

namespace {

constexpr int kMinsTurnsPerStep = 2; // a tick takes one away again
constexpr EnumArray<MinsKnobRate, int> kMinsStepFt{1, 10, 20};

constexpr double kStandardPressureInHg = 29.92;
constexpr EnumArray<BaroUnit, double> kPreselectStepInHg{0.03, 0.01};

bool Serviceable(Side side) { return !g_EfisPanelInoperative[side]; }

void ShareIfSingleEfis(Side side) {
    if (g_Options.singleEfis) CopyEfisToOtherSide(side);
}

// The pilot's own altimeter first, and then the other one if it is set along with it.
template <typename Function>
void ForEachCoupledAltimeter(Side side, Function function) {
    function(side);
    if (g_Options.singleEfis) function(Other(side));
}

void PressOptionButton(Side side, PerSide<bool>& option) {
    // The button clicks even on a failed panel; only the option stays unchanged.
    PlaySound(Sound::Click);
    if (Serviceable(side)) option[side] = !option[side];
    ShareIfSingleEfis(side);
}

void ShowMinimums(Side side, bool shown) {
    g_EfisMinsShown[side] = shown;
    g_EfisMinsBlanked[side] = !shown;
}

void TurnMinimums(Side side, Step step) {
    // With the minimums hidden, the first step only brings them back and does not change their
    // value.
    if (!g_EfisMinsShown[side]) {
        g_EfisMinsShown[side] = true;
        return;
    }
    g_EfisMinsKnobTurns[side] += kMinsTurnsPerStep;
    // Updated before the step below is taken, so that this turn already counts towards its size.
    UpdateMinsKnobRate(side);

    const bool radio = g_EfisMinsReference[side] == MinsReference::Radio;
    int& minimumsFt = radio ? g_EfisRadioMinimums[side] : g_EfisBaroMinimums[side];
    minimumsFt += Index(step) * kMinsStepFt[g_EfisMinsKnobRate[side]];
    // The lowest value means off. With 5 ft left above it, a step back of 10 ft stops exactly
    // there.
    if (step == Step::Back) minimumsFt = std::max(minimumsFt, radio ? kNoRadioMinimums : kNoBaroMinimums);
    g_EfisMinsBlanked[side] = false;
}

// Minimums that were turned all the way off come back at their lowest value. False when they were not off.
bool RestoreMinimums(Side side) {
    if (g_EfisMinsReference[side] == MinsReference::Radio) {
        if (g_EfisRadioMinimums[side] > kNoRadioMinimums) return false;
        // The lowest usable value is one above the value that means off.
        g_EfisRadioMinimums[side] = kNoRadioMinimums + 1;
        g_EfisRadioMinsAlert[side] = true;
    } else {
        if (g_EfisBaroMinimums[side] > kNoBaroMinimums) return false;
        g_EfisBaroMinimums[side] = kNoBaroMinimums + 1;
        g_EfisBaroMinsAlert[side] = true;
    }
    return true;
}

// An alert cannot be reset while it still flashes.
void ResetMinimumsAlerts(Side side) {
    if (!g_MinimumsAlert[side][MinsReference::Baro].countdown.Running()) g_EfisBaroMinsAlert[side] = false;
    if (!g_MinimumsAlert[side][MinsReference::Radio].countdown.Running()) g_EfisRadioMinsAlert[side] = false;
}

void ResetMinimums(Side side) {
    // The button has three outcomes: minimums that are off are restored and shown, shown ones are
    // hidden and their alerts reset, and hidden ones are shown again. Off must be tested first,
    // because it applies whether or not they are shown.
    if (RestoreMinimums(side)) {
        ShowMinimums(side, true);
    } else if (g_EfisMinsShown[side]) {
        ShowMinimums(side, false);
        ResetMinimumsAlerts(side);
    } else {
        if (g_Options.pfdStyle == DisplayStyle::EfisMap) g_EfisBaroMinimums[side] = 0;
        ShowMinimums(side, true);
    }
}

void TurnPreselect(Side side, Step step) {
    // The first turn starts from standard and later turns from the value reached: with steps of
    // 0.01, two forward give 29.93 and then 29.94.
    const double fromInHg = g_EfisBaroPreselectSet[side] ? g_EfisBaroPreselect[side] : kStandardPressureInHg;
    const double inHg = fromInHg + Index(step) * kPreselectStepInHg[g_EfisBaroUnit[side]];
    // Worked out once from the pilot's own side, so that coupled altimeters get the same value.
    ForEachCoupledAltimeter(side, [inHg](Side altimeter) {
        g_EfisBaroPreselect[altimeter] = inHg;
        g_EfisBaroPreselectSet[altimeter] = true;
    });
}

void SendToAltimeters(Side side, KeyEvent event) {
    ForEachCoupledAltimeter(side, [event](Side altimeter) { SendKeyEvent(event, Index(kAltimeterOf[altimeter])); });
}

void ToggleStandardPressure(Side side) {
    const bool standard = !g_EfisBaroStd[side];
    if (standard) {
        // Saved before standard is sent. Unless the knob is turned meanwhile, leaving standard
        // brings this setting back.
        g_EfisBaroPreselect[side] = g_BaroSettingInHg[kAltimeterOf[side]];
        SendToAltimeters(side, KeyEvent::BaroStandard);
    } else {
        // The coupled altimeter takes this side's preselect, because only this side's was saved on
        // entering standard.
        ForEachCoupledAltimeter(side, [inHg = g_EfisBaroPreselect[side]](Side altimeter) {
            g_EfisBaroPreselect[altimeter] = inHg;
            WriteBaroSettingInHg(altimeter, inHg);
        });
    }
    ForEachCoupledAltimeter(side, [standard](Side altimeter) {
        g_EfisBaroStd[altimeter] = standard;
        // Cleared both ways, so that the next preselect starts from standard again.
        g_EfisBaroPreselectSet[altimeter] = false;
    });
}

// Expanded, centred, and in MAP also centred with the vertical situation display.
void CycleCentring(Side side) {
    // Worked out before either flag changes. In MAP, centre and VSD go from off/off to on/off,
    // on/on and back to off/off; in the other modes the VSD step is left out.
    const bool vsd = g_EfisCenter[side] && !g_EfisVsd[side] && g_EfisModeKnob[side] == EfisMode::Map;
    g_EfisCenter[side] = vsd || !g_EfisCenter[side];
    g_EfisVsd[side] = vsd;
}

void SelectMode(Side side, EfisMode mode) {
    // Entering PLAN starts at the first line; selecting it again while in PLAN keeps the line.
    if (mode == EfisMode::Plan && g_EfisMode[side] != EfisMode::Plan) g_LegsStepLine[side] = 0;
    g_EfisMode[side] = mode;
}

} // namespace

// The selectors set what the displays use even when they do not move, so that a panel that failed while it was
// worked brings the displays back in line with its switches at the next press. The RANGE knob alone does nothing
// against its stops.
void EfisVorAdfSwitchSet(Side side, Side pointer, BearingSource source) {
    MoveSwitch(g_EfisVorAdfSwitch[side][pointer], source, Sound::Switch);
    if (Serviceable(side)) g_EfisBearingPointer[side][pointer] = g_EfisVorAdfSwitch[side][pointer];
    ShareIfSingleEfis(side);
}

void EfisVorAdfSwitchStep(Side side, Side pointer, Step step) {
    EfisVorAdfSwitchSet(side, pointer, NextPosition(g_EfisVorAdfSwitch[side][pointer], step));
}

void EfisMinsSelectorSet(Side side, MinsReference reference) {
    MoveSwitch(g_EfisMinsSelector[side], reference, Sound::Selector);
    if (Serviceable(side)) g_EfisMinsReference[side] = reference;
    ShareIfSingleEfis(side);
}

void EfisMinsKnobStep(Side side, Step step) {
    if (Serviceable(side)) TurnMinimums(side, step);
    ShareIfSingleEfis(side);
}

void EfisMinsResetButton(Side side) {
    if (Serviceable(side)) {
        PlaySound(Sound::Click);
        ResetMinimums(side);
    }
    ShareIfSingleEfis(side);
}

void EfisBaroSelectorSet(Side side, BaroUnit unit) {
    MoveSwitch(g_EfisBaroSelector[side], unit, Sound::Selector);
    if (Serviceable(side)) g_EfisBaroUnit[side] = unit;
    ShareIfSingleEfis(side);
}

void EfisBaroKnobStep(Side side, Step step) {
    // In standard the knob turns only the preselected value. Otherwise it moves the altimeter
    // setting itself.
    if (Serviceable(side) && g_EfisBaroStd[side]) {
        TurnPreselect(side, step);
    } else if (Serviceable(side)) {
        SendToAltimeters(side, step == Step::Forward ? KeyEvent::BaroUp : KeyEvent::BaroDown);
    }
    ShareIfSingleEfis(side);
}

void EfisBaroStd(Side side) {
    if (Serviceable(side)) {
        PlaySound(Sound::Click);
        ToggleStandardPressure(side);
    }
    ShareIfSingleEfis(side);
}

void EfisModeSelectorSet(Side side, EfisMode mode) {
    // Only a real movement of the knob stops the delay, not a repeated selection of the same mode.
    if (MoveSwitch(g_EfisModeKnob[side], mode, Sound::Selector)) g_ModeFreqDisagreeDelay[side].Stop();
    EfisTakeModeFromKnob(side);
    ShareIfSingleEfis(side);
}

void EfisTakeModeFromKnob(Side side) {
    if (Serviceable(side)) SelectMode(side, g_EfisModeKnob[side]);
}

void EfisMapViewSet(Side side, MapView view) {
    // The VSD flag counts only together with centring; expanded is expanded whatever the flag
    // says. Asking for the view already set does nothing, not even a click.
    const MapView centredView = g_EfisVsd[side] ? MapView::CentredWithVsd : MapView::Centred;
    if (view == (g_EfisCenter[side] ? centredView : MapView::Expanded)) return;
    PlaySound(Sound::Click);
    if (Serviceable(side)) {
        g_EfisCenter[side] = view != MapView::Expanded;
        g_EfisVsd[side] = view == MapView::CentredWithVsd;
    }
    ShareIfSingleEfis(side);
}

void EfisModeSelectorStep(Side side, Step step) { EfisModeSelectorSet(side, NextPosition(g_EfisModeKnob[side], step)); }

void EfisCtrButton(Side side) {
    PlaySound(Sound::Click);
    if (Serviceable(side)) CycleCentring(side);
    ShareIfSingleEfis(side);
}

void EfisRangeSelectorSet(Side side, int rangeIndex) {
    if (!MoveSwitch(g_EfisRangeKnob[side], rangeIndex, Sound::Selector)) return;
    EfisTakeRangeFromKnob(side);
    ShareIfSingleEfis(side);
}

void EfisTakeRangeFromKnob(Side side) {
    if (!Serviceable(side)) return;
    g_EfisRangeIndex[side] = g_EfisRangeKnob[side];
    // Terrain on show has to be sampled afresh for the new range.
    if (g_EfisTerrain[side]) RestartTerrainSampling(side);
}

void EfisRangeSelectorStep(Side side, Step step) {
    EfisRangeSelectorSet(side, NextPosition(g_EfisRangeKnob[side], step, kMaxEfisRangeIndex));
}

void EfisMtrsButton(Side side) { PressOptionButton(side, g_EfisMeters); }
void EfisFpvButton(Side side) { PressOptionButton(side, g_EfisFlightPathVector); }
void EfisTfcButton(Side side) { PressOptionButton(side, g_EfisTraffic); }
void EfisStaButton(Side side) { PressOptionButton(side, g_EfisStations); }
void EfisWptButton(Side side) { PressOptionButton(side, g_EfisWaypoints); }
void EfisArptButton(Side side) { PressOptionButton(side, g_EfisAirports); }
void EfisDataButton(Side side) { PressOptionButton(side, g_EfisData); }
void EfisPosButton(Side side) { PressOptionButton(side, g_EfisPosition); }

// Weather and terrain cannot be shown together.
void EfisWxrButton(Side side) {
    PressOptionButton(side, g_EfisWeather);
    // Only switching weather on puts terrain out; switching it off does not bring terrain back.
    if (g_EfisWeather[side]) g_EfisTerrain[side] = false;
}

void EfisTerrButton(Side side) {
    PressOptionButton(side, g_EfisTerrain);
    // Once terrain is off, weather may stay and there is nothing to sample.
    if (!g_EfisTerrain[side]) return;
    g_EfisWeather[side] = false;
    RestartTerrainSampling(side);
}

void UpdateMinsKnobRate(Side side) {
    // From slow, a count of 2 gives medium. Another step after one tick makes it 3 and gives fast.
    // At exactly 2, medium and fast both hold, so the rate does not flicker between them, and
    // below 1 it is slow again.
    const int turns = g_EfisMinsKnobTurns[side];
    MinsKnobRate& rate = g_EfisMinsKnobRate[side];
    if (turns < 1) {
        rate = MinsKnobRate::Slow;
    } else if (rate == MinsKnobRate::Slow) {
        if (turns > 1) rate = MinsKnobRate::Medium;
    } else if (turns > 2) {
        rate = MinsKnobRate::Fast;
    } else if (turns < 2) {
        rate = MinsKnobRate::Medium;
    }
}

void CopyEfisToOtherSide(Side from) {
    // Writes the given side's element over the other side's in each array passed, so a per-side
    // setting is shared by naming it in a call to this.
    const auto copy = [from](auto&... settings) { ((settings[Other(from)] = settings[from]), ...); };
    copy(g_EfisRadioMinimums, g_EfisBaroMinimums, g_EfisMinsSelector, g_EfisMinsReference, g_EfisMinsShown,
         g_EfisMinsBlanked, g_EfisBaroMinsAlert, g_EfisRadioMinsAlert, g_EfisBaroSelector, g_EfisBaroUnit);
}
