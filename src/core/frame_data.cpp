/*
 * Declares the per-frame SimConnect record and unpacks it into the shared flight, radio and
 * aircraft state. The table of variables and the struct FrameSimData describe the same bytes, one
 * for the simulator and one for the copy in TakeFrameData, so they must be changed together.
 * Floating-point values pass through FiniteOrZero on their way out, so a NaN or an infinity from
 * the simulator becomes 0.
 */
#include "core/frame_data.h"

#include <algorithm>
#include <cstring>

#include "common/numeric.h"
#include "nav/geodesy.h"
#include "outputs/key_events.h"
#include "outputs/sim_data.h"
#include "platform/sim_connect.h"
#include "state/core/aircraft_position.h"
#include "state/sim/flight.h"
#include "state/sim/frame_data.h"
#include "state/sim/link.h"
#include "state/sim/radios.h"

namespace {

// The unit is null for structures and strings, which have none.
struct FrameVariable {
    const char* name;
    const char* unit;
    SimDataType type = SimDataType::Float64;
};

// In the order of the members of FrameSimData.
constexpr FrameVariable kFrameVariables[] = {
    {"ROTATION VELOCITY BODY X", "radian per second"},
    {"ROTATION VELOCITY BODY Y", "radian per second"},
    {"ROTATION VELOCITY BODY Z", "radian per second"},
    {"IS SLEW ACTIVE", "bool", SimDataType::Int32},
    {"TIME OF DAY", "Enum", SimDataType::Int32},
    {"NAV VOR LATLONALT:1", nullptr, SimDataType::LatLonAlt},
    {"NAV VOR LATLONALT:2", nullptr, SimDataType::LatLonAlt},
    {"NAV GS LATLONALT:1", nullptr, SimDataType::LatLonAlt},
    {"NAV RAW GLIDE SLOPE:1", "Degrees"},
    {"NAV LOCALIZER:1", "Degrees"},
    {"NAV GS LATLONALT:2", nullptr, SimDataType::LatLonAlt},
    {"NAV RAW GLIDE SLOPE:2", "Degrees"},
    {"NAV LOCALIZER:2", "Degrees"},
    {"AIRCRAFT WIND X", "Knots"},
    {"AIRCRAFT WIND Z", "Knots"},
    {"AIRCRAFT WIND Y", "Knots"},
    {"TITLE", nullptr, SimDataType::String256},
    {"ELECTRIC GPU ACTIVE", "bool", SimDataType::Int32},
    {"ELECTRIC GPU SWITCH", "bool", SimDataType::Int32},
};

struct Place {
    double lat, lon, altitudeM;

    // Only the coordinates are filtered here; altitudeM stays raw, and whoever uses it has to
    // filter it.
    LatLon Position() const { return {FiniteOrZero(lat), FiniteOrZero(lon)}; }
};

struct IlsData {
    Place glideSlope;
    double glideSlopeDeg;
    double localizerTrueDeg;
};

// The 32-bit members stand in pairs, which keeps the doubles after them on multiples of 8. A
// single one would make room for padding that the record does not have.
struct FrameSimData {
    double pitchRate, yawRate, rollRate;
    int32_t slewing;
    int32_t timeOfDay;
    PerSide<Place> station;
    PerSide<IlsData> ils;
    double windX, windZ, windY;
    char title[256];
    int32_t gpuActive;
    int32_t gpuSwitch;
};
// Rates, flags and stations take 24 + 8 + 48 = 80 bytes, two ILS blocks of 40 and the wind bring
// the title to 184, and 256 + 8 more make 448.
static_assert(offsetof(FrameSimData, ils) == 80 && offsetof(FrameSimData, title) == 184 && sizeof(FrameSimData) == 448);

void TakeTimeOfDay(TimeOfDay time) {
    // Compared before the old value is overwritten, so the lights are sent for once, on the frame
    // in which day ends.
    const bool dayEnded = g_TimeOfDay == TimeOfDay::Day && time != TimeOfDay::Day;
    g_TimeOfDay = time;
    if (dayEnded) SendKeyEvent(KeyEvent::PanelLightsOn, 1);
}

// Unlike Wrap360, this leaves a course of 360 as it is.
double MagneticCourse(double trueCourse) {
    // Easterly variation counts as positive: a true course of 5 with a variation of 10 gives -5,
    // which becomes 355.
    const double course = trueCourse - MagneticVariationDeg();
    if (course < 0) return course + 360;
    return course > 360 ? course - 360 : course;
}

// Both legs are in feet. At 955 ft above the transmitter and 3 NM away the result is about 3
// degrees; below the transmitter it is negative.
double ElevationSeenFromGlideSlopeDeg(const NavStation& station) {
    const double heightFt = AltitudeM() * kFeetPerMetre - station.glideSlopeAltitude;
    const double distanceFt =
        GreatCircleDistanceNm(g_AircraftPosition, station.glideSlopePosition) * kFeetPerNauticalMile;
    return Degrees(std::atan2(heightFt, distanceFt));
}

void TakeStation(Side radio, const FrameSimData& frame) {
    const IlsData& ils = frame.ils[radio];
    NavStation& station = g_NavStation[radio];
    station.position = frame.station[radio].Position();
    station.localizerCourse = MagneticCourse(FiniteOrZero(ils.localizerTrueDeg));
    station.glideSlopePosition = ils.glideSlope.Position();
    station.glideSlopeAltitude = FiniteOrZero(ils.glideSlope.altitudeM) * kFeetPerMetre;
    station.beamAngle = -FiniteOrZero(ils.glideSlopeDeg);
    // The transmitter's position, altitude and beam angle must be stored first. The beam angle is
    // negative, so the sum is a difference: seen at 3.5 degrees on a 3 degree beam, the aircraft
    // is 0.5 above it. Without reception the last angle stays.
    if (GlideSlopeReceived(radio)) station.angleAboveBeam = ElevationSeenFromGlideSlopeDeg(station) + station.beamAngle;
}

} // namespace

void DeclareFrameData() {
    for (const auto& [name, unit, type] : kFrameVariables)
        SimConnect().AddToDefinition(kFrameDataDefinition, name, unit, type);
}

void TakeFrameData(std::span<const std::byte> record) {
    FrameSimData frame;
    // A record that is too short is dropped whole, and the state keeps the values of the last
    // frame.
    if (record.size() < sizeof frame) return;
    std::memcpy(&frame, record.data(), sizeof frame);

    g_SimSlewing = static_cast<int16_t>(frame.slewing) != 0;
    TakeTimeOfDay(static_cast<TimeOfDay>(static_cast<int16_t>(frame.timeOfDay)));
    g_BodyPitchRate = FiniteOrZero(frame.pitchRate);
    g_BodyYawRate = FiniteOrZero(frame.yawRate);
    g_BodyRollRate = FiniteOrZero(frame.rollRate);
    g_AircraftWindX = FiniteOrZero(frame.windX);
    g_AircraftWindZ = FiniteOrZero(frame.windZ);
    for (Side radio : kSides) TakeStation(radio, frame);
    // The search ends one short of the array, so a title without a terminator is cut at 255
    // characters.
    g_AircraftTitle.assign(frame.title, std::find(frame.title, std::end(frame.title) - 1, '\0'));
    g_GpuSwitch = frame.gpuSwitch != 0;
}
