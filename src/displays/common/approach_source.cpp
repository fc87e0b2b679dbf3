/*
 * Picks what drives one pilot's lateral and vertical deviation scales, and decides when those
 * scales and their pointers are seen. ApproachSourceOf tests the sources in order of precedence
 * and returns a small record of its choice. The record's methods combine that choice with the live
 * flags of the receiver in `radio`, so a flag that comes up later still takes its scale away. The
 * free functions at the end expand the lateral scale and time the flashing.
 */
#include "displays/common/approach_source.h"

#include <cmath>

#include "autoflight/sensors.h"
#include "displays/alerts/display_alerts.h"
#include "displays/common/receivers.h"
#include "state/autoflight/modes.h"
#include "state/core/pfd_alerts.h"
#include "state/persistence/options.h"
#include "state/route/procedures.h"
#include "state/sim/radios.h"

namespace {

constexpr double kExpandedNeedle = 30;
constexpr double kExpandedHalfWidth = 50;

bool FliesByPerformance() {
    using enum RollMode;
    return g_Options.nps &&
           (g_PitchMode == PitchMode::Vnav || IsOneOf(g_RollMode, HeadingSelect, Lnav, Takeoff, GoAround));
}

} // namespace

ApproachSource ApproachSourceOf(Side side) {
    using enum DeviationSource;
    const Side radio = ReceiverOf(side);
    const bool ilsTuned = TunedToIls(radio);
    const bool hasFmcApproach = IanApproachOffered();
    const auto source = [&](DeviationSource lateral, DeviationSource vertical, std::string_view label) {
        return ApproachSource{lateral, vertical, label, radio, ilsTuned};
    };
    // Tested first, so performance scales win even with an ILS tuned. ilsTuned goes along in the
    // record so that the glide slope can still be anticipated.
    if (FliesByPerformance()) return source(Performance, Performance, "LNAV/VNAV");
    if (!ilsTuned) return hasFmcApproach ? source(Fmc, Fmc, "FMC") : source(None, None, "");
    // Whether the chosen approach is flown as an ILS is the G/S ON/OFF choice: with G/S OFF the glide path comes from
    // the FMC, as on the head-up display.
    if (hasFmcApproach && !g_ApproachGlideSlopeOn.active) return source(Ils, Fmc, g_Options.nps ? "LOC/G/P" : "");
    return source(Ils, Ils, "ILS");
}

const Countdown& ApproachSource::LateralFlash() const {
    return lateral == DeviationSource::Fmc ? g_IanLateralFlash : g_LocFlash[radio];
}

bool ApproachSource::HasLateralScale() const {
    return lateral == DeviationSource::Fmc || (lateral == DeviationSource::Ils && !LocalizerFlagged(radio));
}

bool ApproachSource::HasVerticalScale() const {
    return vertical == DeviationSource::Fmc || (vertical == DeviationSource::Ils && !GlideslopeFlagged(radio));
}

bool ApproachSource::AnticipatesGlideSlope() const {
    return ilsTuned && !GlideslopeFlagged(radio) && GlideSlopeReceived(radio);
}

bool IsLocalizerExpanded(double needle) { return g_ExpandedLocalizer && std::abs(needle) < kExpandedNeedle; }

// Linear, so a needle at 15 stands 25 units out, and the limit of 30 would be at 50.
double ExpandedLocalizerOffset(double needle) { return needle / kExpandedNeedle * kExpandedHalfWidth; }

bool IsPointerFlashedOff(const Countdown& flash) {
    // Hidden for half of every ten ticks: with 43 left the pointer is off, with 47 it is on. A
    // countdown at or above kDeviationFlashTicks leaves it steady.
    return !flash.Idle() && flash.TicksLeft() < kDeviationFlashTicks && flash.TicksLeft() % 10 < 5;
}

// The outlined pointer is steady, and the expanded scale's flashes only for an alert of its own.
bool IsLocalizerFlashedOff(double needle, const Countdown& flash) {
    const bool flashes =
        IsLocalizerExpanded(needle) ? IsDeviationAlerting(needle) : std::abs(needle) < kLocalizerPegged;
    return flashes && IsPointerFlashedOff(flash);
}
