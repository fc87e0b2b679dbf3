/*
 * Flies the autopilot, flight directors and autothrottle through engagement, mode changes,
 * approaches, go-arounds and disconnects, and checks the modes they end in. The Modes fixture
 * brings the aircraft into a known state, in cruise or on an ILS, and the tests then press
 * buttons, hold simulator tokens or write the global state directly. Modes are requested in one
 * variable and become active in another, so a test may look at either. Most tests let ticks carry
 * the change through; some call a single law or monitor, so that no other system touches the
 * values they have set.
 */
#include "autoflight/command_bars.h"
#include "autoflight/laws/altitude_capture.h"
#include "autoflight/laws/roll_channel.h"
#include "autoflight/modes/capture.h"
#include "autoflight/monitors/approach.h"
#include "autoflight/monitors/speed_protection.h"
#include "autoflight/servo_axis.h"
#include "common/numeric.h"
#include "nav/geodesy.h"
#include "state/autoflight/approach.h"
#include "state/autoflight/autothrottle.h"
#include "state/autoflight/disconnect.h"
#include "state/autoflight/flight_history.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/pitch.h"
#include "state/autoflight/roll.h"
#include "state/autoflight/servos.h"
#include "state/autoflight/toga.h"
#include "state/core/aircraft_entry.h"
#include "state/panels/control_stand.h"
#include "state/panels/transfer.h"
#include "state/perf/descent.h"
#include "state/perf/messages.h"
#include "state/perf/perf_init.h"
#include "state/perf/takeoff.h"
#include "state/perf/thrust.h"
#include "state/persistence/options.h"
#include "state/route/procedures.h"
#include "state/route/route.h"
#include "state/sim/airframe.h"
#include "state/sim/frame_data.h"
#include "state/sim/radios.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/position.h"
#include "state/systems/speed_limits.h"
#include "systems/failures.h"
#include "tests/support/autoflight.h"

namespace {

using enum CommandId;
using enum Side;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Modes : public AutoflightAtRest {
protected:
    // Leaves channel A in command with heading select, altitude hold and the autothrottle arm. The
    // two modes are chosen before McpCmdA, because a channel engaged without a mode starts in CWS.
    void EngageInCruise() {
        Cruise();
        FlightDirectorsOn();
        for (CommandId command : {McpHdgSel, McpAltHold, AtArmOn, McpCmdA}) Press(command);
        // A failed ASSERT in a helper only leaves the helper; the test that called it goes on.
        ASSERT_TRUE(g_McpLights.cmd[Left]);
    }

    // Both receivers on the centre line of one ILS, with the aircraft above the beam's origin.
    void ReceiveIls() {
        // Both radios get the same values, since a difference between them ends an approach on two
        // channels.
        for (Side radio : kSides) {
            Hold(kNavFrequencyToken[radio], 0x1030);
            Hold(kNavSignalToken[radio], 256);
            Hold(kNavStationFlagsToken[radio], kStationIsLocalizerBit);
            Hold(kNavGlideSlopeReceivedToken[radio], 1);
            Hold(kNavCourseNeedleToken[radio], 0);
            Hold(kNavGlideSlopeNeedleToken[radio], 0);
        }
        // The held values reach the autopilot's own state on a tick, so the approach must not be
        // armed before it.
        RunTicks(1);
    }

    void CaptureIlsOnCmdA() {
        Cruise(3000, 150);
        Hold(Token::RadioHeight, 400); // metres
        // Long after lift-off, so that Toga means a go-around. Thirty seconds after lift-off it
        // would still guide the takeoff climb.
        g_AirborneTicks = Minutes(10);
        ReceiveIls();
        FlightDirectorsOn();
        for (CommandId command : {AtArmOn, McpCmdA, McpApp}) Press(command);
        // The glideslope capture is put in place by hand: the armed request is emptied and the
        // mode made active, which spares flying down to the beam.
        g_RequestedPitchMode = PitchMode::None;
        g_PitchMode = PitchMode::Glideslope;
    }

    void FlyDualChannelApproach() {
        CaptureIlsOnCmdA();
        // Channel B joins A here because an approach is being flown; in cruise the same press
        // would take over from A.
        Press(McpCmdB);
        ASSERT_EQ(g_RollMode, RollMode::Approach);
        ASSERT_TRUE(All(g_CmdEngaged));
    }

    // Looks only at channel A's light, so the test must have had A engaged before. The sound may
    // have started more than once by now, hence at least one.
    void ExpectDisconnectWarning() {
        EXPECT_FALSE(g_McpLights.cmd[Left]);
        EXPECT_TRUE(g_ApDisconnectWarningActive);
        EXPECT_GE(TimesPlayed(Sound::ApDisconnect), 1);
    }

    // Returns the live list and not a copy, so a call after further ticks sees new messages.
    static const std::vector<std::string>& Alerts(Side cdu) { return g_FmcMessages[cdu][MessageClass::Alerting]; }
};

TEST_F(Modes, TheYokeButtonDisconnectsAndASecondPressSilencesTheWailer) {
    EngageInCruise();
    EXPECT_EQ(g_AfdsStatusRequest, AfdsStatus::Cmd);
    Press(ApDisconnect);
    ExpectDisconnectWarning();
    EXPECT_EQ(g_ApDisconnectLight, DisconnectLight::AmberFlashing);
    EXPECT_EQ(g_AfdsStatusRequest, AfdsStatus::FlightDirector);

    // The wailer repeats, and waiting for its second start proves that it is still going when the
    // button is pressed again.
    RunUntil([&] { return TimesPlayed(Sound::ApDisconnect) == 2; });
    Press(ApDisconnect);
    EXPECT_FALSE(IsPlaying(Sound::ApDisconnect));
    EXPECT_EQ(g_ApDisconnectLight, DisconnectLight::Off);
}

TEST_F(Modes, LosingItsHydraulicsDisconnectsAChannel) {
    EngageInCruise();
    RunSeconds(10); // long after the press, whose grace lets the servos' pressure come up
    // The right engine's pump keeps running; the three others go, among them the left engine's,
    // which belongs to channel A's side.
    g_HydEnginePump[Left] = g_HydElecPump[Left] = g_HydElecPump[Right] = false;
    // The pressure may take a while to fall, so the wait is generous.
    RunUntil([] { return !AnyChannelEngaged(); }, 120);
    ExpectDisconnectWarning();
}

TEST_F(Modes, LosingItsGeneratorDisconnectsAChannel) {
    EngageInCruise();
    Press(CaptFlightDirectorOff); // the warning needs the master side's computer, which is now B
    // With the transfer left on, the other side would go on feeding the left bus and the channel
    // would keep its power.
    g_ElecBusTransferSwitch.Move(BusTransferPosition::Off);
    g_GenSource[Left] = PowerSource::Disconnected;
    RunSeconds(2);
    ExpectDisconnectWarning();
}

// The electrical system drops the channel early in the tick, before the autopilot's update looks for a disconnect.
TEST_F(Modes, AGeneratorThatTripsDropsItsChannelWithTheWarning) {
    EngageInCruise();
    ActivateFailure(Failure::IdgLeft);
    RunSeconds(1);
    EXPECT_TRUE(g_XferBusPowered[Left]); // through the bus tie, so the channel's computer keeps its power
    ExpectDisconnectWarning();
}

TEST_F(Modes, TheIrsTransferSwitchDisconnectsAndCentresTheControls) {
    EngageInCruise();
    // Empties the record of sent events, so that the check below sees only what the selector
    // caused: one aileron event, with 0.
    TakeSentEvents();
    g_IrsTransferSelector = Transfer::BothOnLeft;
    RunTicks(1);
    ExpectDisconnectWarning();
    EXPECT_THAT(TakeSent(KeyEvent::AileronSet), ElementsAre(0));
}

TEST_F(Modes, TheFireTestHeldAtOverheatDisconnectsAndTheStabTrimCutoutDoesNot) {
    EngageInCruise();
    Press(StabTrimAutopilotClick); // the guard
    Press(StabTrimAutopilotClick);
    ASSERT_EQ(g_StabTrimCutout[StabTrimChannel::Autopilot].position, StabCutoutPosition::Cutout);
    EXPECT_TRUE(g_McpLights.cmd[Left]);

    Send(FireTestOverheatFire);
    RunTicks(2);
    ExpectDisconnectWarning();
    // Just after the test the channel still refuses to engage. Two seconds later the same press is
    // accepted.
    Press(McpCmdA);
    EXPECT_FALSE(g_McpLights.cmd[Left]);
    RunSeconds(2);
    Press(McpCmdA);
    EXPECT_TRUE(g_McpLights.cmd[Left]);
}

TEST_F(Modes, AnAutopilotWithoutAModeSteersByTheWheelAndOnlyOneCommandsInCruise) {
    Cruise();
    Press(McpCmdA);
    EXPECT_EQ(g_RollMode, RollMode::Cws);
    EXPECT_EQ(g_PitchMode, PitchMode::Cws);
    Press(McpHdgSel);
    // The second press takes heading select away again. The channel stays engaged but falls back
    // to CWS, and the red light flashes to tell the crew.
    Press(McpHdgSel);
    EXPECT_EQ(g_RollMode, RollMode::Cws);
    EXPECT_EQ(g_ApDisconnectLight, DisconnectLight::RedFlashing);
    // B replaces A without a warning: a change of channel is not a disconnect.
    Press(McpCmdB);
    EXPECT_THAT(g_CmdEngaged.items, ElementsAre(false, true));
    EXPECT_EQ(TimesPlayed(Sound::ApDisconnect), 0);
}

TEST_F(Modes, ATakeoffEndsInLevelChangeAtV2Plus20WhenAnAutopilotEngages) {
    LineUp();
    FlightDirectorsOn();
    Press(AtArmOn);
    EXPECT_EQ(g_AutothrottleMode, AutothrottleMode::Armed);
    // This spot on the panel acts as a press of Toga, as the modes below show.
    Click("MCP_FO", 98, 86);
    RunTicks(2);
    EXPECT_EQ(g_AutothrottleMode, AutothrottleMode::Toga);
    EXPECT_EQ(g_PitchMode, PitchMode::Takeoff);
    EXPECT_EQ(g_RollMode, RollMode::Takeoff);
    EXPECT_TRUE(All(g_McpLights.master));

    g_AssumedTemperature = 45;
    // Only two ticks after the first press, this one is ignored. After six more ticks the next
    // press counts as the second and removes the assumed temperature.
    Send(Toga);
    EXPECT_EQ(g_AssumedTemperature, 45) << "too soon for a second press";
    RunTicks(6);
    Send(Toga);
    EXPECT_EQ(g_AssumedTemperature, kNoAssumedTemperature);

    Host().aircraft.PlaceInFlight(Flight().latitude, Flight().longitude, 90, 1000, 170);
    // Frozen, the aircraft stays at 1000 ft and 170 kt while the modes change.
    Flight().frozen = true;
    RunTicks(2);
    // The speed window must follow from this: 145 + 20 = 165. The 170 kt being flown is not taken.
    g_TakeoffSpeed[VSpeed::V2] = 145;
    Press(McpCmdB);
    EXPECT_EQ(g_PitchMode, PitchMode::LevelChange);
    EXPECT_EQ(g_RollMode, RollMode::HeadingSelect);
    EXPECT_EQ(g_McpSpeed, 165);
    EXPECT_EQ(g_FdMasterSide, Right);
}

TEST_F(Modes, TogaPressedJustAfterLiftOffGuidesTheTakeoffClimb) {
    Cruise(800, 170);
    // Thirty seconds in the air is recent enough for Toga to mean takeoff and not go-around.
    g_AirborneTicks = Seconds(30);
    FlightDirectorsOn();
    Press(Toga);
    ASSERT_EQ(g_PitchMode, PitchMode::Takeoff);
    EXPECT_EQ(g_PitchFmaShown.code, PitchFma::Toga);
    EXPECT_NE(g_TogaTakeoffPhase, TogaTakeoffPhase::None);
    EXPECT_NEAR(g_PitchTarget, g_FlightPathAngle + 15 + IndicatorPitchDownDeg(), 0.01) << "the bars ask for 15 degrees";
}

TEST_F(Modes, TheHeldMcpAltitudeIsLeftOnlyAfterANewOneIsDialled) {
    Cruise();
    // The MCP altitude is set to the altitude being flown, which is what makes the hold one at the
    // MCP altitude: its light stays off and McpVs cannot leave it.
    SimKey(KeyEvent::ApAltitudeSet, 8000);
    FlightDirectorsOn();
    Press(McpAltHold);
    EXPECT_FALSE(g_McpLights.altHold);
    Press(McpVs);
    EXPECT_EQ(g_PitchMode, PitchMode::AltitudeHold);

    // A right press turns ten steps, from 8000 to 9000. The held altitude is now no longer the
    // selected one, so the light comes on and other pitch modes are open again.
    Click("MCP_CAPT", 390, 75, kMouseRightPress);
    RunTicks(4);
    EXPECT_TRUE(g_McpLights.altHold);
    Press(McpVsWheelDown);
    EXPECT_EQ(g_PitchMode, PitchMode::VerticalSpeed);
    EXPECT_EQ(g_McpVerticalSpeed, 100);

    g_N1LimitEngine = {95, 95};
    Click("MCP_CAPT", 214, 115);
    RunTicks(1);
    EXPECT_TRUE(g_McpLights.lvlChg);
    // Level change aims at the altitude dialled above, not at the 8000 that was held.
    EXPECT_EQ(g_TargetAltitude, 9000);
}

TEST_F(Modes, LnavAndVnavSayWhatTheyLack) {
    Cruise();
    FlightDirectorsOn();
    Click("MCP_CAPT", 320, 30);
    Click("MCP_CAPT", 214, 30);
    RunTicks(2);
    for (Side cdu : kSides)
        EXPECT_THAT(Alerts(cdu), testing::IsSupersetOf({"NO ACTIVE ROUTE", "PERF/VNAV UNAVAILABLE"}));

    g_RouteActivated = true;
    // A route that is active but starts with a gap gives LNAV nothing to steer to, and the message
    // names the gap instead of a missing route.
    g_ActiveRoute.Append({}).kind = LegKind::Discontinuity;
    Press(McpLnav);
    EXPECT_THAT(Alerts(Right), Contains("DISCONTINUITY"));
    EXPECT_FALSE(g_McpLights.lnav || g_McpLights.vnav);
}

TEST_F(Modes, AltitudeInterventionDeletesAClimbConstraintOrRaisesTheCruise) {
    Cruise();
    g_RouteActivated = true;
    RouteLeg& leg = g_ActiveRoute.Append({});
    leg.fix = {35, -96};
    // A constraint at 9000 ft lies between the aircraft and its cruise altitude, so the first
    // intervention deletes it and need not touch the cruise altitude.
    leg.altType = AltType::At;
    leg.altUpper = 9000;
    g_PitchMode = PitchMode::Vnav;
    g_FlightPhase = FlightPhase::Climb;
    g_CruiseAltitude.active = 20000;
    g_McpInoperative = true; // the panel's own failure does not stop an intervention in VNAV
    Send(McpAltIntv);
    EXPECT_EQ(leg.altType, AltType::None);

    // With no constraint left, 24000 raises the cruise altitude. 45000 is above the FL410 maximum,
    // so it is refused with a message and 24000 stays.
    for (int altitudeFt : {24000, 45000}) {
        g_McpAltitude = altitudeFt;
        Send(McpAltIntv);
        EXPECT_EQ(g_CruiseAltitude.active, 24000);
    }
    EXPECT_THAT(g_FmcMessages[Left][MessageClass::Advisory], Contains("MAX ALT FL410"));

    g_FlightPhase = FlightPhase::Cruise;
    // In cruise, an intervention with a lower altitude in the window starts the descent.
    g_McpAltitude = 12000;
    Send(McpAltIntv);
    EXPECT_EQ(g_FlightPhase, FlightPhase::Descent);
}

TEST_F(Modes, TwoChannelsGiveLand3AndFlyTheGoAround) {
    options.failOperationalAutoland = options.isfd = 1;
    FlyDualChannelApproach();
    g_Options = options;
    g_McpStyle = McpStyle::Alternative;
    RunTicks(3);
    EXPECT_EQ(g_AfdsStatusRequest, AfdsStatus::Land3);
    EXPECT_FALSE(g_McpLights.app);
    // With Land3 in force neither press may break the approach: both channels stay, as the check
    // after Toga shows, and roll remains in its approach mode.
    Press(McpCmdA);
    Press(McpHdgSel);
    EXPECT_EQ(g_RollMode, RollMode::Approach);

    Press(Toga);
    EXPECT_TRUE(All(g_CmdEngaged));
    EXPECT_EQ(g_PitchMode, PitchMode::GoAround);
    // The go-around makes the MCP altitude the new cruise altitude.
    EXPECT_EQ(g_CruiseAltitude.active, g_McpAltitude);
    // Leaving the go-around's pitch mode ends flight on two channels: A stays, B drops off, and
    // roll falls back to CWS.
    Press(McpAltHold);
    EXPECT_THAT(g_CmdEngaged.items, ElementsAre(true, false));
    EXPECT_EQ(g_RollMode, RollMode::Cws);
}

// Below 2 ft the rollout takes over from the localizer; with no beam to roll out on, the aircraft still in the air
// gives way to CWS R as it does higher up, and once on the runway it stays in the approach mode.
TEST_F(Modes, TheLastFeetOfAFailOperationalApproachWithoutABeamGoToCwsR) {
    options.failOperationalAutoland = options.isfd = 1;
    FlyDualChannelApproach();
    g_Options = options;
    g_McpStyle = McpStyle::Alternative;
    Hold(Token::RadioHeight, 4); // 1 ft
    RunTicks(3);
    // The cases below mean something only if Land3 is already shown and the fail-operational
    // equipment is available.
    ASSERT_EQ(g_AfdsStatusShown.code, AfdsStatus::Land3);
    ASSERT_TRUE(g_FailOperationalAvailable);
    const struct {
        bool onGround, beamLost, reverts;
    } cases[] = {{false, false, false}, {false, true, true}, {true, true, false}};
    for (const auto& [onGround, beamLost, reverts] : cases) {
        Hold(Token::OnGround, onGround);
        RunTicks(1);
        // Set anew for each case, because the one before may have requested or entered another
        // mode.
        g_RollMode = RollMode::Approach;
        g_RequestedRollMode = RollMode::None;
        g_GlideslopeInvalid.Fill(beamLost);
        // Called directly and not through a tick, so that the law works on the beam flags exactly
        // as they were set a moment ago.
        UpdateRollChannel();
        EXPECT_EQ(g_RequestedRollMode == RollMode::Cws, reverts) << onGround << beamLost;
        if (!onGround) {
            EXPECT_EQ(g_RollFmaCode, reverts ? RollFma::Blank : RollFma::Rollout) << beamLost;
        }
    }
}

TEST_F(Modes, AfterAGoAroundTheArrivalIsFlownAsLegsEnteredByHand) {
    CaptureIlsOnCmdA();
    // These references are used after further legs have been appended, so the route must not move
    // its legs when it grows.
    RouteLeg& star = g_ActiveRoute.Append({});
    star.kind = LegKind::Star;
    star.segment = SegmentSource::Star;
    RouteLeg& missed = g_ActiveRoute.Append({});
    missed.kind = LegKind::MissedApproach;
    missed.segment = SegmentSource::Approach;
    RouteLeg& hold = g_ActiveRoute.Append({});
    hold.kind = LegKind::Hold;
    hold.segment = SegmentSource::Approach;

    Press(Toga);
    ASSERT_EQ(g_PitchMode, PitchMode::GoAround);
    for (const RouteLeg& leg : g_ActiveRoute) EXPECT_EQ(leg.segment, SegmentSource::ByHand);
    // The STAR and missed approach kinds become plain direct legs, while the hold stays a hold and
    // only its segment changes.
    EXPECT_EQ(star.kind, LegKind::Direct);
    EXPECT_EQ(missed.kind, LegKind::Direct);
    EXPECT_EQ(hold.kind, LegKind::Hold);
}

// Each letter a leg 10 nm further east: F a fix of the approach, R the runway, M a leg of the missed approach, H a
// hold, D a leg entered by hand, - a discontinuity.
void BuildApproach(const std::string& legs) {
    g_ActiveRoute.Clear();
    double eastNm = 0;
    for (const char letter : legs) {
        RouteLeg& leg = g_ActiveRoute.Append({});
        if (letter == '-') {
            leg.kind = LegKind::Discontinuity;
            continue;
        }
        // The number is the leg's place in the route, and a gap uses one up too: "F-RMH" gives F0,
        // R2, M3 and H4.
        leg.name = leg.ident = letter + std::to_string(g_ActiveRoute.Size() - 1);
        // The distance is raised before it is used, so the first fix already lies 10 nm away.
        leg.fix = DestinationPoint(g_PresentPosition, 90, eastNm += 10);
        leg.segment = letter == 'D' ? SegmentSource::ByHand : SegmentSource::Approach;
        switch (letter) {
            case 'F': leg.kind = LegKind::Approach; break;
            case 'R': leg.kind = LegKind::ApproachEnd; break;
            case 'M': leg.kind = LegKind::MissedApproach; break;
            case 'H':
                leg.kind = LegKind::Hold;
                leg.hold = HoldRecord{};
                break;
            default: leg.kind = LegKind::Direct;
        }
    }
    // Guidance has its own copy of the route, which must agree with the active one before the next
    // tick.
    g_GuidanceRoute = g_ActiveRoute;
    g_RouteActivated = true;
}

// The runway is behind a go-around, and its missed approach begins at once, from the final approach fix or before it.
// Left for the crew: a hold or a leg of their own on the way, a gap, an approach without a missed approach, and a
// go-around from a runway after a touchdown.
TEST_F(Modes, AGoAroundBeginsTheMissedApproachUnlessTheCrewHasLegsToFlyFirst) {
    const struct {
        std::string legs;
        bool onGround;
        bool begins;
    } cases[] = {{"RMH", false, true},    {"FRMH", false, true},  {"HFRMH", false, false}, {"DFRMH", false, false},
                 {"F-RMH", false, false}, {"R-MH", false, false}, {"R", false, false},     {"RMH", true, false}};
    for (const auto& [legs, onGround, begins] : cases) {
        CaptureIlsOnCmdA();
        BuildApproach(legs);
        // Copied as text, since the go-around may remove this leg.
        const std::string head = g_ActiveRoute.First()->name;
        // The flags of the previous case are cleared. The hold ticks are stopped as well, so that
        // this Toga counts as a first press and not as one that follows too soon.
        g_MissedApproachActive = g_TogaIsGoAround = false;
        g_TogaHoldTicks.Stop();
        Hold(Token::OnGround, onGround);
        RunTicks(1);
        g_TouchdownTicks = onGround ? 1 : kNoTouchdown;

        Send(Toga);
        ASSERT_TRUE(g_TogaIsGoAround) << legs << onGround;
        EXPECT_EQ(g_MissedApproachActive, begins) << legs << onGround;
        // One letter makes one leg, so the position of M in the text is also the number in its
        // name: "FRMH" must now start with M2. Where the missed approach does not begin, the first
        // leg stays.
        EXPECT_EQ(g_ActiveRoute.First()->name, begins ? "M" + std::to_string(legs.find('M')) : head)
            << legs << onGround;
        // Back in the air for a few ticks, so that the next case does not start on the runway.
        Hold(Token::OnGround, false);
        RunTicks(4);
    }
}

TEST_F(Modes, APitchButtonAboveTheGoAroundsFloorEndsItsRollModeAndWhatWasArmed) {
    FlyDualChannelApproach();
    Press(Toga);
    ASSERT_EQ(g_RollMode, RollMode::GoAround);
    // With the needle this far out VOR LOC can only arm, which leaves a request for the next
    // button to cancel.
    for (Side radio : kSides) Hold(kNavCourseNeedleToken[radio], 127); // far off the localizer
    Press(McpVorLoc);
    ASSERT_EQ(g_RequestedRollMode, RollMode::VorLoc);

    Press(McpAltHold);
    EXPECT_EQ(g_PitchMode, PitchMode::AltitudeHold);
    EXPECT_EQ(g_RollMode, RollMode::Cws);
    EXPECT_NE(g_RequestedRollMode, RollMode::VorLoc);
}

TEST_F(Modes, TheSecondAutopilotJoinsOnApuPowerOnlyWhenTheBusesHaveSeparateSources) {
    CaptureIlsOnCmdA();
    // Generator 2 is off its bus, and the APU feeds bus 2.
    g_GenPowersBus[Right] = false;
    g_ApuPowersBus[Right] = true;
    // The refusal is tried first, since a channel that has joined would stay engaged and hide it.
    for (bool separate : {false, true}) {
        g_FailOperationalAvailable = separate;
        Send(McpCmdB);
        EXPECT_EQ(g_CmdEngaged[Right], separate) << separate;
    }
}

TEST_F(Modes, ReceiversThatDisagreeEndADualChannelApproach) {
    FlyDualChannelApproach();
    // Nav 1 stays on the frequency that ReceiveIls gave to both.
    Hold(Token::Nav2Frequency, 0x0990);
    RunTicks(2);
    ExpectDisconnectWarning();
}

TEST_F(Modes, ALandingReleasesTheAutothrottleQuietlyAndEndsTheFlight) {
    Cruise(20, 140);
    Press(AtArmOn);
    g_CostIndex.active = 30;
    Hold(Token::GroundSpeed, 70);
    Hold(Token::OnGround, 1);
    // Two seconds at 18 ticks each and one more tick after the touchdown.
    EXPECT_EQ(RunUntil([] { return !g_AtArmSwitch; }), 37);
    RunTicks(2);
    EXPECT_EQ(g_AtDisconnectLight, DisconnectLight::Off);
    // At a ground speed of 70 the flight is not over, so its data is kept. At 5 it is cleared for
    // the next one.
    EXPECT_EQ(g_CostIndex.active, 30);

    g_SpeedDescent.active = true;
    Hold(Token::GroundSpeed, 5);
    RunTicks(2);
    EXPECT_EQ(g_CostIndex.active, kNoValue);
    EXPECT_FALSE(g_SpeedDescent.active) << "the next flight plans a path descent again";
    EXPECT_FALSE(g_LandedFlag);
}

TEST_F(Modes, ATrimCycleWalksTheElevatorBackToNeutral) {
    Cruise();
    Press(McpCmdA);
    g_ElevatorCommand = 0.1;
    g_AutoTrimRequest = true;
    TakeSentEvents();
    RunTicks(1);
    EXPECT_THAT(TakeSent(KeyEvent::ElevatorSet), Contains(218));
    EXPECT_EQ(RunUntil([] { return !g_AutoTrimRequest; }), 3);
    // The two ends are unequal in degrees but both give 14745, nine tenths of the simulator's full
    // axis of 16383. Up and down therefore have different scales.
    EXPECT_EQ(ElevatorAxisValue(16.575), 14745);
    EXPECT_EQ(ElevatorAxisValue(-19.125), -14745);
}

// A command is the elevator's deflection with its sign turned: sent, the surface goes there, either way and at the
// ends of the usable range.
TEST_F(Modes, TheElevatorGoesWhereItsCommandSendsIt) {
    Cruise();
    for (double commandDeg : {2.0, -2.0, 16.575, -19.125}) {
        SimKey(KeyEvent::ElevatorSet, ElevatorAxisValue(commandDeg));
        RunTicks(1);
        EXPECT_NEAR(-Degrees(ElevatorRad()), commandDeg, 0.01) << commandDeg;
    }
}

// Sped up, the relaxation runs on every tick. Hands off, with the bars in view or not, it sends nothing and the
// elevator stays where the crew put it, while the laws count as flying by the trim, so that the level-off comes five
// seconds ahead as it does for the autopilot (1000 ft/min at twice the rate: 192 ft); with a channel, CWS or CMD, it
// walks the command in and sends it.
TEST_F(Modes, SpedUpTheRelaxationMovesTheElevatorOnlyWhileAChannelFlies) {
    Cruise();
    Hold(Token::SimulationRate, 512);
    Hold(Token::VerticalSpeed, 1000.0 / 60);
    SimKey(KeyEvent::ElevatorSet, ElevatorAxisValue(-1.5));
    RunTicks(1);
    // Compared exactly further down: one write to the elevator, however small, would show.
    const double handFlownRad = ElevatorRad();
    for (bool flightDirectors : {false, true}) {
        if (flightDirectors) FlightDirectorsOn();
        TakeSentEvents();
        RunTicks(3);
        EXPECT_THAT(TakeSent(KeyEvent::ElevatorSet), IsEmpty()) << flightDirectors;
        EXPECT_EQ(ElevatorRad(), handFlownRad) << flightDirectors;
        EXPECT_TRUE(g_PitchByTrim) << flightDirectors;
        // 185 ft and 215 ft lie on either side of the 192 ft at which the level-off comes.
        EXPECT_TRUE(IsTimeToLevelOff(MasterAltitudeFt() + 185)) << flightDirectors;
        EXPECT_FALSE(IsTimeToLevelOff(MasterAltitudeFt() + 215)) << flightDirectors;
    }
    for (CommandId channel : {McpCwsA, McpCmdA}) {
        Press(channel);
        g_ElevatorCommand = 1;
        TakeSentEvents();
        RunTicks(1);
        // One tick takes the command from 1 to 1.03, and that new value is what gets sent.
        EXPECT_THAT(TakeSent(KeyEvent::ElevatorSet), Contains(ElevatorAxisValue(1.03))) << static_cast<int>(channel);
        EXPECT_TRUE(g_PitchByTrim) << static_cast<int>(channel);
    }
}

TEST_F(Modes, AnArmedAutothrottleWakesUpAndVerticalSpeedGivesWayAtALimit) {
    Cruise(8000, 160);
    g_StickShakerSpeed = 155;
    g_MaxOperatingSpeed = 240;
    // 1.688 ft/s make one knot, so this is a falling speed of 2 in knots.
    g_SpeedTrend = -2 * 1.688;
    g_McpSpeed = 170;
    g_AutothrottleMode = AutothrottleMode::Armed;
    WakeUpAutothrottle(true);
    EXPECT_EQ(g_RequestedAutothrottleMode, AutothrottleMode::Speed);
    // The 170 in the window is not kept: waking up puts its own speed there.
    EXPECT_EQ(g_McpSpeed, 152);

    g_PitchMode = PitchMode::VerticalSpeed;
    g_SpeedLimitState = SpeedLimitState::Within;
    // The limit is reached 15 kt below the maximum of 240: 225 counts as too fast, 224 does not.
    for (auto [speedKt, limited] : {std::pair{250, true}, {225, true}, {224, false}}) {
        g_McpSpeed = speedKt;
        UpdateSpeedLimitState();
        EXPECT_EQ(g_SpeedLimitState == SpeedLimitState::AboveMaximum, limited) << speedKt;
    }
    // Requested by one of the two fast cases and not taken back when the speed is within limits
    // again.
    EXPECT_EQ(g_RequestedPitchMode, PitchMode::LevelChange);
}

TEST(ApproachMonitor, AnArmedGlideslopeIsDroppedOnlyWhileItIsSwitchedOff) {
    g_RequestedPitchMode = PitchMode::Glideslope;
    g_ArmedPitchFmaCode = ArmedPitchFma::Glideslope;
    MonitorApproach();
    EXPECT_EQ(g_RequestedPitchMode, PitchMode::Glideslope);
    g_ApproachGlideSlopeOn.active = false;
    MonitorApproach();
    EXPECT_EQ(g_RequestedPitchMode, PitchMode::None);

    // The glideslope enters the loop switched off. I27 and LOC27 leave it off, and R27 switches it
    // on; with R27 first, the others would start from a different state.
    for (auto [name, on] : {std::pair{"I27", false}, {"LOC27", false}, {"R27", true}}) {
        g_ChosenProcedure.active[ProcedureFileType::DestinationApproach] =
            std::make_shared<Procedure>(Procedure{name, "", "", {}});
        MonitorApproach();
        EXPECT_EQ(g_ApproachGlideSlopeOn.active, on) << name;
    }
}

TEST(VorCapture, WidensWithDistanceFromOneMileToTen) {
    Sim(Token::Nav1Course).value = 360;
    // The width is what 5 degrees span at that distance, kept from 1 to 10 nm: 40 nm gives 3.49, 5
    // nm would give 0.44 and is raised to 1, and 200 nm would give 17.4 and is cut to 10.
    for (auto [distanceNm, widthNm] : {std::pair{5.0, 1.0}, {40.0, 3.49}, {200.0, 10.0}}) {
        for (double fraction : {0.95, 1.05}) {
            // Turns a sideways distance into an angle at the station, just inside or just outside
            // the width: 0.95 nm at 5 nm is about 11 degrees.
            const double offRadialDeg = std::asin(fraction * widthNm / distanceNm) * 180 / 3.14159;
            g_PresentPosition = DestinationPoint({0, 0}, 180 + offRadialDeg, distanceNm);
            EXPECT_EQ(CanCaptureVorCourse(Left), fraction < 1) << distanceNm;
        }
    }
}

TEST(CommandBars, MoveFasterWithAnAutopilotAndInAGoAround) {
    for (auto [cmd, mode, pitchStep, rollStep] : {std::tuple{false, PitchMode::Vnav, 0.05, 0.1},
                                                  {true, PitchMode::Vnav, 0.1, 0.25},
                                                  {false, PitchMode::GoAround, 0.3, 0.1}}) {
        g_CmdEngaged[Left] = cmd;
        g_PitchMode = mode;
        g_FdPitchBar = g_FdRollBar = 0;
        // Both targets lie well beyond one step, so each bar shows exactly the step it was
        // allowed. The autopilot speeds up both bars, the go-around only pitch.
        g_PitchTarget = g_FdRollCommand = 1;
        RateLimitCommands();
        EXPECT_DOUBLE_EQ(g_FdPitchBar, pitchStep);
        EXPECT_DOUBLE_EQ(g_FdRollBar, rollStep);
    }
}

} // namespace
