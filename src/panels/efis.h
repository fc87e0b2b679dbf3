#pragma once

// The EFIS control panels. Every action ends by sharing the minimums and the barometric unit with the other pilot, if
// the single EFIS option is set.

#include "common/side.h"
#include "common/step.h"
#include "state/panels/efis.h"

void EfisVorAdfSwitchSet(Side side, Side pointer, BearingSource source);
void EfisVorAdfSwitchStep(Side side, Side pointer, Step step);

void EfisMinsSelectorSet(Side side, MinsReference reference);
void EfisMinsKnobStep(Side side, Step step);
void EfisMinsResetButton(Side side);

void EfisBaroSelectorSet(Side side, BaroUnit unit);
void EfisBaroKnobStep(Side side, Step step);
void EfisBaroStd(Side side);

void EfisModeSelectorSet(Side side, EfisMode mode);
void EfisModeSelectorStep(Side side, Step step);
void EfisCtrButton(Side side);

// What the CTR button goes through.
enum class MapView { Expanded, Centred, CentredWithVsd };
void EfisMapViewSet(Side side, MapView view);

void EfisRangeSelectorSet(Side side, int rangeIndex);
void EfisRangeSelectorStep(Side side, Step step);

void EfisMtrsButton(Side side);
void EfisFpvButton(Side side);
void EfisTfcButton(Side side);
void EfisWxrButton(Side side);
void EfisStaButton(Side side);
void EfisWptButton(Side side);
void EfisArptButton(Side side);
void EfisDataButton(Side side);
void EfisPosButton(Side side);
void EfisTerrButton(Side side);

// A selection that was left behind while the panel did not work catches up with its knob.
void EfisTakeModeFromKnob(Side side);
void EfisTakeRangeFromKnob(Side side);

// Brings the size of the MINS knob's steps into line with its count of turns, after that has risen or decayed.
void UpdateMinsKnobRate(Side side);

// Gives the other pilot this side's minimums and barometric unit, as the single EFIS option wants them.
void CopyEfisToOtherSide(Side from);
