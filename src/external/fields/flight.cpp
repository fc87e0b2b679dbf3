/*
 * Publishes aircraft options, altimeter readings, air data and path deviations. WriteFlightFields
 * runs four helpers, which read options, sensors and autoflight state, and limit or convert some
 * values on the way.
 */
#include <algorithm>
#include <array>

#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "external/fields/fields.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/lnav.h"
#include "state/autoflight/vnav.h"
#include "state/core/aircraft_entry.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"
#include "systems/standby_instruments.h"
#include "variants/variant_profile.h"

namespace {

// From 1. Every other rating has the class after the last.
int ThrustRatingClass() {
    // The position in this list makes the class: 22700 is at index 2 and gives 3. A rating not
    // listed makes find return the end, index 5, and so gives 6.
    constexpr std::array kRatingsLb{19500, 20600, 22700, 24200, 26400};
    return 1 + static_cast<int>(std::ranges::find(kRatingsLb, g_EngineRating) - kRatingsLb.begin());
}

void WriteAircraft(FieldWriter& fields) {
    const StyleOptions& options = g_Options;
    fields.Ints(3420, options.unit);
    fields.Ints(3752, Variant().sdkCode, ThrustRatingClass());
    fields.Ints(3760, options.gpws2500, options.gpws1000, options.gpws500, options.gpws400, options.gpws300,
                options.gpws200, options.gpws100);
    fields.Ints(3788, options.gpws50, options.gpws40, options.gpws30, options.gpws20, options.gpws10, options.gpwsV1);
}

// A standby altimeter that has stuck keeps its last reading.
void WriteAltimeters(FieldWriter& fields) {
    using enum Altimeter;
    fields.Reals(3832, g_BaroSettingHpa[Captain], g_BaroSettingHpa[FirstOfficer], g_BaroSettingHpa[Standby]);
    fields.Reals(3856, g_BaroSettingInHg[Captain], g_BaroSettingInHg[FirstOfficer], g_BaroSettingInHg[Standby]);
    fields.Reals(3880, IndicatedAltitudeFt(Captain), IndicatedAltitudeFt(FirstOfficer));
    // Skipping the write is what holds the reading, so the block must not be cleared between
    // ticks.
    if (StandbyAltimeterWorks()) fields.Reals(3896, IndicatedAltitudeFt(Standby));
}

// Limits only the upper end: 1200 becomes 999.
double ThreeDigits(double speedKt) { return std::min(speedKt, 999.0); }

void WriteAirData(FieldWriter& fields) {
    // Taking the variation from the true direction gives the magnetic one, and this can fall below
    // zero: 5 less 10 is -5, which Wrap360 brings to 355.
    fields.Reals(4152, ThreeDigits(WindSpeedKt()), Wrap360(WindDirectionTrueDeg() - MagneticVariationDeg()),
                 OutsideAirTemperatureC());
    fields.Reals(4192, AirspeedKt(), ThreeDigits(TrueAirspeedKt()), ThreeDigits(GroundSpeedKt()), Mach());
    fields.Ints(4248, OnGround());
    fields.Reals(4256, RadioHeightFt());
}

void WriteDeviations(FieldWriter& fields) {
    // Leaves a margin of 1 above the marker for no value instead of testing for equality, so real
    // deviations must lie above that margin.
    const bool hasTrack = g_CrossTrackDeviation > kNoCrossTrack + 1;
    // The path deviation counts only in descent, even if a value is present earlier.
    const bool hasPath = InDescentPhase() && g_VnavPathDeviation != kNoPathDeviation;
    // A 0 can mean on track or path as well as no deviation available.
    fields.Reals(4176, hasTrack ? g_CrossTrackDeviation : 0, hasPath ? g_VnavPathDeviation : 0);
}

} // namespace

void WriteFlightFields(FieldWriter& fields) {
    WriteAircraft(fields);
    WriteAltimeters(fields);
    WriteAirData(fields);
    WriteDeviations(fields);
}
