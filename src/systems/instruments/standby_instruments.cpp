#include "systems/standby_instruments.h"

#include <cmath>
#include <optional>

#include "common/interpolation.h"
#include "common/numeric.h"
#include "common/side.h"
#include "nav/geodesy.h"
#include "nav/magnetic_variation.h"
#include "state/core/nd_data.h"
#include "state/nav/lat_lon.h"
#include "state/panels/standby.h"
#include "state/panels/transfer.h"
#include "state/perf/ground_tests.h"
#include "state/sim/flight.h"
#include "state/sim/frame_data.h"
#include "state/sim/radios.h"
#include "state/sim/tokens.h"
#include "state/systems/digits.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/instruments.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/failures.h"
#include "state/systems/irs.h"
#include "state/systems/nav_receiver_test.h"
#include "state/systems/position.h"
#include "state/systems/standby_instruments.h"

namespace {

// The first variant of a gauge failure strikes the main displays alone.
bool Sticks(Failure gauge) {
    constexpr int kFirstStandbyVariant = 2;
    return Sim(Token::PitotFailed).IsSet() || Sim(Token::VacuumFailed).IsSet() ||
           (IsFailed(gauge) && FailureVariant(gauge) >= kFirstStandbyVariant);
}

void TurnCard() {
    constexpr double kTestHeadingDeg = 15;
    const Side irs = SourceFor(Side::Left, g_IrsTransferSelector);
    const AdiruTestPhase test = g_IrsTestPhase[irs];
    const bool testValue = !g_RmiUnpowered && test == AdiruTestPhase::ValuesShown;
    const bool enteredHeading = g_IrsState[irs] == IrsState::Attitude && g_IrsEnteredHeading != kNoHeading &&
                                !g_IrsAttLevelTimer[irs].Running();
    const bool headingKnown =
        test != AdiruTestPhase::FlagsShown && (g_IrsState[irs] == IrsState::Nav || enteredHeading);
    g_RmiCard = testValue ? -kTestHeadingDeg : -g_IrsHeading;
    g_RmiCardValid = testValue || (!g_RmiUnpowered && headingKnown);
}

// These give nothing for a pointer that shows its flag.
std::optional<double> VorPointer(Side radio) {
    if (g_VorTestTimer[radio].Running() && !g_NavTestIsIls[radio]) return g_RmiNeedleAngle[radio];
    if (!NavReceived(radio) || g_NavInvalid[radio]) return std::nullopt;
    if (g_RmiCardValid) return NavRelativeBearingDeg(radio) + g_VorBearingWander[radio];

    const LatLon station = g_NavStation[radio].position;
    if (!IsValidPosition(g_PresentPosition) || !IsValidPosition(station)) return std::nullopt;
    return InitialCourse(g_PresentPosition, station) + MagVarAt(station) - g_IrsHeading;
}

// The station's bearing on the card: the heading plus the bearing from the nose. The wander of a weak signal belongs
// to the map's ADF pointer; this needle reads the bearing as it comes.
std::optional<double> AdfPointer(Side radio) {
    const AdfReception& adf = g_AdfReception[radio];
    if (g_AdfInvalid[Side::Left] || adf.signal == 0 || adf.relativeBearing == kNoAdfBearing) return std::nullopt;
    return g_IrsHeading + adf.relativeBearing;
}

} // namespace

bool StandbyAltimeterWorks() { return AircraftPowered() && !Sticks(Failure::Altimeter); }

void UpdateStandbyInstruments() {
    constexpr double kFeetPerTurn = 1000;
    if (StandbyAltimeterWorks()) {
        g_StbyAltNeedle = std::fmod(IndicatedAltitudeFt(Altimeter::Standby), kFeetPerTurn) / kFeetPerTurn * 360;
    }
    if (!Sticks(Failure::Airspeed)) g_StbyIasNeedle = Interpolate(kStbyIasTravelByAirspeed, AirspeedKt());
    g_StbyBaroInHgDigits = PaddedDigits<4>(RoundToInt(g_BaroSettingInHg[Altimeter::Standby] * 100));
    g_StbyBaroHpaDigits = PaddedDigits<4>(RoundToInt(g_BaroSettingHpa[Altimeter::Standby]));
}

// The needles turn on the face over the card, so an ADF needle stands at its bearing on the card less the heading that
// was added to it: the station's bearing from the nose, as a VOR needle does.
void UpdateBearingPointers() {
    TurnCard();
    for (Side pointer : kSides) {
        const bool adf = g_RmiSelector[pointer] != RmiSource::Vor;
        const std::optional<double> angle = adf ? AdfPointer(pointer) : VorPointer(pointer);
        g_RmiPointerValid[pointer] = angle.has_value();
        if (!angle) continue;
        g_RmiPointerAngle[pointer] = *angle;
        g_RmiNeedleAngle[pointer] = adf ? *angle - g_IrsHeading : *angle;
    }
}
