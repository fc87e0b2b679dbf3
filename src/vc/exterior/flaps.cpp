/*
 * Moves the trailing edge flaps and the leading edge flaps and slats, either hydraulically behind
 * the lever or by the alternate drive. PlaceFlapsAtHandle sets positions at once, while MoveFlaps
 * advances them by one tick. The trailing edge moves first, because the leading edge targets
 * depend on the position it has just reached. Positions are shared globals, so each tick continues
 * from the last, and a drive without power leaves the parts where they are.
 */
#include <algorithm>

#include "common/numeric.h"
#include "state/panels/control_stand.h"
#include "state/panels/flight_controls.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/flight_controls.h"
#include "state/systems/failures.h"
#include "state/systems/flap_drive.h"
#include "state/systems/flaps.h"
#include "state/systems/flight_controls.h"
#include "state/systems/hydraulics.h"
#include "state/systems/speed_limits.h"
#include "state/vc/exterior.h"
#include "variants/variant_profile.h"
#include "vc/exterior/motion.h"

namespace {

using enum FlapDetent;

// Position of the trailing edge at each detent, on a scale to 200. The last two steps are 40 wide
// and the others 20, so a position cannot be turned into a detent by dividing.
constexpr EnumArray<FlapDetent, double> kTrailingEdgeAt{0, 20, 40, 60, 80, 100, 120, 160, 200};

// Per tick. The trailing edge runs at half its rate between up and flaps 1.
struct TrailingEdgeRates {
    double hydraulic;
    double electric;
};
// The electric rate is 0.4 of the hydraulic one. From flaps 1 to 40 is 180 units, about 438 ticks
// by hydraulics and 1,094 by the motor.
constexpr TrailingEdgeRates kStandardRates{0.411522633744856, 0.16460905349794241};
constexpr TrailingEdgeRates kFastRates{0.5555555555555556, 0.22222222222222224};
constexpr double kLeadingEdgeRate = 1.851851851851852;
constexpr double kStandbyLeadingEdgeRate = 0.7407407407407409;
// The standby drive stops short of full travel; from 0 it takes 130 ticks.
constexpr double kStandbyLeadingEdgeLimit = 96;

const TrailingEdgeRates& Rates() { return Variant().fastFlapDrive ? kFastRates : kStandardRates; }

bool TrailingEdgeBelow(FlapDetent detent) { return g_TeFlapPosition < kTrailingEdgeAt[detent]; }

// kNoSpeedLimit means there is no shaker speed, so it is ruled out before the comparison.
bool NearStall() { return !OnGround() && g_StickShakerSpeed != kNoSpeedLimit && g_StickShakerSpeed >= AirspeedKt(); }

void MoveTrailingEdgeHydraulically() {
    // Relief counts only if it is the one that belongs to the present lever position. At flaps 40
    // it makes the target flaps 30, so 160 instead of 200.
    const bool relieved = g_FlapLoadRelief != FlapLoadRelief::None && g_FlapLoadRelief == LoadReliefAt(g_FlapLever);
    const FlapDetent detent = relieved ? DetentBefore(g_FlapLever) : g_FlapLever;
    // Half rate applies only when the target is up or flaps 1. A lever moved from up straight to
    // flaps 5 gets the full rate from the start.
    const bool slow = (detent == Up && g_TeFlapPosition <= kTrailingEdgeAt[Flaps1]) ||
                      (detent == Flaps1 && TrailingEdgeBelow(Flaps1));
    g_TeFlapPosition = MoveTowards(g_TeFlapPosition, kTrailingEdgeAt[detent], Rates().hydraulic / (slow ? 2 : 1));
}

double SlatsOnceAt(FlapDetent fullFrom) { return TrailingEdgeBelow(fullFrom) ? kSlatsExtended : kFullyExtended; }

// Picks stowed, kSlatsExtended or fully extended from the lever and from where the trailing edge
// is now, so the slats follow the flaps and not the lever alone.
double SlatTarget() {
    const bool autoSlatLost = All(g_AutoSlatLost);
    if (g_FlapLever == Up) {
        // std::min keeps the slats from extending during retraction. With the trailing edge at 90
        // they stay as they are, below 80 they come back to kSlatsExtended at most, and below 20
        // they stow.
        return TrailingEdgeBelow(Flaps1) ? 0 : std::min(g_LeSlatPosition, SlatsOnceAt(Flaps10));
    }
    if (g_FlapLever <= Flaps5) return autoSlatLost || NearStall() ? kFullyExtended : SlatsOnceAt(Flaps10);
    if (g_FlapLever >= Flaps30) {
        // Until the trailing edge is past flaps 5, std::max keeps slats that are already further
        // out from coming back.
        return g_TeFlapPosition > kTrailingEdgeAt[Flaps5] ? kFullyExtended : std::max(g_LeSlatPosition, kSlatsExtended);
    }
    if (!g_Options.shortFieldPerformance || autoSlatLost) return SlatsOnceAt(Flaps5);
    if (NearStall()) return kFullyExtended;
    return SlatsOnceAt(g_FlapLever == Flaps10 ? Flaps5 : Flaps10);
}

double LeadingEdgeFlapTarget() {
    if (g_FlapLever != Up) return kFullyExtended;
    // With the lever up, the flaps hold their place until the trailing edge is below flaps 1, and
    // only then stow.
    return TrailingEdgeBelow(Flaps1) ? 0 : g_LeFlapPosition;
}

void DriveLeadingEdge(double flapTarget, double slatTarget, double rate) {
    g_LeFlapPosition = MoveTowards(g_LeFlapPosition, flapTarget, rate);
    g_LeSlatPosition = MoveTowards(g_LeSlatPosition, slatTarget, rate);
}

void MoveLeadingEdgeHydraulically() {
    if (g_LeDriveInhibit || g_AltnFlapDriveCommand == AltnFlapDrive::Hold) return;
    if (g_AltnFlapDriveCommand != AltnFlapDrive::None && !g_TeFlapDriveInhibit) {
        if (g_AltnFlapDriveCommand == AltnFlapDrive::Down) {
            DriveLeadingEdge(kFullyExtended, kFullyExtended, kLeadingEdgeRate);
        }
        return;
    }
    const bool pressurised = g_StandbyHydPressurised || g_HydPressurised[HydSystem::B];
    // Any active relief stops the leading edge, whereas the trailing edge moves to the detent
    // before.
    const bool relieved = g_FlapLoadRelief != FlapLoadRelief::None && g_AltnFlapDriveCommand == AltnFlapDrive::None;
    if (pressurised && !relieved && !IsFailed(Failure::Flaps)) {
        DriveLeadingEdge(LeadingEdgeFlapTarget(), SlatTarget(), kLeadingEdgeRate);
    }
}

void MoveByAlternateDrive() {
    if (!g_TeFlapDriveInhibit && g_AltnFlapsSwitch != AltnFlapsPosition::Off) {
        const FlapDetent end = g_AltnFlapsSwitch == AltnFlapsPosition::Down ? Flaps40 : Up;
        const bool slow = g_TeFlapPosition <= kTrailingEdgeAt[Flaps1];
        g_TeFlapPosition = MoveTowards(g_TeFlapPosition, kTrailingEdgeAt[end], Rates().electric / (slow ? 2 : 1));
    }
    // The standby system can only extend.
    if (g_AltnLeDriveEnabled && !g_LeDriveInhibit && g_StandbyHydPressurised) {
        // The limit is a floor for the target: a part at 100 keeps 100 as its target and is not
        // drawn back to 96.
        DriveLeadingEdge(std::max(g_LeFlapPosition, kStandbyLeadingEdgeLimit),
                         std::max(g_LeSlatPosition, kStandbyLeadingEdgeLimit), kStandbyLeadingEdgeRate);
    }
}

} // namespace

void PlaceFlapsAtHandle() {
    const double handle = FlapHandleTravel();
    // Between detents there is no match, and the trailing edge keeps its position.
    if (const auto detent = DetentAtTravel(handle)) g_TeFlapPosition = kTrailingEdgeAt[*detent];
    const FlapDetent lastWithSealedSlats = g_Options.shortFieldPerformance ? Flaps25 : Flaps5;
    const bool gapped = handle > TravelOf(lastWithSealedSlats) || (handle >= TravelOf(Flaps1) && NearStall());
    g_LeFlapPosition = ExtendedIf(handle != 0);
    g_LeSlatPosition = gapped ? kFullyExtended : handle != 0 ? kSlatsExtended : 0;
}

// The alternate drive excludes the hydraulic one while it is armed and available. If it is armed
// but unavailable, hydraulics still move the flaps when there is pressure.
void MoveFlaps() {
    if (AlternateFlapsArmed() && !g_AltnFlapsUnavailable) {
        MoveByAlternateDrive();
    } else if (FlapDrivePressurised()) {
        MoveTrailingEdgeHydraulically();
        MoveLeadingEdgeHydraulically();
    }
}
