/*
 * Stores the controls and the flight state tick by tick and works out the flight path angle. The
 * control positions are kept even on the ground or in a pause, the other values only in running
 * flight. The angle passes through g_FlightPathAngle, so the history holds whatever was computed
 * last.
 */
#include "autoflight/flight_history.h"

#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/flight_history.h"
#include "state/nav/wind.h"
#include "state/sim/airframe.h"
#include "state/sim/link.h"
#include "state/systems/irs.h"

void RecordFlightHistory() {
    g_AileronHistory.Add(AileronRad());
    g_ElevatorHistory.Add(ElevatorRad());
    if (OnGround() || SimPausedOrSlewing()) return;

    FlightHistory& history = g_FlightHistory;
    history.ias.Add(AirspeedKt());
    history.mach.Add(Mach());
    history.flightPathAngle.Add(g_FlightPathAngle);
    history.pitch.Add(-PitchDownDeg());
    history.bank.Add(BankLeftDeg());
    history.heading.Add(g_IrsHeading);
    history.altitude.Add(MasterAltitudeFt());
    history.trueAltitude.Add(TrueAltitudeFt());
    history.verticalSpeed.Add(VerticalSpeedFpm());
}

void ComputeFlightPathAngle() {
    if (SimPausedOrSlewing()) return;
    g_FlightPathAngle = 0;
    if (OnGround() || TrueAirspeedKt() == 0) return;
    // Feet a second become knots: 10 ft/s gives about 5.9 kt.
    const double climbKt = VerticalSpeedFps() * 3600 * 0.305 / 1000 / 1.852;
    const double sine = climbKt / (g_TailwindComponent + TrueAirspeedKt());
    // Beyond 1 there is no arcsine, and a zero divisor fails this test too, so the angle stays at
    // 0.
    if (std::abs(sine) <= 1) g_FlightPathAngle = Degrees(std::asin(sine));
}
