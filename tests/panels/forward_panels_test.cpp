/*
 * Drives the forward panels of a simulated cockpit through handler calls, commands and mouse
 * clicks, and checks the state, sent key events, windows and pictures that follow. Options and
 * aircraft variant are set before the start, since the cockpit is started with them. Where the
 * effect comes from the periodic update, a test runs ticks before it looks. The last tests walk
 * the gauge tables themselves, so a newly added gauge or mouse spot is covered without a test of
 * its own.
 */
#include <algorithm>
#include <map>
#include <string>

#include "canvas/image.h"
#include "common/numeric.h"
#include "core/gauge_table.h"
#include "displays/overlays/map_slots.h"
#include "external/sdk_state.h"
#include "gauge/gauge_set.h"
#include "host/sdk_client.h"
#include "outputs/panel_windows.h"
#include "panels/display_select.h"
#include "panels/efis.h"
#include "panels/engine_display_control.h"
#include "panels/yoke.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/disconnect.h"
#include "state/autoflight/fma.h"
#include "state/cdu/page_numbers.h"
#include "state/external/command_id.h"
#include "state/panels/display_select.h"
#include "state/panels/engine_display_control.h"
#include "state/panels/lights.h"
#include "state/panels/transfer.h"
#include "state/perf/messages.h"
#include "state/perf/takeoff.h"
#include "state/systems/equipment/instruments.h"
#include "state/systems/flight_controls.h"
#include "state/systems/warning_lights.h"
#include "tests/support/cockpit.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum Side;

class ForwardPanels : public Cockpit {};

// In Map the button goes through three states: off, centred, centred with the vertical situation,
// and off again at the third press. One step back from Map the cycle has two states, so two
// presses end where they began.
TEST_F(ForwardPanels, CtrReachesTheVerticalSituationOnlyInMap) {
    Start();
    EfisCtrButton(Left);
    EfisCtrButton(Left);
    EXPECT_TRUE(g_EfisCenter[Left] && g_EfisVsd[Left]);
    EfisCtrButton(Left);
    EXPECT_FALSE(g_EfisCenter[Left] || g_EfisVsd[Left]);

    EfisModeSelectorStep(Left, Step::Back);
    EfisCtrButton(Left);
    EfisCtrButton(Left);
    EXPECT_FALSE(g_EfisCenter[Left] || g_EfisVsd[Left]);
}

TEST_F(ForwardPanels, MinimumsSpeedUpAndAreSharedButTheRangeIsNot) {
    options.singleEfis = 1;
    StartWithEnginesRunning();
    std::vector<int> shown;
    for (int turn = 0; turn < 4; ++turn) {
        EfisMinsKnobStep(Right, Step::Forward);
        shown.push_back(g_EfisRadioMinimums[Left]);
        RunTicks(1);
    }
    // The first turn gives 200, and the following turns, one tick apart, add 1, 10 and 20. The
    // values are read on the left before the tick although the right knob is turned, so with a
    // single EFIS the shared value is written at once.
    EXPECT_THAT(shown, ElementsAre(200, 201, 211, 231));

    EfisRangeSelectorStep(Right, Step::Forward);
    EXPECT_EQ(g_EfisRangeIndex[Right], g_EfisRangeIndex[Left] + 1);
}

// A range command is named as the knob reads: the range of the expanded map.
TEST_F(ForwardPanels, RangeCommandsGiveTheExpandedMapTheRangeInTheirName) {
    Start();
    const struct {
        CommandId command;
        Side side;
        double expandedNm;
    } cases[] = {
        {CommandId::CaptEfisRange5, Left, 5},     {CommandId::CaptEfisRange40, Left, 40},
        {CommandId::CaptEfisRange640, Left, 640}, {CommandId::FoEfisRange10, Right, 10},
        {CommandId::FoEfisRange320, Right, 320},
    };
    for (const auto& c : cases) {
        Send(c.command);
        EXPECT_EQ(SelectedRangeNm(c.side), c.expandedNm) << static_cast<int>(c.command);
    }
}

TEST_F(ForwardPanels, AtBothOn2TheFirstOfficersPanelSetsTheCaptainsMinimumsToo) {
    StartWithEnginesRunning();
    g_EfisRadioMinimums[Right] = 321;
    g_EfisBaroMinimums[Right] = 1234;
    g_EfisTraffic[Right] = true;
    g_DisplayControlPanelSource = Transfer::BothOnRight;
    RunTicks(1);
    EXPECT_EQ(g_EfisRadioMinimums[Left], 321);
    EXPECT_EQ(g_EfisBaroMinimums[Left], 1234);
    EXPECT_TRUE(g_EfisTraffic[Left]);

    g_EfisRadioMinimums[Right] = 400;
    // The left value is changed on purpose to show that the copy is made again at each tick, not
    // just when the switch moves. Back at Normal the copying stops: the left keeps its 250 and the
    // right its 400.
    g_EfisRadioMinimums[Left] = 250;
    RunTicks(1);
    EXPECT_EQ(g_EfisRadioMinimums[Left], 400) << "the captain's side follows the panel in use";
    g_DisplayControlPanelSource = Transfer::Normal;
    g_EfisRadioMinimums[Left] = 250;
    RunTicks(1);
    EXPECT_EQ(g_EfisRadioMinimums[Left], 250);
    EXPECT_EQ(g_EfisRadioMinimums[Right], 400);
}

TEST_F(ForwardPanels, PreselectStartsFromStandardAndIsSetOnLeavingIt) {
    StartWithEnginesRunning();
    g_BaroSettingInHg[Altimeter::Captain] = 30.12;
    EfisBaroStd(Left);
    EXPECT_THAT(TakeSent(KeyEvent::BaroStandard), ElementsAre(1, 2));
    // While standard is in use, the knob moves a preselected value that starts from 29.92, not
    // from the earlier 30.12. One step makes it 29.93, and the second press of the button leaves
    // standard and puts it into use, on the first officer's altimeter too.
    EfisBaroKnobStep(Left, Step::Forward);
    EfisBaroStd(Left);
    RunTicks(2);
    EXPECT_NEAR(g_BaroSettingInHg[Altimeter::FirstOfficer], 29.93, 0.001);
}

TEST_F(ForwardPanels, AFailedEfisPanelsKnobsTurnWithoutEffect) {
    Start();
    g_EfisPanelInoperative[Left] = true;
    EfisModeSelectorStep(Left, Step::Forward);
    EfisTerrButton(Left);
    // Knob position and mode in effect are separate values: the knob moves on to Plan while the
    // display stays in Map.
    EXPECT_EQ(g_EfisModeKnob[Left], EfisMode::Plan);
    EXPECT_EQ(g_EfisMode[Left], EfisMode::Map);
    EXPECT_FALSE(g_EfisTerrain[Left]);
}

// Repaired, a panel puts the displays back in line with its selectors at the next press, even against a stop.
TEST_F(ForwardPanels, ARepairedEfisPanelBringsItsSelectionsBackInLine) {
    Start();
    g_EfisPanelInoperative[Left] = true;
    // Two steps take the switch from VOR to its ADF end. After the repair the same calls therefore
    // find the selectors already in place, and what changes can only come from bringing the
    // displays in line.
    for (int i = 0; i < 2; ++i) EfisVorAdfSwitchStep(Left, Left, Step::Forward);
    EfisMinsSelectorSet(Left, MinsReference::Baro);
    EfisBaroSelectorSet(Left, BaroUnit::Hectopascals);
    EfisModeSelectorStep(Left, Step::Forward);
    // A value other than 0 is needed here to show that entering Plan resets it.
    g_LegsStepLine[Left] = 3;
    EXPECT_EQ(g_EfisBearingPointer[Left][Left], BearingSource::Vor);
    EXPECT_EQ(g_EfisMinsReference[Left], MinsReference::Radio);
    EXPECT_EQ(g_EfisBaroUnit[Left], BaroUnit::Inches);
    EXPECT_EQ(g_EfisMode[Left], EfisMode::Map);

    g_EfisPanelInoperative[Left] = false;
    // Taken after the turns on the failed panel, so that the comparison at the end covers just the
    // calls made after the repair.
    const int switchSounds = TimesPlayed(Sound::Switch) + TimesPlayed(Sound::Selector);
    EfisVorAdfSwitchStep(Left, Left, Step::Forward);
    EfisMinsSelectorSet(Left, MinsReference::Baro);
    EfisBaroSelectorSet(Left, BaroUnit::Hectopascals);
    EfisModeSelectorStep(Left, Step::Forward);
    EXPECT_EQ(g_EfisBearingPointer[Left][Left], BearingSource::Adf);
    EXPECT_EQ(g_EfisMinsReference[Left], MinsReference::Baro);
    EXPECT_EQ(g_EfisBaroUnit[Left], BaroUnit::Hectopascals);
    EXPECT_EQ(g_EfisMode[Left], EfisMode::Plan);
    EXPECT_EQ(g_LegsStepLine[Left], 0) << "the plan begins at its first step";
    EXPECT_EQ(TimesPlayed(Sound::Switch) + TimesPlayed(Sound::Selector), switchSounds) << "nothing moved";
}

TEST_F(ForwardPanels, FirstOfficersLowerDuKnobIsMirrored) {
    Start();
    DisplaySelectLowerDuSelectorStep(Right, Step::Back);
    EXPECT_EQ(g_LowerDuSelector, LowerDu::Nd);
}

TEST_F(ForwardPanels, EngKeyGoesRoundThePageAndTheCompactDisplay) {
    options.selectableEngineCompact = 1;
    Start();
    g_LowerDuPage = LowerDuPage::Blank;
    // The key has three states, so the fourth press repeats the first: page 1, then page 0 with
    // the compact display, then page 0 without it.
    for (const auto& [page, compact] : {std::pair{1, false}, {0, true}, {0, false}, {1, false}}) {
        EngineDisplayControlEngClick();
        EXPECT_EQ(Index(g_LowerDuPage), page);
        EXPECT_EQ(g_LowerDuCompactEngine, compact);
    }
}

TEST_F(ForwardPanels, ReferencesAreSetByHandWithinTheirLimits) {
    Start();
    g_N1SetSelector = N1SetPosition::Both;
    g_N1Reference = {104, 104};
    // From 104 to 50 is a way of 54, so 600 steps of 0.09 or more would run past the limit; the
    // value has to stop at 50 for both engines.
    for (int step = 0; step < 600; ++step) EngineDisplayControlN1SetKnobStep(Step::Back);
    for (Side engine : kSides) EXPECT_NEAR(g_N1Reference[engine], 50, 1e-6);

    g_SpdRefSelector = SpdRefPosition::V1;
    for (MouseFlags event : {kMousePress, kMousePress, kMouseRepeat})
        EngineDisplayControlSpdRefKnobTurn(Step::Forward, event);
    g_SpdRefSelector = SpdRefPosition::Vr;
    EngineDisplayControlSpdRefKnobTurn(Step::Forward, kMousePress);
    EXPECT_EQ(g_TakeoffSpeed[VSpeed::Vr], 111);
}

TEST_F(ForwardPanels, ADisplayKnobShowsEveryStepItTakes) {
    constexpr int kCaptainOutboardPercent = 2120;
    Start();
    // Each step is read back by itself, because a percentage lost to rounding on the way to the
    // published integer would not show at the ends of the range. The state must be published after
    // the click, or the read returns the previous step.
    for (int percent = 95; percent >= 0; percent -= 5) {
        Click("Captain_Brightness_Controls", 85, 40);
        PublishSdkState();
        EXPECT_EQ(host::ReadSdkInt(Host(), kCaptainOutboardPercent), percent);
    }
    for (int percent = 5; percent <= 100; percent += 5) {
        Click("Captain_Brightness_Controls", 120, 40);
        PublishSdkState();
        EXPECT_EQ(host::ReadSdkInt(Host(), kCaptainOutboardPercent), percent);
    }
}

TEST_F(ForwardPanels, TrimmingDisengagesTheAutopilotExceptInAnAutoland) {
    Start();
    g_StabTrimElectricAvailable = g_CmdEngaged[Left] = true;
    // With Land3 shown the switch sends no trim event. With Cmd the same hold sends one,
    // disengages the channels and raises the disconnect warning.
    g_AfdsStatusShown.code = AfdsStatus::Land3;
    YokeStabTrimSwitchHold(YokeTrimPosition::NoseUp);
    EXPECT_THAT(TakeSent(KeyEvent::TrimNoseUp), IsEmpty());

    g_AfdsStatusShown.code = AfdsStatus::Cmd;
    YokeStabTrimSwitchHold(YokeTrimPosition::NoseUp);
    EXPECT_THAT(TakeSent(KeyEvent::TrimNoseUp), ElementsAre(1));
    EXPECT_FALSE(AnyChannelEngaged());
    EXPECT_TRUE(g_ApDisconnectWarningActive);
}

// The colour of the lens that most of a lamp's pixels show, "red", "amber" or "dark".
std::string LensColour(const Image& gauge, Rect lamp) {
    std::map<std::string, int> seen;
    for (int y = ToInt(lamp.y); y < ToInt(lamp.y + lamp.height); ++y) {
        for (int x = ToInt(lamp.x); x < ToInt(lamp.x + lamp.width); ++x) {
            const Color pixel = Rgb(gauge.At(x, y) & 0xFFFFFF);
            // The order of the tests matters, as a red pixel usually has little blue and would
            // pass for amber. (200, 60, 20) is red because 120 < 200; (200, 140, 20) fails that
            // with 280 but is amber with 40 < 200; (200, 200, 200) is neither.
            const auto hue = pixel.r < 60            ? "dark"
                             : 2 * pixel.g < pixel.r ? "red"
                             : 2 * pixel.b < pixel.r ? "amber"
                                                     : "other";
            ++seen[hue];
        }
    }
    // Pixels of no lens colour, such as white lettering, must not win the count. On a tie the
    // first name in the map's alphabetical order is returned.
    seen.erase("other");
    return std::ranges::max_element(seen, {}, [](const auto& entry) { return entry.second; })->first;
}

TEST_F(ForwardPanels, TheAutoflightLightsTestShowsRedAtItsFirstPositionAndAmberAtItsSecond) {
    constexpr Rect kAutopilotLamp{15, 15, 36, 32};
    constexpr Rect kAutothrottleLamp{53, 15, 36, 32};
    Start();
    Send(CommandId::BatteryOn);
    RunTicks(18);
    EXPECT_EQ(LensColour(Shot("AP_AT_Indicators_CAPT"), kAutopilotLamp), "dark");

    const struct {
        CommandId position;
        AutoflightLamp lamp;
        const char* colour;
    } cases[] = {{CommandId::AutoflightLightsTestUp, AutoflightLamp::Red, "red"},
                 {CommandId::AutoflightLightsTestDown, AutoflightLamp::Amber, "amber"}};
    for (const auto& [position, lamp, colour] : cases) {
        Send(position);
        RunTicks(2);
        EXPECT_EQ(g_LampAp, lamp);
        EXPECT_EQ(g_LampAt, lamp);
        const Image shot = Shot("AP_AT_Indicators_CAPT");
        EXPECT_EQ(LensColour(shot, kAutopilotLamp), colour);
        EXPECT_EQ(LensColour(shot, kAutothrottleLamp), colour);
        RunSeconds(2);
    }

    // A disconnect flashes the lamp amber, control wheel steering in place of a command mode red.
    for (const auto& [state, lamp] : {std::pair{DisconnectLight::AmberFlashing, AutoflightLamp::Amber},
                                      std::pair{DisconnectLight::RedFlashing, AutoflightLamp::Red}}) {
        // Switching off for a tick first keeps the wait below from ending on light left over from
        // the previous case.
        g_AtDisconnectLight = DisconnectLight::Off;
        RunTicks(1);
        g_AtDisconnectLight = state;
        // A flashing lamp is dark part of the time, so its colour is read when it is next lit.
        RunUntil([] { return g_LampAt != AutoflightLamp::Dark; }, 2);
        EXPECT_EQ(g_LampAt, lamp);
    }
}

// Whatever the test switch asks for, a lamp without its supply stays dark, also one whose alert still stands.
TEST_F(ForwardPanels, TheAutoflightLightsTestLightsNothingWithoutPower) {
    StartColdAndDark();
    // The unpowered round must come first, since the battery stays on once the command is sent.
    for (bool powered : {false, true}) {
        if (powered) Send(CommandId::BatteryOn);
        RunTicks(18);
        // With an alert standing, a dark lamp can be put down to the missing supply and not to a
        // missing alert.
        g_FmcAlertLight.Fill(FmcAlertLight::Steady);
        Send(CommandId::AutoflightLightsTestUp);
        RunTicks(12);
        const AutoflightLamp lit = powered ? AutoflightLamp::Red : AutoflightLamp::Dark;
        EXPECT_EQ(g_LampAp, lit) << powered;
        EXPECT_EQ(g_LampAt, lit) << powered;
        for (Side side : kSides) EXPECT_EQ(g_LampFmc[side], powered) << powered;
        RunSeconds(2);
    }
}

TEST_F(ForwardPanels, OpeningTheOtherPilotsPanelTakesThePopupsAlong) {
    Start();
    OpenWindow(PanelWindow::CaptainVfr);
    OpenWindow(PanelWindow::CaptainNdPopup);
    // The first officer's navigation display popup opens because the captain's was open. His
    // primary flight display popup stays closed, as the captain had none to take along.
    Click("Panel_Selector", 120, 25);
    EXPECT_TRUE(WindowVisible(PanelWindow::FirstOfficerIfr) && WindowVisible(PanelWindow::FirstOfficerNdPopup));
    EXPECT_FALSE(WindowVisible(PanelWindow::CaptainVfr) || WindowVisible(PanelWindow::CaptainNdPopup) ||
                 WindowVisible(PanelWindow::FirstOfficerPfdPopup));
}

TEST_F(ForwardPanels, TheSelectorsKeysStandAtTheirPlaces) {
    Start();
    std::vector<std::pair<int, int>> icons;
    for (const Element& element : Host().panel.Instance("Panel_Selector").elements)
        if (element.kind == ElementKind::Icon) icons.emplace_back(element.position.x, element.position.y);
    const std::vector<std::pair<int, int>> kPlaces = {{7, 14},  {39, 14},  {72, 14}, {104, 14}, {7, 40},  {39, 40},
                                                      {71, 40}, {104, 40}, {7, 64},  {7, 89},   {71, 64}, {104, 64},
                                                      {39, 89}, {39, 64},  {71, 89}, {104, 89}};
    // The table has three icons for each of the 16 keys, and the first 16 are compared with the
    // places by order. Moving an element within the table therefore breaks this test even if its
    // position is unchanged.
    ASSERT_EQ(icons.size(), 3 * kPlaces.size());
    for (std::size_t i = 0; i < kPlaces.size(); ++i) EXPECT_EQ(icons[i], kPlaces[i]) << "key " << i + 1;
}

// Follows the linked element list and asks each icon's callback for its picture. With an image
// count of 3 the valid range is 0 to 2; a NaN fails as well, since its comparisons are false. A
// failed assertion leaves this helper but not its caller, so the remaining gauges are still
// checked.
void ExpectPicturesExist(const GaugeHeader& gauge) {
    for (const Element* element = gauge.elements; element; element = element->next) {
        if (element->kind != ElementKind::Icon) continue;
        const double picture = element->value.callback(*element);
        ASSERT_TRUE(picture >= 0 && picture < element->imageCount)
            << gauge.name << " shows " << picture << " at " << element->position.x << ", " << element->position.y;
    }
}

class EveryGauge : public Cockpit, public testing::WithParamInterface<const VariantProfile*> {};

TEST_P(EveryGauge, HasAPictureForWhateverItsControlsAreTurnedTo) {
    UseVariant(*GetParam());
    StartWithEnginesRunning();
    const GaugeSet gauges(DescribeGauges());
    // The lights test adds the pictures of lit lamps to those checked.
    g_LightsTestSwitch = LightsTestPosition::Test;
    RunTicks(2);
    for (const GaugeHeader* gauge : gauges.Headers()) ExpectPicturesExist(*gauge);

    for (const GaugeHeader* gauge : gauges.Headers()) {
        for (const MouseRect* spot = gauge->mouseRects; spot->kind != MouseRectKind::End; ++spot) {
            if (spot->kind != MouseRectKind::Spot) continue;
            ASSERT_TRUE(spot->callback && spot->context) << gauge->name;
            // Repeated clicks on one spot drive its control on to a stop or round its cycle, and
            // the pictures are checked after each click, before a tick can correct the state.
            // Nothing is reset between spots, so later controls are tried with the earlier ones
            // wherever their clicks left them.
            for (int click = 0; click < 21; ++click) {
                spot->callback(*spot, {spot->box.x, spot->box.y}, kMousePress);
                ExpectPicturesExist(*gauge);
            }
            RunTicks(1);
        }
    }
}

// The short name becomes part of the test's name, so it has to be unique among the variants and
// consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Variants, EveryGauge, testing::Values(&kVariant700, &kVariant800, &kVariantBBJ3),
                         [](const auto& test) { return std::string(test.param->shortName); });

} // namespace
