/*
 * Puts the aircraft in flight and then writes chosen readings, failures and mode annunciations
 * straight into the module's globals and the simulator's tokens. Fly comes first, since it starts
 * the simulator and runs ticks. The other setters follow without a tick, and the two picture
 * helpers then record the displays from what was left there.
 */
#pragma once

#include "state/autoflight/channels.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/modes.h"
#include "state/core/pfd_alerts.h"
#include "state/panels/efis.h"
#include "state/sim/flight.h"
#include "state/sim/radios.h"
#include "state/systems/failures.h"
#include "state/systems/irs.h"
#include "tests/support/cockpit.h"
#include "tests/support/displays.h"

// Scenes for the flight instruments. Once the aircraft is started, a test may set what the instruments read and take
// a picture of it before the next tick overwrites anything.
class FlightDisplays : public Cockpit {
protected:
    static Canvas Captains() { return PictureOf(DisplayIndex::PfdCaptain); }
    static Canvas FirstOfficers() { return PictureOf(DisplayIndex::PfdFirstOfficer); }
    const DisplayPalette& colors = ColorsOf(DisplayIndex::PfdCaptain);

    void Fly(double altitudeFt, double airspeedKt, double pitchDeg = 0, double bankDeg = 0) {
        StartInFlight(altitudeFt, airspeedKt);
        // Frozen before the attitude is set, so that pitch and bank stay as given through the six
        // seconds below.
        Flight().frozen = true;
        Flight().pitchDeg = pitchDeg;
        Flight().bankDeg = bankDeg;
        g_IrsState.Fill(IrsState::Nav);
        RunSeconds(6);
        // Set after the last tick, because the ticks work out their own figures, which need not be
        // exactly the ones asked for.
        Sim(Token::Airspeed).value = airspeedKt;
        SetAltitude(altitudeFt);
    }

    static void SetAltitude(double altitudeFt) { g_IndicatedAltitude.Fill({altitudeFt, altitudeFt}); }

    // The token holds metres measured at the antenna, so the antenna's height is added before the
    // feet are turned into metres.
    static void SetRadioHeight(double heightFt) {
        Sim(Token::RadioHeight).value = (heightFt + kRadioAntennaHeightFt) / kRoundFeetPerMetre;
    }

    static void Fail(Failure failure, int unit = 1) {
        // Written into the table directly, so it is in force without a tick.
        g_Failures[failure].active = true;
        g_Failures[failure].variant = unit;
    }

    // On both receivers: IAAA, 110.30, course 090.
    static void ReceiveIls(double localizerNeedle, double glideSlopeNeedle) {
        for (Side radio : kSides) {
            // The digits of 110.30 without the leading 1, one per hexadecimal place.
            Sim(kNavFrequencyToken[radio]) = {0x1030, 0x1030};
            Sim(kNavCourseToken[radio]) = {90, 90};
            Sim(kNavSignalToken[radio]).value = 100;
            Sim(kNavStationFlagsToken[radio]).value = kStationIsLocalizerBit | kStationHasDmeBit;
            Sim(kNavGlideSlopeReceivedToken[radio]).value = 1;
            Sim(kNavDmeToken[radio]).value = 0.8;
            Sim(kNavCourseNeedleToken[radio]).value = localizerNeedle;
            Sim(kNavGlideSlopeNeedleToken[radio]).value = glideSlopeNeedle;
            g_NavIdent[radio] = "IAAA";
        }
    }

    static void FlyIlsNearMinimums() {
        ReceiveIls(40, -30);
        // 80 ft above the radio minimums of 100 ft set below, so they are not yet reached.
        SetRadioHeight(180);
        g_EfisMinsShown.Fill(true);
        g_EfisRadioMinimums.Fill(100);
        g_EfisBaroMinimums.Fill(110);
        g_McpSpeed = 147;
        g_CmdEngaged.Fill(true);
        g_FlightDirectorOn.Fill(true);
        g_RollMode = RollMode::Approach;
        g_PitchMode = PitchMode::Glideslope;
        // Modes and their annunciations are separate states. With no tick to derive one from the
        // other, both are set here, and must agree.
        g_AtFmaShown = {AtFma::McpSpeed, {}};
        g_RollFmaShown = {RollFma::VorLoc, {}};
        g_PitchFmaShown = {PitchFma::Glideslope, Countdown(50)};
        g_ArmedRollFmaCode = ArmedRollFma::Rollout;
        g_ArmedPitchFmaCode = ArmedPitchFma::Flare;
        g_AfdsStatusShown = {AfdsStatus::Land2, Countdown(50)};
        g_MarkerBeacon = MarkerBeacon::Middle;
        g_MarkerFlash = 15;
        Sim(Token::VerticalSpeed).value = -12;
    }
};
