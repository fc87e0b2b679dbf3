/*
 * Answers the line select keys of FIX INFO. The first key enters the fix, the next three each edit
 * or copy one radial line of the record shown, and L5 shows, copies or hides the abeam point. A
 * radial or distance that is entered discards what was predicted for its line and asks for new
 * predictions. A line with both values can be copied to the scratchpad as coordinates.
 */
#include "cdu/pages/fix_info.h"

#include <cmath>

#include "cdu/entries.h"
#include "cdu/lsk/fix_entry.h"
#include "cdu/tables/route_pages.h"
#include "common/numeric.h"
#include "common/text.h"
#include "fmc/route/entry_shapes.h"
#include "fmc/route/fix_info.h"
#include "fmc/route/names.h"
#include "nav/geodesy.h"
#include "state/persistence/options.h"

using enum CduKey;

namespace {

constexpr double kFarthestEnhancedNm = 9999;
constexpr double kFarthestStandardNm = 511;
constexpr int kAbeamDelayTicks = Seconds(5);

// "N4730.4", with the digits cut and not rounded.
std::string CoordinateEntry(double degrees, int degreeDigits, char positive, char negative) {
    constexpr int kTenthsOfMinutePerDegree = 600;
    // Whole tenths of a minute are taken before the split, so the minutes can never print as 60.0.
    // For 47.5077 degrees this gives 28504, which is 47 degrees and 304 tenths, printed as 4730.4.
    const int tenths = ToInt(std::abs(degrees) * kTenthsOfMinutePerDegree);
    return Format("%c%0*d%04.1f", degrees < 0 ? negative : positive, degreeDigits, tenths / kTenthsOfMinutePerDegree,
                  tenths % kTenthsOfMinutePerDegree / 10.0);
}

// Zero is a real radial and a real distance; a missing value is negative.
bool HasPoint(const FixInfoRadial& line) { return line.radial >= 0 && line.distance >= 0; }

std::string PointEntry(const FixInfoRecord& fix, const FixInfoRadial& line) {
    const LatLon point = IsValidPosition(line.crossing)
                             ? line.crossing
                             : PointOnMagneticCourse(fix.position, line.radial, line.distance);
    return CoordinateEntry(point.lat, 2, 'N', 'S') + CoordinateEntry(point.lon, 3, 'E', 'W');
}

void RenewPrediction(FixInfoRadial& line) {
    // Only the values named here are kept; the remaining fields go back to their defaults, which
    // drops the old prediction. The list is positional and must follow the order of the fields in
    // FixInfoRadial.
    line = {line.radial, line.radialEntered, line.distance, line.distanceEntered, line.crossing};
    RequestFixPredictions();
}

// An empty part deletes its value. Both are false for a value out of range.
bool SetRadial(FixInfoRadial& line, const std::string& part) {
    if (LeadingInt(part) > kHighestBearingDeg) return false;
    line.radialEntered = !part.empty();
    line.radial = line.radialEntered ? Wrap360(LeadingInt(part)) : kNoValue;
    if (line.radialEntered) RenewPrediction(line);
    return true;
}

bool IsAllowedDistance(double distanceNm) {
    if (g_Options.fixPage == FixPageStyle::Enhanced) return distanceNm <= kFarthestEnhancedNm;
    // With a page style that is neither of these two, no distance is allowed.
    return g_Options.fixPage == FixPageStyle::Standard && distanceNm <= kFarthestStandardNm;
}

bool SetDistance(FixInfoRadial& line, const std::string& part) {
    if (!part.empty() && !IsAllowedDistance(LeadingDouble(part))) return false;
    line.distanceEntered = !part.empty();
    line.distance = line.distanceEntered ? LeadingDouble(part) : kNoValue;
    if (line.distanceEntered) RenewPrediction(line);
    return true;
}

// Each part is taken or refused by itself.
void EnterRadialAndDistance(const LineSelect& select, FixInfoRadial& line) {
    // On a line that holds 045/10, the entry "090/" sets the radial to 90 and deletes the
    // distance.
    const auto [radial, distance] = SplitAtSlash(select.Entry(), Side::Left);
    const bool wellFormed =
        (radial.empty() || HasForm(radial, "ddd")) && (distance.empty() || HasDistanceShape(distance));
    if (!wellFormed || select.Entry() == "/") return select.Reject();

    const bool radialTaken = SetRadial(line, radial);
    const bool distanceTaken = SetDistance(line, distance);
    // One half can succeed while the other fails: "999/10" stores the distance and accepts, then
    // rejects because of the radial. An empty distance does not count as a success beside a
    // refused radial, so "999/" is only rejected.
    if (distanceTaken && (radialTaken || !distance.empty())) select.Accept();
    if (!radialTaken || !distanceTaken) select.Reject();
}

void OnRadialKey(const LineSelect& select, FixInfoRecord& fix) {
    // L2 is entry 0 and L4 is entry 2, so no other key may reach this line.
    FixInfoRadial& line = fix.entries[select.Line() - LineOf(L2)];
    if (select.IsDelete()) {
        ClearRadialLine(line);
        select.Accept();
    } else if (!select.IsEmpty()) {
        EnterRadialAndDistance(select, line);
    } else if (HasPoint(line)) {
        select.CopyToScratchpad(PointEntry(fix, line));
    }
}

void RequestAbeamPoint(FixInfoRecord& fix) {
    if (!ComputeFixAbeamPoint(fix)) return;
    fix.abeamShown = true;
    fix.abeamDelay.Start(kAbeamDelayTicks);
    // Unlike RequestFixPredictions, this leaves g_PredictionRecomputeRequest as it is.
    g_PredictionRestartRequest = true;
}

// DELETE stays in the scratchpad, and a waiting message goes on covering a copied point.
void OnAbeamKey(const LineSelect& select, FixInfoRecord& fix) {
    if (!fix.abeamShown) return RequestAbeamPoint(fix);
    if (select.IsDelete()) fix.abeamShown = false;
    if (select.IsEmpty() && HasPoint(fix.abeam)) g_Scratchpad[select.cdu] = PointEntry(fix, fix.abeam);
}

} // namespace

void OnFixInfoKey(const LineSelect& select) {
    if (select.key == L1) EnterFix(select);
    if (IsOneOf(select.key, L2, L3, L4)) OnRadialKey(select, ShownFixInfo(select.cdu));
    if (select.key == L5) OnAbeamKey(select, ShownFixInfo(select.cdu));
}
