/*
 * Tests the pedestal and the main panel's smaller units: inertial reference keypad, gear, flap and
 * speedbrake levers, fire handles, cautions, clocks and standby instruments. Input goes in as
 * clicks on 2D gauges or as calls to the panel handlers, and what comes out is read from global
 * state, from the simulator's own values or from the key events sent. Taking sent events also
 * removes them, so a later check sees only what was sent since. Options and variant are set before
 * the start, while system state is overwritten after it.
 */
#include <algorithm>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "outputs/warnings.h"
#include "panels/clocks.h"
#include "panels/control_stand.h"
#include "panels/fire.h"
#include "panels/gear.h"
#include "panels/irs.h"
#include "panels/standby.h"
#include "panels/warnings.h"
#include "state/core/aircraft_position.h"
#include "state/displays/standby_display.h"
#include "state/panels/gear.h"
#include "state/panels/irs.h"
#include "state/panels/standby.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/clock.h"
#include "state/systems/clocks.h"
#include "state/systems/failures.h"
#include "state/systems/fire_protection.h"
#include "state/systems/irs.h"
#include "state/systems/standby_instruments.h"
#include "state/systems/warning_requests.h"
#include "tests/support/cockpit.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum Side;
using enum Step;

// Adds helpers for the inertial reference tests. They work through the same handlers as the
// panel's keys and selectors, so an entry builds up from one call to the next.
class Pedestal : public Cockpit {
protected:
    // A letter is the key that bears it; < is CLR and = is ENT.
    void Type(std::string_view keys) {
        for (char key : keys) {
            if (key == '<') {
                IrsClearKey();
            } else if (key == '=') {
                IrsEnterKey();
            } else {
                // Digits pass as their value and letters as their index in kIrsKeyLetters. A
                // character that is not in that string would reach the handler as -1, so tests
                // type only letters that the keypad bears.
                IrsDigitKey(IsDigit(key) ? key - '0' : static_cast<int>(std::string_view(kIrsKeyLetters).find(key)));
            }
        }
    }

    void SelectIrsOff() {
        for (Side irs : kSides) {
            for (int step = 0; step < 3; ++step) IrsModeSelectorStep(irs, Back);
        }
        // The systems need to see both selectors at Off before a test turns one on again.
        RunTicks(2);
    }

    std::string TruePosition() {
        // Builds the keypad form of the aircraft's position: hemisphere, degrees, then minutes in
        // tenths. Multiplying by 600 gives tenths of a minute, and the remainder drops the whole
        // degrees. A latitude of 47.25 gives 28350 % 600 = 150, or 15.0 minutes, so 47.25 and
        // -122.25 become N47150W122150.
        const auto [lat, lon] = g_AircraftPosition;
        return Format("%c%02d%03d%c%03d%03d", "NS"[lat < 0], ToInt(std::abs(lat)), ToInt(std::abs(lat) * 600) % 600,
                      "EW"[lon < 0], ToInt(std::abs(lon)), ToInt(std::abs(lon) * 600) % 600);
    }
};

TEST_F(Pedestal, KeypadAlignsAnIrsOnlyNearItsTruePosition) {
    // A custom alignment of one second keeps the wait for AwaitingPosition short.
    options.irsAlignTime = IrsAlignTime::Custom;
    options.irsCustomSeconds = 1;
    StartWithEnginesRunning();
    SelectIrsOff();
    g_IrsDisplaySelector.position = IrsDisplayPosition::Position;
    for (int step = 0; step < 2; ++step) IrsModeSelectorStep(Left, Forward);
    RunUntil([] { return g_IrsState[Left] == IrsState::AwaitingPosition; }, 10);

    // Minutes are typed in tenths: 36.5 / 60 = 0.60833 and 18.3 / 60 = 0.305. The entry is well
    // formed and is stored, yet it lies far from the aircraft, so the unit goes on waiting for a
    // position.
    Type("S47365W122183=");
    EXPECT_NEAR(g_IrsPosition[Left].lat, -47.60833, 1e-5);
    EXPECT_NEAR(g_IrsPosition[Left].lon, -122.305, 1e-5);
    EXPECT_EQ(g_IrsState[Left], IrsState::AwaitingPosition);

    Type(TruePosition() + "=");
    RunTicks(2);
    EXPECT_EQ(g_IrsState[Left], IrsState::Nav);
}

TEST_F(Pedestal, KeypadEntriesCanBeCorrected) {
    StartWithEnginesRunning();
    SelectIrsOff();
    g_IrsDisplaySelector.position = IrsDisplayPosition::TrackAndSpeed;
    // Keys typed on the left, text left in the display on the right. A latitude takes five digits
    // and a longitude six, and a further digit is dropped. A longitude typed on its own is set
    // behind six blanks, the width of a latitude such as N47365.
    const std::pair<const char*, const char*> kTyped[] = {
        {"S", ""},
        {"N473659", "N47365"},
        {"N47365W<", "N47365"},
        {"W1", "      W1"},
        {"E<", ""},
        {"N47365E1221834", "N47365E122183"},
    };
    for (const auto& [keys, text] : kTyped) {
        Type(keys);
        EXPECT_EQ(g_IrsEntryText, text) << keys;
        // Toggling the display switch discards the entry, so the next case starts empty.
        IrsSysDisplaySwitchToggle();
    }

    // Minutes end at 59.9, so 60.0 is refused. The text stays in the display together with the
    // error.
    Type("N47600=");
    EXPECT_TRUE(g_IrsEntryError);
    EXPECT_EQ(g_IrsEntryText, "N47600");
    IrsSysDisplaySwitchToggle();

    g_IrsState.Fill(IrsState::Attitude);
    // A heading needs its tenths as well. Enter after 27 is too early and leaves the entry open,
    // so the next digits continue it: 2705 is 270.5 degrees.
    Type("H27=");
    EXPECT_EQ(g_IrsOpenEntry, IrsEntry::Heading);
    Type("05=");
    EXPECT_EQ(g_IrsEnteredHeading, 270.5);
}

TEST_F(Pedestal, GearLeverIsLockedDownOnTheGround) {
    StartWithEnginesRunning();
    GearLeverUp();
    GearLeverOff();
    GearLeverDown();
    EXPECT_THAT(TakeSent(KeyEvent::GearSet), IsEmpty());
    EXPECT_EQ(g_GearLever, GearLever::Down);
}

TEST_F(Pedestal, LeversMoveTheAircraft) {
    // The gear lever is locked on the ground, so the levers are tried in flight.
    StartInFlight(8000, 200);
    Click("Gear_CAPT", 50, 270);
    // The surfaces follow their levers with a delay, so each move is awaited in the simulator's
    // own values and not just read from the lever.
    RunUntil([] { return NoseGearTravel() > 0; }, 5);
    Click("Gear_CAPT", 50, 140);
    RunUntil([] { return NoseGearTravel() == 0; }, 5);

    Click("Flaps", 30, 300);
    RunUntil([] { return FlapTravel() > 0; }, 5);
    EXPECT_EQ(g_FlapLever, FlapDetent::Flaps1);

    // This lever answers to dragging, and the second drag event leaves it at 120.
    Click("Spoiler", 70, 120, kMouseDrag);
    Click("Spoiler", 70, 210, kMouseDrag);
    EXPECT_EQ(g_SpeedbrakeLever, 120);
    RunUntil([] { return Sim(Token::LeftSpoiler).value > 0; }, 5);
    SpeedbrakeLeverDrag(24);
    EXPECT_FALSE(g_SpeedbrakeArmed);
}

TEST_F(Pedestal, AFireUnlocksItsHandleAndEachBottleFiresOnce) {
    StartWithEnginesRunning();
    const FireHandle& handle = g_FireHandle[FireZone::Engine2];
    // Without a fire the lock holds the handle in, and a handle that is not pulled cannot be
    // turned to fire a bottle.
    FireHandleClick(FireZone::Engine2, HandleLock::Holds);
    FireHandleRotate(FireZone::Engine2, Back);
    EXPECT_FALSE(handle.Pulled());

    g_Failures[Failure::Engine2Fire].active = true;
    // The fire has to be detected before the handle unlocks, which takes a few ticks.
    RunTicks(3);
    FireHandleClick(FireZone::Engine2, HandleLock::Holds);
    FireHandleRotate(FireZone::Engine2, Back);
    EXPECT_THAT(TakeSent(KeyEvent::EngineExtinguish), ElementsAre(12));
    EXPECT_EQ(RunUntil([&] { return handle.position == FireHandlePosition::Pulled; }), 72);
    EXPECT_FALSE(IsFailed(Failure::Engine2Fire));

    // The bottle on this side is spent, so turning the handle the same way again sends nothing.
    FireHandleRotate(FireZone::Engine2, Back);
    EXPECT_THAT(TakeSent(KeyEvent::EngineExtinguish), IsEmpty());
    EXPECT_EQ(g_FireDischarge[FireZone::Engine2].timer.TicksLeft(), 36);
}

TEST_F(Pedestal, CargoBottleFiresOnlyIntoAnArmedHold) {
    StartWithEnginesRunning();
    g_Failures[Failure::AftCargoFire].active = true;
    RunTicks(3);
    // However often the switch is clicked, no bottle goes off while neither hold is armed. After
    // arming, one click is enough, working from the state in which these three left the switch.
    for (int click = 0; click < 3; ++click) CargoFireDischargeSwitchClick();
    EXPECT_FALSE(g_CargoDischarging);
    CargoFireArmButton(CargoHold::Aft);
    CargoFireDischargeSwitchClick();
    RunUntil([] { return !IsFailed(Failure::AftCargoFire); }, 10);
}

TEST_F(Pedestal, RecallBringsBackACautionThatWasReset) {
    StartWithEnginesRunning();
    RequestWarningSound(WarningKind::Doors);
    MasterCautionReset();
    EXPECT_FALSE(g_MasterCautionLight || g_AnnunciatorGroupLights[WarningKind::Doors]);
    // The reset puts out both lights but does not forget the caution, so recall can light them
    // again.
    Click("Warning_Light_FO", 30, 20);
    EXPECT_TRUE(g_MasterCautionLight && g_AnnunciatorGroupLights[WarningKind::Doors]);
}

TEST_F(Pedestal, ClockSetsTheFieldsOfTheDisplayThatItShows) {
    UseVariant(kVariantBBJ);
    Start();
    ClockDateTimeClick(Right);
    ClockSetClick(Right);
    ClockPlusMinusStep(Right, Forward);
    // No tick has run since the step, so ZuluDayOfYear still gives the day before it.
    EXPECT_THAT(TakeSent(KeyEvent::ClockDaySet), ElementsAre(ZuluDayOfYear() + 1));
    ClockSetClick(Right);
    ClockPlusMinusStep(Right, Back);
    // Stepping the second field of the date sends the simulator no event at all. Two more clicks
    // on Set, four in all, end the setting.
    EXPECT_THAT(TakeSentEvents(), IsEmpty());
    for (int click = 0; click < 2; ++click) ClockSetClick(Right);
    EXPECT_EQ(g_ClockSetField[Right], ClockSetField::None);
}

TEST_F(Pedestal, TheFieldBeingSetBlinksBlankForTenTicksOfEighteen) {
    UseVariant(kVariantBBJ);
    Start();
    ClockSetClick(Right);
    ASSERT_EQ(g_ClockSetField[Right], ClockSetField::Hours);
    int blankHours = 0;
    // Two whole blink periods of 18 ticks hold 2 x 10 = 20 blank ticks wherever in the blink the
    // count begins, so the test does not depend on the phase at the start.
    for (int tick = 0; tick < 36; ++tick) {
        RunTicks(1);
        const ClockWindow& window = g_ClockUpperWindow[Right];
        if (window.digits[0] == kDigitBlank && window.digits[1] == kDigitBlank) ++blankHours;
        EXPECT_NE(window.digits[2], kDigitBlank) << "the minutes are not being set";
    }
    EXPECT_EQ(blankHours, 20);
}

TEST_F(Pedestal, TheElapsedTimeSelectorSpringsBackFromResetToHold) {
    Start();
    ClockEtSelect(Right, ElapsedTimeState::Run);
    RunSeconds(1);
    ClockEtReset(Right);
    EXPECT_EQ(g_EtTicks[Right], 0);
    // The selector stays at Reset for 8 ticks and springs to Hold on the ninth. The time is zeroed
    // at once by the reset and stays zero in Hold.
    RunTicks(8);
    EXPECT_EQ(g_ClockEtState[Right], ElapsedTimeState::Reset);
    RunTicks(1);
    EXPECT_EQ(g_ClockEtState[Right], ElapsedTimeState::Hold);
    EXPECT_EQ(g_EtTicks[Right], 0);
}

TEST_F(Pedestal, ElapsedTimeKeepsRunningWhenStartedStraightAfterAReset) {
    Start();
    ClockEtReset(Left);
    // Run is chosen while the spring back from Reset is still pending. One second is longer than
    // its 9 ticks, so a return that was not cancelled would have moved the selector to Hold by
    // then.
    ClockEtSelect(Left, ElapsedTimeState::Run);
    RunSeconds(1);
    EXPECT_EQ(g_ClockEtState[Left], ElapsedTimeState::Run);
}

TEST_F(Pedestal, OnlyTheFittedStandbyInstrumentsKnobTurns) {
    options.isfd = 1;
    StartWithEnginesRunning();
    // This point is on the knob of the dials, which are not fitted here. The second click lands on
    // the knob of the display that is.
    Click("Altimeter_Airspeed_CAPT", 20, 230);
    EXPECT_THAT(TakeSent(KeyEvent::BaroDown), IsEmpty());
    Click("Altimeter_Airspeed_CAPT", 195, 230);
    EXPECT_THAT(TakeSent(KeyEvent::BaroDown), ElementsAre(3));
    // The knob picture wraps round: one step down from frame 0 shows frame 11, just as one step up
    // shows frame 1.
    EXPECT_EQ(g_StandbyBaroKnobFrame, 11);

    g_StandbyInitState = StandbyInitState::Operating;
    StandbyIsfdAttitudeResetClick();
    EXPECT_EQ(g_StandbyInitCountdown.TicksLeft(), 180);
}

// The display's ATT RST key lies over a corner of the dials' BARO knob.
TEST_F(Pedestal, WhereTheTwoStandbyInstrumentsOverlapTheFittedOneIsClicked) {
    options.isfd = 0;
    StartWithEnginesRunning();
    g_StandbyInitState = StandbyInitState::Operating;
    Click("Altimeter_Airspeed_CAPT", 70, 225);
    EXPECT_THAT(TakeSent(KeyEvent::BaroUp), ElementsAre(3));
    EXPECT_EQ(g_StandbyBaroKnobFrame, 1);
    EXPECT_EQ(g_StandbyInitState, StandbyInitState::Operating);

    // The style is changed in place, so the very same point now belongs to the other instrument's
    // key.
    g_StandbyStyle = StandbyStyle::IsfdWithRmi;
    Click("Altimeter_Airspeed_CAPT", 70, 225);
    EXPECT_THAT(TakeSent(KeyEvent::BaroUp), IsEmpty());
    EXPECT_EQ(g_StandbyInitState, StandbyInitState::AttitudeReset);
}

// The left and right spots of a standby knob overlap over its middle and end where the instrument's edge does.
TEST_F(Pedestal, AStandbyKnobTurnsOnlyWithinItsSpots) {
    options.isfd = 0;
    StartWithEnginesRunning();
    // Goes to the gauge directly, since some of these points are meant to hit nothing.
    const auto clickAt = [this](std::string_view gauge, int x, int y) {
        Host().panel.Instance(gauge).Click({x, y}, kMousePress);
    };
    // The raising spot ends at x 85. Were 86 still inside it, two events would have been sent
    // instead of one.
    clickAt("Altimeter_Airspeed_CAPT", 85, 200);
    clickAt("Altimeter_Airspeed_CAPT", 86, 200);
    EXPECT_THAT(TakeSent(KeyEvent::BaroUp), ElementsAre(3));
    clickAt("Altimeter_Airspeed_CAPT", 50, 200);
    EXPECT_THAT(TakeSent(KeyEvent::BaroDown), ElementsAre(3));

    clickAt("Attitude_CAPT", 83, 210);
    // One step has brought the selector to Approach; a hit at 84 would have moved it on.
    clickAt("Attitude_CAPT", 84, 210);
    EXPECT_EQ(g_StandbyAttitudeIlsSelector, StandbyApproachMode::Approach);

    g_StandbyStyle = StandbyStyle::IsfdWithRmi;
    clickAt("Altimeter_Airspeed_CAPT", 261, 200);
    clickAt("Altimeter_Airspeed_CAPT", 262, 200);
    EXPECT_THAT(TakeSent(KeyEvent::BaroUp), ElementsAre(3));
}

// The narrow pointer comes first, so the wide one is drawn over it; the airline horizon's glideslope bar spans the
// instrument from its left edge.
TEST_F(Pedestal, StandbyInstrumentsDrawTheirPartsInTheirPlaces) {
    options.isfd = 0;
    Start();
    // Three different values make the order of the parts readable from the needles' results: the
    // card first, then the two pointers.
    g_RmiCard = -30;
    g_RmiNeedleAngle = {10, 20};
    std::vector<double> needles;
    for (const Element& element : Host().panel.Instance("RMI_CAPT").elements) {
        if (element.kind == ElementKind::Needle) needles.push_back(element.value.callback(element));
    }
    // The comparison below takes the first three values, so fewer than that must stop the test
    // here. More needles may follow them.
    ASSERT_GE(needles.size(), 3U);
    EXPECT_THAT(std::vector(needles.begin(), needles.begin() + 3), ElementsAre(-30, 10, 20));

    const std::vector<Element>& horizon = Host().panel.Instance("Attitude_CAPT").elements;
    // The bar is found by what it is, the first slider with a callback for its height, so adding
    // other parts does not break the search.
    const auto bar = std::ranges::find_if(
        horizon, [](const Element& element) { return element.kind == ElementKind::Slider && element.y.callback; });
    ASSERT_NE(bar, horizon.end());
    EXPECT_EQ(bar->position.x, 0);
    EXPECT_EQ(bar->position.y, 122);
}

} // namespace
