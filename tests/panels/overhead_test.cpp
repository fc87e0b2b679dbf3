/*
 * Works the switches of a simulated airliner's overhead panels and checks what they do to the
 * aircraft systems behind them. A test starts the aircraft in a chosen state, moves a switch by
 * clicking a point of a named 2D gauge or by calling its panel handler, runs ticks where something
 * has to travel or time out, and reads the result from global g_ state, sounds or sent key events.
 * Cases are set up by writing that global state directly, after the start so that the start cannot
 * replace it. A variant is picked before the start.
 */
#include "core/gauge_table.h"
#include "gauge/gauge_set.h"
#include "panels/electrical.h"
#include "panels/engines.h"
#include "panels/lights.h"
#include "panels/pressurisation.h"
#include "panels/transfer.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/modes.h"
#include "state/external/command_id.h"
#include "state/panels/engines.h"
#include "state/panels/fuel.h"
#include "state/panels/pressurisation.h"
#include "state/systems/air_conditioning.h"
#include "state/systems/apu.h"
#include "state/systems/electrical.h"
#include "state/systems/fuel.h"
#include "state/systems/ground_support.h"
#include "state/systems/pressurisation.h"
#include "tests/support/cockpit.h"
#include "variants/profiles.h"

namespace {

using testing::SizeIs;
using enum Side;

class Overhead : public Cockpit {};

TEST_F(Overhead, BatteryGuardOpensFirstAndStaysOpenOverOff) {
    Start();
    // The first click only lifts the guard, so the switch still shows On; the second one moves it.
    Click("Electrical", 57, 270);
    EXPECT_EQ(g_ElecBatterySwitch.Shown(), Index(BatteryPosition::On));
    EXPECT_EQ(TimesPlayed(Sound::Guard), 1);
    Click("Electrical", 57, 270);
    // The long wait gives the guard time to fall shut by itself. Had it closed over Off, the next
    // click would have had to lift it again instead of setting off the 36 ticks until it closes.
    RunSeconds(5);
    EXPECT_EQ(g_ElecBatterySwitch.Shown(), Index(BatteryPosition::Off));

    Click("Electrical", 57, 270);
    EXPECT_EQ(RunUntil([] { return !g_ElecBatterySwitch.guardOpen; }), 36);
}

TEST_F(Overhead, CrossfeedOpensAfterItsTravel) {
    StartWithEnginesRunning();
    Click("Fuel", 100, 130);
    EXPECT_TRUE(g_FuelCrossfeedSelector);
    // The selector changes at the click, but the valve lags behind it: its light is bright while
    // the valve is on its way and dims once it is open.
    RunTicks(1);
    EXPECT_EQ(g_CrossfeedValveOpenLight, ValveLight::Bright);
    RunSeconds(2);
    EXPECT_TRUE(g_CrossfeedOpen);
    EXPECT_EQ(g_CrossfeedValveOpenLight, ValveLight::Dim);
}

TEST_F(Overhead, OnlyAChangeOfSourceDropsThatSidesAutopilot) {
    StartWithEnginesRunning();
    g_GenSource.Fill(PowerSource::Connected);
    g_ApuGenSource.Fill(PowerSource::Disconnected);
    g_CmdEngaged.Fill(true);
    // The left generator is already connected, so switching it on changes no source and its
    // autopilot stays engaged. Switching the right one off takes its source from Connected to
    // Disconnected, which drops that side.
    ElectricalEngineGeneratorSwitchOn(Left);
    ElectricalEngineGeneratorSwitchOff(Right);
    EXPECT_TRUE(g_CmdEngaged[Left]);
    EXPECT_FALSE(g_CmdEngaged[Right]);
}

TEST_F(Overhead, GroundPowerTakesBothBusesOnlyWhenItIsThere) {
    StartWithEnginesRunning();
    Hold(Token::ParkingBrake, 32767);
    ElectricalGroundPowerSwitchOn();
    EXPECT_EQ(g_GroundPowerSource, PowerSource::Disconnected);
    // A refused switch still moves; it is sprung and is back at rest after 9 ticks.
    EXPECT_EQ(RunUntil([] { return g_ElecGroundPowerSwitch.AtRest(); }), 9);

    // Both values are set by hand because no tick runs before the switch is worked again.
    g_GroundPowerAvailable = g_GroundPowerAvailableLight = true;
    ElectricalGroundPowerSwitchOn();
    EXPECT_EQ(g_GroundPowerSource, PowerSource::Connected);
    for (Side bus : kSides) EXPECT_EQ(g_GenSource[bus], PowerSource::Disconnected);
}

// The long airliners' IFE/PASS SEAT switch is worked from the 3D cockpit and the commands; the 2D panel has none.
TEST_F(Overhead, NoSwitchOfThe2DElectricalPanelWorksIfeAndPassengerSeats) {
    UseVariant(kVariant800);
    StartWithEnginesRunning();
    const GaugeSet gauges(DescribeGauges());
    int spots = 0;
    for (const GaugeHeader* gauge : gauges.Headers()) {
        if (std::string_view(gauge->name) != "Electrical") continue;
        // The gauge's mouse table has no count; an entry of kind End closes it. The whole table is
        // walked rather than a few known points, so a spot added later is tried too.
        for (const MouseRect* spot = gauge->mouseRects; spot->kind != MouseRectKind::End; ++spot) {
            if (spot->kind != MouseRectKind::Spot) continue;
            ++spots;
            spot->callback(*spot, {spot->box.x, spot->box.y}, kMousePress);
            // A tick after each press lets any delayed effect show up while the message can still
            // name the spot that caused it.
            RunTicks(1);
            EXPECT_FALSE(g_ElecIfePassSeatSwitch) << spot->box.x << ", " << spot->box.y;
        }
    }
    // Without this check the test would pass having pressed nothing, for instance if the gauge had
    // another name.
    EXPECT_GT(spots, 0);
    // The command does turn the switch on, which shows that it can move on this variant and that
    // the expectations in the loop mean something.
    Send(CommandId::IfePassSeatToggle);
    EXPECT_TRUE(g_ElecIfePassSeatSwitch);
}

TEST_F(Overhead, ShortAirlinerHasFewerSelectorPositions) {
    UseVariant(kVariant700);
    Start();
    // The selectors are judged only by where a fixed run of clicks leaves them, nine for the DC
    // meters and two for the air temperature source, so the results depend on the positions this
    // variant has.
    for (int click = 0; click < 9; ++click) Click("Electrical", 90, 200);
    EXPECT_EQ(g_ElecDcMetersSelector, DcMeterSource::Tr3);
    for (int click = 0; click < 2; ++click) Click("Air_Systems", 100, 50);
    EXPECT_EQ(Index(g_AirTempSourceSelector), 0);
}

TEST_F(Overhead, PressurisationAltitudesRefuseAStepPastTheirLimits) {
    StartWithEnginesRunning();
    // A press moves the altitude by 500 ft, counted from zero while none is set. From 41600 a step
    // up would give 42100, and it is refused outright rather than cut down to a limit, so the
    // value stays 41600. In the last row the wheel turns up over the lowering half and the
    // altitude rises from 41500 to 42000: the wheel's direction overrules the half under the
    // pointer.
    const struct {
        int fromFt;
        Step half;
        MouseFlags event;
        int toFt;
    } cases[] = {
        {kPressAltitudeNotSet, Step::Forward, kMousePress, 500},
        {kPressAltitudeNotSet, Step::Back, kMousePress, -500},
        {41600, Step::Forward, kMousePress, 41600},
        {-800, Step::Back, kMouseRepeat, -800},
        {41500, Step::Back, kMouseWheelUp, 42000},
    };
    for (const auto& turn : cases) {
        g_PressFlightAltitude = turn.fromFt;
        PressurisationFlightAltKnobTurn(turn.half, turn.event);
        EXPECT_EQ(g_PressFlightAltitude, turn.toFt) << turn.fromFt;
    }
}

TEST_F(Overhead, OutflowValveObeysItsSwitchOnlyInManual) {
    StartWithEnginesRunning();
    g_OutflowValvePosition = 40;
    // This first hold comes before the mode selector is moved and must leave the valve at 40. Two
    // steps forward are needed before the same hold is obeyed.
    PressurisationOutflowSwitchHold(Step::Back);
    PressurisationModeSelectorStep(Step::Forward);
    EXPECT_EQ(g_OutflowValvePosition, 40);
    PressurisationModeSelectorStep(Step::Forward);
    PressurisationOutflowSwitchHold(Step::Back);
    EXPECT_EQ(g_OutflowValvePosition, 99.5);
}

TEST_F(Overhead, ApuCoolsDownWhenSwitchedOffAndIsTakenUpAgainByOn) {
    Start();
    // State and switch position are set as a pair, so that the steps below start from an APU that
    // runs with its switch at On.
    g_ApuState = ApuState::Running;
    g_ApuSwitch.position = ApuSwitchPosition::On;
    ApuSwitchStep(Step::Back);
    // The first step has already reached Off, so this one has nowhere to go. It must neither
    // disturb the cooling nor restart it.
    ApuSwitchStep(Step::Back);
    EXPECT_EQ(g_ApuState, ApuState::Cooling);
    EXPECT_EQ(g_ApuCooldownTimer.TicksLeft(), 1080);
    // Going back to On while the APU is still cooling returns it straight to Running, without
    // passing through the start position, and sends ApuStart once.
    ApuSwitchStep(Step::Forward);
    EXPECT_EQ(g_ApuState, ApuState::Running);
    EXPECT_THAT(TakeSent(KeyEvent::ApuStart), SizeIs(1));
}

TEST_F(Overhead, ApuSwitchTurnedQuicklyFromStartToOffStaysOff) {
    Start();
    g_ApuSwitch.position = ApuSwitchPosition::On;
    // The start position springs back to On. With all three steps made before a tick runs, that
    // return is still pending when the switch reaches Off, and the second that follows would let
    // it drag the switch back to On.
    for (Step step : {Step::Forward, Step::Back, Step::Back}) ApuSwitchStep(step);
    RunSeconds(1);
    EXPECT_EQ(g_ApuSwitch.position, ApuSwitchPosition::Off);
}

TEST_F(Overhead, EecSwitchKeepsOrClearsItsLegends) {
    Start();
    // The index and the result pack the same three bits: 1 for an open guard, 2 for on, 4 for the
    // ALTN light. With the guard shut a click only opens it, so 0, 2, 4 and 6 become 1, 3, 5 and
    // 7. With it open the switch toggles: turning on clears the ALTN light (5 becomes 3), while
    // turning off keeps it (7 becomes 5).
    const int after[] = {1, 3, 3, 1, 5, 3, 7, 5};
    for (int before = 0; before < 8; ++before) {
        g_EecSwitch[Left] = {.on = (before & 2) != 0, .altnLight = (before & 4) != 0, .guardOpen = (before & 1) != 0};
        EecSwitchClick(Left);
        EXPECT_EQ(g_EecSwitch[Left].Shown(), after[before]);
    }
}

TEST_F(Overhead, FmcTransferEndsOnlyTheFmcsModes) {
    Start();
    g_PitchMode = PitchMode::Vnav;
    // Heading select does not follow the FMC, so it has to survive the transfer that ends VNAV.
    g_RollMode = RollMode::HeadingSelect;
    FmcTransferSwitchStep(Step::Back);
    EXPECT_EQ(g_PitchMode, PitchMode::None);
    EXPECT_EQ(g_RollMode, RollMode::HeadingSelect);
}

struct FmcSourceFit {
    const VariantProfile* variant;
    bool fitted;
};

class FmcTransferSwitchOf : public Overhead, public testing::WithParamInterface<FmcSourceFit> {};

// The short airliners have one FMC source: clicking where the switch would be leaves LNAV and VNAV engaged.
TEST_P(FmcTransferSwitchOf, IsOnlyOnThe2DPanelOfTheAircraftThatHaveOne) {
    UseVariant(*GetParam().variant);
    Start();
    g_PitchMode = PitchMode::Vnav;
    g_RollMode = RollMode::Lnav;
    // The click goes straight to the gauge instance because its return value is needed: it tells
    // whether a spot took the click.
    EXPECT_EQ(Host().panel.Instance("Navigation_Displays").Click({150, 100}), GetParam().fitted);
    EXPECT_EQ(g_FmcTransferSwitch, GetParam().fitted ? Transfer::BothOnLeft : Transfer::Normal);
    EXPECT_EQ(g_PitchMode, GetParam().fitted ? PitchMode::None : PitchMode::Vnav);
    EXPECT_EQ(g_RollMode, GetParam().fitted ? RollMode::None : RollMode::Lnav);
}

// The last argument names each case after its variant, so a failure shows the aircraft and not an
// index. Test names must be unique and hold only letters, digits and underscores, which binds the
// short names used here.
INSTANTIATE_TEST_SUITE_P(Variants, FmcTransferSwitchOf,
                         testing::Values(FmcSourceFit{&kVariant600, false}, FmcSourceFit{&kVariant700, false},
                                         FmcSourceFit{&kVariant700ER, false}, FmcSourceFit{&kVariant800, true},
                                         FmcSourceFit{&kVariantBBJ, true}),
                         [](const auto& test) { return std::string(test.param.variant->shortName); });

TEST_F(Overhead, LeavingTheLightsTestResetsTheTrips) {
    StartWithEnginesRunning();
    LightsTestSwitchStep(Step::Back);
    // False stands for a tripped pack. The trip is set while the lights test is on, so stepping
    // out of the test is what clears it.
    g_PackTripClear[Right] = false;
    LightsTestSwitchStep(Step::Forward);
    EXPECT_TRUE(g_PackTripClear[Right]);
}

TEST_F(Overhead, TheLandingLightsClickOnlyWithoutAnAcSource) {
    Start();
    const struct {
        ElectricalPower power;
        int clicks;
    } kCases[] = {{ElectricalPower::None, 1}, {ElectricalPower::BatteryOnly, 1}, {ElectricalPower::Ac, 0}};
    for (const auto& [power, clicks] : kCases) {
        g_ElectricalPowerState = power;
        // Sounds add up over the whole test, so each case counts from its own starting figure.
        const int before = TimesPlayed(Sound::Click);
        AllLandingLightsToggle();
        EXPECT_EQ(TimesPlayed(Sound::Click) - before, clicks) << Index(power);
    }
}

TEST_F(Overhead, DomeLightMovesAtEveryStepButClicksOnce) {
    Start();
    RunSeconds(1);
    g_DomeLightSwitch = DomeLightPosition::Dim;
    const int clicks = TimesPlayed(Sound::Click);
    // No tick runs between the two steps. Both move the switch, but they share a single click
    // sound.
    DomeLightSwitchStep(Step::Forward);
    DomeLightSwitchStep(Step::Forward);
    EXPECT_EQ(g_DomeLightSwitch, DomeLightPosition::Bright);
    EXPECT_EQ(TimesPlayed(Sound::Click), clicks + 1);

    // The switch reaches past the 59 panel units into which its picture is scaled.
    const GaugeHeader& header = Host().panel.Instance("Dome_Light").header;
    EXPECT_EQ(header.designWidth, 59);
    // The point at x 80 lies outside the design width of 59, so this click is lost if spots are
    // cut off at the picture's width.
    Click("Dome_Light", 80, 14);
    EXPECT_EQ(g_DomeLightSwitch, DomeLightPosition::Off);
}

} // namespace
