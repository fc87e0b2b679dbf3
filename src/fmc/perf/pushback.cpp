#include "fmc/perf/pushback.h"

#include "common/interpolation.h"
#include "common/numeric.h"
#include "nav/geodesy.h"
#include "outputs/key_events.h"
#include "state/core/aircraft_position.h"
#include "state/pages/pushback.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"

namespace {

// How many metres early the tug is told to turn, by the length of the push: it goes on straight for a while.
constexpr CurvePoint kTurnLeadM[] = {{10, 9}, {20, 14}, {30, 16}, {40, 17}};

double g_HeadingAtTurnDeg = 0;

// The simulator takes a direction only at the start of a push, so the push is ended and begun again.
void BeginTurn() {
    SendKeyEvent(KeyEvent::PushbackToggle, 1);
    SendKeyEvent(KeyEvent::PushbackToggle, 1);
    SendKeyEvent(g_PushbackTurn == PushbackTurn::Left ? KeyEvent::PushbackLeft : KeyEvent::PushbackRight, 1);
    g_HeadingAtTurnDeg = TrueHeadingDeg();
}

bool Finished() {
    if (g_PushbackTurn == PushbackTurn::Straight) return g_PushbackDistance >= g_PushbackLength;
    const PushbackState turning =
        g_PushbackTurn == PushbackTurn::Left ? PushbackState::TurningLeft : PushbackState::TurningRight;
    return g_PushbackState == turning && CosDeg(TrueHeadingDeg() - g_HeadingAtTurnDeg) <= CosDeg(g_PushbackDegrees);
}

bool TimeToTurn() {
    return g_PushbackTurn != PushbackTurn::Straight && g_PushbackState == PushbackState::Straight &&
           g_PushbackLength - g_PushbackDistance <= Interpolate(kTurnLeadM, g_PushbackLength);
}

} // namespace

void GuidePushback() {
    if (g_PushbackState > PushbackState::TurningRight || !IsValidPosition(g_PushbackStart)) return;
    g_PushbackDistance = GreatCircleDistanceNm(g_PushbackStart, g_AircraftPosition) * kMetresPerNm;
    if (TimeToTurn()) {
        BeginTurn();
    } else if (Finished()) {
        SendKeyEvent(KeyEvent::PushbackEnd, 1);
    }
}
