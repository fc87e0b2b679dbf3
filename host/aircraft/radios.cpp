/*
 * Tunes each NAV receiver to a ground station and works out what its instruments show. The
 * constructor loads the stations from a fixed-column text file and takes their elevation,
 * variation and ILS thresholds from the scenery. Receive then looks up the nearest station on each
 * side's tuned frequency. When that station changes, Identify resets the side's variables, and
 * after that the VOR, ILS and DME steps refresh just the values that their kind of station
 * provides.
 */
#include "host/aircraft/radios.h"

#include "common/files.h"
#include "common/numeric.h"
#include "common/text.h"
#include "nav/geodesy.h"
#include "state/sim/flight.h"
#include "state/sim/radios.h"

namespace host {
namespace {

using Station = NavRadios::Station;

constexpr double kVorRangeNm = 195;
constexpr double kLocalizerRangeNm = 27;
constexpr double kFullSignal = 256;
constexpr double kNoDme = -1;

constexpr double kCourseNeedleLimit = 127;
constexpr double kVorNeedlePerDegree = 12.7;
constexpr double kLocalizerNeedlePerDegree = 57;

constexpr double kGlideSlopeDeg = 3;
constexpr double kGlideSlopePastThresholdFt = 1000;
constexpr double kGlideSlopeNeedleLimit = 119;
constexpr double kGlideSlopeNeedlePerDegree = 90;

// A station counts as an ILS only if a runway threshold was found for it when it was loaded.
bool IsIls(const Station& station) { return IsValidPosition(station.threshold); }

// "110.30" is 0x1030.
int FrequencyBcd(std::string_view megahertz) {
    int bcd = 0;
    // Drops the first digit and skips the point, which leaves four digits of four bits each.
    for (char digit : Slice(megahertz, 1)) {
        if (IsDigit(digit)) bcd = bcd << 4 | (digit - '0');
    }
    return bcd;
}

// One receiver's share of the variables.
struct Receiver {
    Side side;
    Variables& variables;

    void Set(const PerSide<Token>& token, double value) const { variables.Set(token[side], value); }
    void Set(std::string_view name, double value) const { variables.Set(IndexedName(name, Number(side)), value); }
    void SetPlace(std::string_view name, LatLon place, double elevationFt) const {
        variables.SetPosition(IndexedName(name, Number(side)), {place.lat, place.lon, elevationFt / kFeetPerMetre});
    }
};

// Has to run before ReceiveVor and ReceiveIls, because it zeroes the values they fill in. Without
// this, a change from an ILS to a VOR would leave the old glide slope showing.
void Identify(const Receiver& receiver, const Station& station) {
    receiver.variables.SetText(kNavIdentToken[receiver.side], station.ident);
    receiver.Set(kNavSignalToken, station.hasVor || IsIls(station) ? kFullSignal : 0);
    receiver.Set(kNavStationFlagsToken,
                 (station.hasDme ? kStationHasDmeBit : 0) | (IsIls(station) ? kStationIsLocalizerBit : 0));
    receiver.SetPlace("NAV VOR LATLONALT", station.position, station.elevationFt);
    receiver.SetPlace("NAV GS LATLONALT", {0, 0}, 0);
    receiver.Set(kNavDmeToken, kNoDme);
    for (const PerSide<Token>& token : {kNavCourseNeedleToken, kNavCourseFlagsToken, kNavGlideSlopeNeedleToken,
                                        kNavGlideSlopeReceivedToken, kNavRadialToken, kNavBearingToken}) {
        receiver.Set(token, 0);
    }
    for (std::string_view name : {"NAV TOFROM", "NAV LOCALIZER", "NAV RAW GLIDE SLOPE"}) receiver.Set(name, 0);
}

// Positive for "fly right" while flying the course, on either side of the station.
double OffCourseDeg(double offInboundRadialDeg) {
    // An aircraft 10 degrees to the left of the course comes in as 10 before the station and as
    // 170 beyond it, and both give 10.
    return std::abs(offInboundRadialDeg) <= 90 ? offInboundRadialDeg : Wrap180(180 - offInboundRadialDeg);
}

void ReceiveVor(const Receiver& receiver, const Station& station, const FlightState& flight) {
    // Variation is positive to the east, so 100 degrees true with 10 of variation is radial 90,
    // stored as 16384 where a full circle is 65536.
    const double radialDeg = Wrap360(InitialCourse(station.position, flight.Position()) - station.variationDeg);
    // Zero when the aircraft is on the selected course and still short of the station, as on
    // radial 180 with course 360.
    const double offDeg = Wrap180(radialDeg - receiver.variables.Get(kNavCourseToken[receiver.side]) - 180);
    receiver.Set(kNavRadialToken, ToInt(radialDeg * 65536 / 360));
    receiver.Set(kNavBearingToken, Wrap360(InitialCourse(flight.Position(), station.position) - flight.trueHeadingDeg));
    receiver.Set(kNavCourseNeedleToken, ClampMagnitude(OffCourseDeg(offDeg) * kVorNeedlePerDegree, kCourseNeedleLimit));
    receiver.Set("NAV TOFROM", Index(std::abs(offDeg) <= 90 ? ToFrom::To : ToFrom::From));
}

void ReceiveIls(const Receiver& receiver, const Station& station, const FlightState& flight) {
    // Measured at the localizer from the direction of the threshold, so the course selected on the
    // receiver plays no part.
    const double offDeg = Wrap180(InitialCourse(station.position, flight.Position()) -
                                  InitialCourse(station.position, station.threshold));
    const bool behind = std::abs(offDeg) > 90;
    const double courseDeg = InitialCourse(station.threshold, station.position);
    receiver.Set(kNavCourseNeedleToken,
                 ClampMagnitude(OffCourseDeg(offDeg) * kLocalizerNeedlePerDegree, kCourseNeedleLimit));
    receiver.Set(kNavCourseFlagsToken, behind ? kBackCourseBit : 0);
    receiver.Set("NAV LOCALIZER", courseDeg);

    const LatLon mast =
        DestinationPoint(station.threshold, courseDeg, kGlideSlopePastThresholdFt / kFeetPerNauticalMile);
    // At 5 nm from the mast, 1,592 ft above the station is 3 degrees and centres the needle; half
    // a degree higher gives 45.
    const double seenAtDeg = Degrees(std::atan2(flight.altitudeFt - station.elevationFt,
                                                GreatCircleDistanceNm(mast, flight.Position()) * kFeetPerNauticalMile));
    const double needle =
        ClampMagnitude((seenAtDeg - kGlideSlopeDeg) * kGlideSlopeNeedlePerDegree, kGlideSlopeNeedleLimit);
    receiver.SetPlace("NAV GS LATLONALT", mast, station.elevationFt);
    receiver.Set("NAV RAW GLIDE SLOPE", kGlideSlopeDeg);
    receiver.Set(kNavGlideSlopeReceivedToken, !behind);
    receiver.Set(kNavGlideSlopeNeedleToken, behind ? 0 : needle);
}

// Height counts as well: straight above the station at about 12,150 ft it reads 2 nm, not 0.
double SlantRangeNm(const Station& station, const FlightState& flight) {
    return std::hypot(GreatCircleDistanceNm(station.position, flight.Position()),
                      (flight.altitudeFt - station.elevationFt) / kFeetPerNauticalMile);
}

} // namespace

NavRadios::NavRadios(const std::string& root, const Scenery& scenery) {
    const std::string navaids = ReadWholeFile(root + "/Vyrn/737VE/navdata/wpNavAID.txt").value_or("");
    for (std::string_view line : SplitLines(navaids)) {
        const auto latitude = ParseDouble(Slice(line, 33, 10));
        const auto longitude = ParseDouble(Slice(line, 43, 11));
        const std::string_view type = Trim(Slice(line, 29, 4));
        if (!latitude || !longitude || type == "NDB") continue;
        const LatLon position{*latitude, *longitude};
        const std::string_view ident = Trim(Slice(line, 24, 4));
        // Passed on as text, because the threshold search compares it character by character with
        // the frequency in the runway list.
        const std::string_view frequency = Slice(line, 54, 6);
        // The list grows only here, so the pointers into it that Receive keeps from call to call
        // are not upset by a reallocation.
        m_stations.push_back(
            {.ident = {ident.begin(), ident.end()},
             .position = position,
             .frequencyBcd = FrequencyBcd(frequency),
             .variationDeg = scenery.VariationDeg(position.lat, position.lon),
             .elevationFt = scenery.ElevationFt(position.lat, position.lon),
             .hasVor = type.starts_with("VOR"),
             .hasDme = type == "DME" || type.ends_with('D'),
             .threshold = type.starts_with("ILS") ? scenery.IlsThreshold(frequency, position) : kNoPosition});
    }
}

const Station* NavRadios::NearestInRange(int frequencyBcd, LatLon position) const {
    const Station* nearest = nullptr;
    // Serves as the range limit and then as the best distance so far; at equal distances the
    // station listed first wins.
    double nearestNm = kVorRangeNm;
    for (const Station& station : m_stations) {
        if (station.frequencyBcd != frequencyBcd) continue;
        const double distanceNm = GreatCircleDistanceNm(station.position, position);
        if (distanceNm >= nearestNm || (IsIls(station) && distanceNm > kLocalizerRangeNm)) continue;
        nearest = &station;
        nearestNm = distanceNm;
    }
    return nearest;
}

void NavRadios::Receive(const FlightState& flight, Variables& variables) {
    for (Side side : kSides) {
        const Receiver receiver{side, variables};
        const Station* const station =
            NearestInRange(ToInt(variables.Get(kNavFrequencyToken[side])), flight.Position());
        // Runs only on a change. Losing the station passes in a blank one, which sets the signal
        // to 0 and the DME to -1.
        if (station != m_received[side]) Identify(receiver, station ? *station : Station{.position = {0, 0}});
        m_received[side] = station;
        if (!station) continue;
        if (station->hasVor) ReceiveVor(receiver, *station, flight);
        if (IsIls(*station)) ReceiveIls(receiver, *station, flight);
        if (station->hasDme) receiver.Set(kNavDmeToken, SlantRangeNm(*station, flight));
    }
}

} // namespace host
