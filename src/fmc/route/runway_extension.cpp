/*
 * Turns a typed extension length and path angle into a fix on the centre line before the runway.
 * Both entries pass the same check and are kept for the shown route copy and route end. Each
 * accepted entry then tries to place the fix, which needs the other value, a runway chosen alone
 * and its threshold leg. The two can therefore come in either order, and a later change of one
 * replaces the fix.
 */
#include "fmc/route/runway_extension.h"

#include "common/numeric.h"
#include "common/text.h"
#include "fmc/route/editing.h"
#include "fmc/route/entry_shapes.h"
#include "fmc/route/procedure_chain.h"
#include "nav/geodesy.h"
#include "outputs/fmc_messages.h"
#include "state/cdu/scratchpad.h"
#include "state/route/route.h"
#include "state/sim/flight.h"

namespace {

constexpr double kFeetPerNm = 1852 * kFeetPerMetre;
constexpr double kShortestExtensionNm = 1;
constexpr double kLongestExtensionNm = 25;
constexpr double kShallowestPathDeg = 2;
constexpr double kSteepestPathDeg = 5.5;

// The fix lies on the reverse of the runway heading. A 3 degree path at 5 nm gives about 1592 ft,
// and the runway's elevation is added to that.
RouteLeg NewExtensionLeg(const RunwayEntry& runway, double lengthNm, double angleDeg) {
    const LatLon fix = PointOnMagneticCourse(runway.threshold, runway.heading - 180, lengthNm);
    RouteLeg leg = NewWaypointLeg("RX" + runway.runway, fix);
    leg.kind = LegKind::RunwayExtension;
    leg.segment = SegmentSource::ApproachTransition;
    leg.altType = AltType::At;
    leg.altUpper = ToInt(TanDeg(angleDeg) * lengthNm * kFeetPerNm + runway.elevation);
    return leg;
}

void PlaceExtensionFix(Side cdu, RouteEnd end) {
    const double lengthNm = g_RunwayExtension[ShownRouteCopy()][end];
    const double angleDeg = g_FinalPathAngle[ShownRouteCopy()][end];
    const RunwayEntry* runway = RunwayChosenAlone(end);
    RouteList& route = ShownRoute();
    const RouteLeg* threshold = route.Find(LegKind::ApproachEnd);
    // A negative length or angle is one not entered yet, so the first of the two entries is stored
    // and ends here.
    if (lengthNm < 0 || angleDeg < 0 || !runway || !threshold) return;

    // The earlier fix goes first, or each new length or angle would add another one before the
    // threshold.
    const RouteLeg* old = threshold->prev;
    while (old && old->kind != LegKind::RunwayExtension) old = old->prev;
    if (old) route.Erase(*old);

    const RouteLeg& fix = route.InsertBefore(threshold, NewExtensionLeg(*runway, lengthNm, angleDeg));
    RestartRouteIfFirst(&fix);
    ShowOnLegsPage(cdu, fix);
}

// False when the scratchpad is empty or is refused.
bool TakeEntry(Side cdu, std::initializer_list<std::string_view> shapes, double lowest, double highest, double& value) {
    std::string& entry = g_Scratchpad[cdu];
    if (entry.empty()) return false;
    const double typed = LeadingDouble(entry);
    // Both limits are themselves accepted. A refused entry stays in the scratchpad and leaves the
    // stored value as it was.
    if (!HasAnyShape(entry, shapes) || typed < lowest || typed > highest) {
        PostFmcMessage(cdu, MessageClass::EntryError, "INVALID ENTRY");
        return false;
    }
    value = typed;
    entry.clear();
    return true;
}

} // namespace

const RunwayEntry* RunwayChosenAlone(RouteEnd end) {
    const Copy copy = ShownRouteCopy();
    const RunwayEntry& runway = RunwayAt(RunwaysOf(end)[copy], g_ChosenApproachRunway[copy][end]);
    return runway.runway.empty() ? nullptr : &runway;
}

void EnterRunwayExtension(Side cdu, RouteEnd end) {
    double& lengthNm = g_RunwayExtension[ShownRouteCopy()][end];
    if (TakeEntry(cdu, {"d", "dd", "d.d", "dd.d"}, kShortestExtensionNm, kLongestExtensionNm, lengthNm)) {
        PlaceExtensionFix(cdu, end);
    }
}

void EnterFinalPathAngle(Side cdu, RouteEnd end) {
    double& angleDeg = g_FinalPathAngle[ShownRouteCopy()][end];
    if (TakeEntry(cdu, {"d", "d.d", "d.dd"}, kShallowestPathDeg, kSteepestPathDeg, angleDeg))
        PlaceExtensionFix(cdu, end);
}
