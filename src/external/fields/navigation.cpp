/*
 * Publishes the inertial reference units, their display unit and the computed positions.
 * WriteNavigationFields does all the writing; StateOf and AlignSecondsLeft turn internal state
 * into published numbers for one unit at a time.
 */
#include "common/numeric.h"
#include "external/fields/fields.h"
#include "state/panels/irs.h"
#include "state/sim/flight.h"
#include "state/systems/irs.h"
#include "state/systems/isdu.h"
#include "state/systems/position.h"

namespace {

using enum Side;

// These numbers, 0 to 3, go into the block at 3448 and 3452, apart from those of IrsState.
enum class PublishedIrsState { Off, Aligning, Nav, Attitude };

PublishedIrsState StateOf(Side irs) {
    switch (g_IrsState[irs]) {
        case IrsState::Off: return PublishedIrsState::Off;
        case IrsState::Nav: return PublishedIrsState::Nav;
        case IrsState::Attitude: return PublishedIrsState::Attitude;
        // Any IrsState not named above counts as aligning, including one added later.
        default: return PublishedIrsState::Aligning;
    }
}

// The 1.0 makes the division a floating-point one, so fractions of a second are kept.
double AlignSecondsLeft(Side irs) { return 1.0 * g_IrsAlignCountdown[irs].TicksLeft() / kTicksPerSecond; }

} // namespace

void WriteNavigationFields(FieldWriter& fields) {
    fields.Ints(2324, g_IsduLeftDigits, g_IsduRightDigits, g_IsduLeftMarks, g_IsduRightMarks);
    fields.Ints(2400, g_IrsDisplaySelector, g_IrsSysDisplay, g_IsduEntLight, g_IsduClrLight, g_GpsLight);
    fields.Ints(2420, g_IrsAlignLight[Left], g_IrsOnDcLight[Left], g_IrsAlignLight[Right], g_IrsOnDcLight[Right]);
    fields.Ints(2436, g_IrsFaultLight[Left], g_IrsDcFailLight[Left], g_IrsFaultLight[Right], g_IrsDcFailLight[Right]);
    fields.Ints(2452, g_IrsModeSelector);
    // Adding the variation gives the true heading beside the magnetic one, wrapped past 360.
    fields.Reals(2720, g_IrsHeading, Wrap360(g_IrsHeading + MagneticVariationDeg()));
    // Each position takes two reals, latitude first.
    fields.Reals(2736, g_PresentPosition, g_GpsPosition, g_IrsPosition, g_RadioPosition);
    fields.Reals(2816, AlignSecondsLeft(Left), AlignSecondsLeft(Right));
    fields.Ints(2832, g_PresentPositionSource);
    fields.Ints(3448, StateOf(Left), StateOf(Right));
}
