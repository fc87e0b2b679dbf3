/*
 * Checks the link between the cockpit's state and the named variables of the 3D model, in both
 * directions. A click arrives as a code in a panel's trigger variable, or as a mouse event on a
 * grid cell, and changes global state; the link then writes that state back to the variables over
 * a round of several ticks, while moving parts advance on each update. Tests that count updates
 * call UpdateVcLink directly, so the rest of the aircraft stands still. Other tests compare
 * registered names, textures and backlights with fixed tables for the aircraft variants.
 */
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/numeric.h"
#include "common/text.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/mcp_display.h"
#include "state/core/lighting.h"
#include "state/panels/audio.h"
#include "state/panels/engine_display_control.h"
#include "state/panels/engines.h"
#include "state/panels/lights.h"
#include "state/panels/pressurisation.h"
#include "state/panels/standby.h"
#include "state/panels/yoke.h"
#include "state/persistence/options.h"
#include "state/sim/key_events.h"
#include "state/sim/link.h"
#include "state/sim/tokens.h"
#include "state/systems/apu.h"
#include "state/systems/engine_control.h"
#include "state/systems/flight_controls.h"
#include "state/vc/link.h"
#include "state/vc/text_brightness.h"
#include "tests/support/cockpit.h"
#include "variants/profiles.h"
#include "vc/link.h"
#include "vc/panels/panels.h"

namespace {

// How many ticks the link takes, in its default push mode, to get round to every variable once. A
// change to a switch may wait that long before it shows, so tests run a round before they read it.
constexpr int kRoundTicks = 7;

class Cockpit3d : public Cockpit {
protected:
    // Names are given without the prefix and suffix that the model's variables share: "Gear_Lever"
    // reads VC_Gear_Lever_VAL. Triggers follow the same pattern, so this also tells whether a
    // click has been taken.
    double Shown(const std::string& name) { return Host().panelServer.NamedVariable("VC_" + name + "_VAL"); }
    void Write(const std::string& name, double value) {
        Host().panelServer.SetNamedVariable("VC_" + name + "_VAL", value);
    }

    // The code stays in the trigger until a tick takes it, so at least one tick has to run. One is
    // enough to check global state; checking the variable shown for it takes about a round.
    void ClickCode(const std::string& panel, double code, int ticks = 1) {
        Write(panel + "_trigger", code);
        RunTicks(ticks);
    }

    // Cells are 20 pixels square, ten to a row, and the click lands in the middle. Cell 39 is
    // column 9 of row 3, at 190, 70.
    void ClickCell(int cell, MouseFlags event = kMousePress) {
        Click("Click", cell % 10 * 20 + 10, cell / 10 * 20 + 10, event);
    }

    // As runs of element numbers: "0-10 33-50".
    std::string ElementsShown(std::string_view gauge, std::string_view parameter = {}) {
        host::GaugeInstance& instance = Host().panel.Instance(gauge, parameter);
        instance.Update();
        // For the first element, i - 1 wraps round to the largest size_t. The bounds check comes
        // first and answers false, so a run can start at 0 without reading outside the vector.
        const auto shown = [&](std::size_t i) {
            return i < instance.elements.size() && !(instance.elements[i].imageFlags & kImageHidden);
        };
        std::string runs;
        for (std::size_t i = 0; i < instance.elements.size(); ++i) {
            if (!shown(i)) continue;
            // A run opens where the element before is not shown and closes where the next one is
            // not. With elements 0, 5, 6 and 7 shown, the result is "0-0 5-7"; a lone element is
            // both ends of its run, and nothing shown gives an empty string.
            if (!shown(i - 1)) runs += (runs.empty() ? "" : " ") + std::to_string(i) + "-";
            if (!shown(i + 1)) runs += std::to_string(i);
        }
        return runs;
    }
};

TEST_F(Cockpit3d, AClickIsConsumedAtOnceAndShownWithinARound) {
    StartWithEnginesRunning();
    ASSERT_EQ(Shown("ENG_1_HYD_SW"), 1);
    ClickCode("Hydraulics_SW", 1);
    EXPECT_EQ(Shown("Hydraulics_SW_trigger"), 0);
    // ClickCode has already run one tick, so the whole round counts from the click.
    RunTicks(kRoundTicks - 1);
    EXPECT_EQ(Shown("ENG_1_HYD_SW"), 0);

    // The fraction is cut off: 2.9 works as code 2.
    ClickCode("Hydraulics_SW", 2.9, kRoundTicks);
    EXPECT_EQ(Shown("ENG_2_HYD_SW"), 0);
    // Codes that the panel does not have are cleared too, or they would stay in the trigger. 1e300
    // does not fit an int, and converting it without a range check would be undefined behaviour.
    for (double code : {-1.0, 5.0, 1e300}) {
        ClickCode("Hydraulics_SW", code);
        EXPECT_EQ(Shown("Hydraulics_SW_trigger"), 0);
    }
    // Cut to a whole number this is 0, which means no click, so the trigger is left as it was.
    ClickCode("Hydraulics_SW", 0.5);
    EXPECT_EQ(Shown("Hydraulics_SW_trigger"), 0.5);
}

TEST_F(Cockpit3d, CodesMoveTheirControls) {
    // Each row is one click and the change it makes, not the value it ends at. Rows share one
    // running cockpit and a control keeps what an earlier row did to it, as with the two fuel flow
    // rows, so a new row must leave room for its step.
    const struct {
        const char* panel;
        int code;
        const char* variable;
        double change;
    } kClicks[] = {
        {"Engine_APU", 6, "Fuel_Flow_SW", -1},
        {"Air_System", 13, "Isolation_Valve_SW", -1},
        {"Air_System", 32, "Temperature_Selector_2_SW", 1},
        {"Anti_Ice", 1, "Window_Heat_Test_SW", 1},
        {"Anti_Ice", 15, "Wiper_R_SW", 1},
        {"Automatic_Flight", 72, "ALTIDUTE_SW", 1},
        {"Automatic_Flight", 85, "Autopilot_Disconnect_2_SW", 1},
        {"Automatic_Flight", 54, "AP_AT_Test_SW", 1},
        {"Communications", 11, "VHF_2_SW", 1},
        {"Communications", 122, "ACP_3_Push_to_Talk_SW", 1},
        {"Communications", 146, "ACP_2_Receiver_Volume_Control_13_SW", 1},
        {"Communications", 91, "ACP_2_Transmitter_06_SW", 1},
        {"Electrical", 21, "APU_Generator_2_SW", 1},
        {"Engine_APU", 5, "Fuel_Flow_SW", 1},
        {"Fire_Protection", 21, "DET_Select_2_SW", -1},
        {"Flight_Control", 18, "FO_Rudder_Pedal_Adjust", 5},
        {"Flight_Control", 24, "Stabilizer_Trim_Override_SW", 1},
        {"FO_EFIS_SW", 2, "FO_EFIS_MINS_SW", 1},
        {"CAPT_EFIS_SW", 9, "EFIS_BARO_SW", 1},
        {"Display_Select_SW", 5, "Main_Panel_DU_FO_SW", -1},
        {"Display_Select_SW", 8, "Lower_DU1_SW", 1},
        {"DU_BRT_SW", 5, "LOWER_DU_BRT_SW", -0.05},
        {"Standby_Inst_SW", 21, "FO_Clock_Set_SW", 2},
        {"Navigation_SW", 43, "ADF_2_Tone_SW", 1},
        {"Warning_Systems", 7, "Gear_Inhibit_SW", 1},
        {"Miscellaneous", 35, "Runway_Turnoff_Light_R_SW", 1},
        {"Text", 28, "Text_FO_Panel_Bright_SW", -5},
    };
    StartWithEnginesRunning();
    // Gives every variable its first value. Otherwise a reading taken before a click could still
    // lack the state at start, and the difference would include it.
    RunTicks(kRoundTicks);
    for (const auto& click : kClicks) {
        const double before = Shown(click.variable);
        ClickCode(click.panel, click.code, kRoundTicks + 1);
        // Compared with a tolerance because steps such as -0.05 have no exact binary form.
        EXPECT_NEAR(Shown(click.variable) - before, click.change, 1e-9) << click.variable;
    }
}

// The model takes the three audio panels with what both fits have first, and the fit's own controls after them.
std::vector<std::string> CommunicationsInModelOrder(bool businessJet) {
    std::vector<std::string> names;
    const auto audio = [&](int acp, const std::string& control) {
        names.push_back(Format("VC_ACP_%d_%s_SW_VAL", acp, control.c_str()));
    };
    for (int acp = 1; acp <= 3; ++acp) {
        for (int key = 1; key <= 7; ++key) audio(acp, Format("Transmitter_%02d", key));
        for (int receiver = 1; receiver <= 16; ++receiver) {
            // The captain's panel lists all sixteen receivers here. The other two skip 8 to 12,
            // which leaves them eleven each.
            if (acp == 1 || receiver <= 7 || receiver >= 13)
                audio(acp, Format("Receiver_Volume_Control_%02d", receiver));
        }
        for (const char* control : {"Push_to_Talk", "Filter", "AltNorm"}) audio(acp, control);
    }
    if (businessJet) {
        for (int rtp = 1; rtp <= 3; ++rtp) {
            for (const char* control : {"Offside_Light", "OFF_Light", "NAV1_SW", "NAV2_SW", "ADF1_SW", "ADF2_SW",
                                        "COMM1_SW", "COMM2_SW", "Test_SW"})
                names.push_back(Format("VC_ATR_%d_%s_VAL", rtp, control));
        }
        for (int acp = 1; acp <= 3; ++acp) {
            for (int key = 8; key <= 10; ++key) audio(acp, Format("Transmitter_%02d", key));
            // The captain's receiver 8 is already in the list from the first loop, so only the
            // other two panels add theirs here.
            if (acp > 1) audio(acp, "Receiver_Volume_Control_08");
        }
    } else {
        for (int head = 1; head <= 2; ++head) {
            names.push_back(Format("VC_VHF_%d_SW_VAL", head));
            names.push_back(Format("VC_VHF_%d_Test_SW_VAL", head));
        }
        for (int acp = 1; acp <= 3; ++acp) audio(acp, "MASK");
    }
    return names;
}

TEST_F(Cockpit3d, TheCommunicationsVariablesAreRegisteredInTheModelsOrder) {
    for (const VariantProfile* variant : {&kVariant800, &kVariantBBJ2}) {
        // The variant has to be chosen before the panel is built, since the rows depend on its
        // radio fit. One variant of each fit is enough to cover both orders: 75 names for the
        // airliner and 106 for the business jet.
        UseVariant(*variant);
        const VcPanel panel = VcCommunications();
        std::vector<std::string> registered;
        for (const VcPanel::Row& row : panel.Rows()) registered.push_back(row.variable.Name());
        // Compares whole lists, so a name that is missing, doubled or out of place fails, even if
        // the set of names is right.
        EXPECT_EQ(registered, CommunicationsInModelOrder(variant->radioFit == RadioFit::BusinessJet))
            << variant->shortName;
    }
}

// An airliner's panel has seven receivers in its top row, then NAV 1 to MKR, which the three panels share, then its
// own SPKR: the captain's codes run through them in that order.
TEST_F(Cockpit3d, AnAirlinersReceiverCodesFollowItsPanel) {
    using enum AcpReceiver;
    StartWithEnginesRunning();
    g_AcpReceiverShared[AcpSharedReceiver::Nav1] = false;
    RunTicks(kRoundTicks);
    TakeSentEvents();
    // Code 74 is receiver 8 and code 79 is receiver 13: both lie 66 above the receiver's number.
    ClickCode("Communications", 74, kRoundTicks + 1);
    EXPECT_TRUE(g_AcpReceiverShared[AcpSharedReceiver::Nav1]);
    EXPECT_THAT(TakeSent(KeyEvent::Nav1AudioOn), testing::ElementsAre(1));
    EXPECT_EQ(Shown("ACP_1_Receiver_Volume_Control_08_SW"), 1);

    ClickCode("Communications", 79, kRoundTicks + 1);
    EXPECT_TRUE(g_AcpReceiver[Acp::Captain][Speaker]);
    // The speaker belongs to one panel, unlike NAV 1, so the first officer's must not follow the
    // captain's.
    EXPECT_FALSE(g_AcpReceiver[Acp::FirstOfficer][Speaker]);
    EXPECT_EQ(Shown("ACP_1_Receiver_Volume_Control_13_SW"), 1);
    EXPECT_EQ(Shown("ACP_2_Receiver_Volume_Control_13_SW"), 0);
}

// The standby horizon's ILS selector and the integrated display's APP mode are two settings.
TEST_F(Cockpit3d, TheHorizonsSelectorAndTheIntegratedDisplaysApproachModeAreApart) {
    StartWithEnginesRunning();
    RunTicks(kRoundTicks);
    ClickCode("Standby_Inst_SW", 26, kRoundTicks + 1);
    EXPECT_EQ(g_IsfdApproachMode, StandbyApproachMode::Approach);
    // The selector's variable has had a full round to change, so 0 here means that code 26 does
    // not touch it.
    EXPECT_EQ(Shown("Approach_Selector_SW"), 0);
    ClickCode("Standby_Inst_SW", 24, kRoundTicks + 1);
    EXPECT_EQ(g_StandbyAttitudeIlsSelector, StandbyApproachMode::Approach);
    EXPECT_EQ(Shown("Approach_Selector_SW"), 1);
    EXPECT_EQ(g_IsfdApproachMode, StandbyApproachMode::Approach);
}

TEST_F(Cockpit3d, TheSysAndEngKeysOfTheEngineDisplayControlHaveTheirOwnCodes) {
    StartWithEnginesRunning();
    // Global state changes in the tick that takes the code, so there is no need to wait for a
    // round.
    ClickCode("Engine_APU", 11);
    EXPECT_EQ(g_LowerDuPage, LowerDuPage::Systems);
    ClickCode("Engine_APU", 12);
    EXPECT_EQ(g_LowerDuPage, LowerDuPage::EngineSecondary);
}

TEST_F(Cockpit3d, ThePushModeStretchesTheRoundOrFreezesIt) {
    Start();
    // Flips the light switch and counts updates until its variable agrees. The limit of 40 lies
    // well above the longest round, 19, so a result of 40 means that the variable was not written
    // at all.
    const auto ticksUntilShown = [&] {
        g_WheelWellLightSwitch = !g_WheelWellLightSwitch;
        int ticks = 0;
        for (; ticks < 40 && Shown("Wheel_Well_Light_SW") != g_WheelWellLightSwitch; ++ticks) UpdateVcLink();
        return ticks;
    };
    // Each mode adds three updates to the round: 7 + 3 * mode.
    for (const auto& [mode, round] : {std::pair(0, 7), {1, 10}, {2, 13}, {3, 16}, {4, 19}}) {
        g_VcPushMode = mode;
        // The first count after a change of mode depends on where the link stood in its round, so
        // it is thrown away. The flip that follows then waits for one full round.
        ticksUntilShown();
        EXPECT_EQ(ticksUntilShown(), round);
    }
    // This mode stops the round, so the switch never shows. The temperature needle is written
    // outside the round and still moves, showing a tenth of the temperature: 420 becomes 42.
    g_VcPushMode = 7;
    g_ApuEgt = 420;
    EXPECT_EQ(ticksUntilShown(), 40);
    EXPECT_EQ(Shown("APU_EGT_neddle"), 42);
}

TEST_F(Cockpit3d, OnlyTheFirstEntryWritesEverythingAgain) {
    options.panelSelectVc = 1;
    Start();
    // Adds a second instance of the gauge beside the one that is running, for the check on the
    // armrest at the end.
    Host().panel.Instance("VC", "VC");
    const auto enterAndSeeIfWritten = [&] {
        g_ViewKind = ViewKind::Outside;
        RunSeconds(4);
        // Spoils the variable behind the link's back. The lever itself has not moved, so finding 2
        // again after a single tick means that entering the cockpit wrote everything.
        Write("Gear_Lever", -1);
        g_ViewKind = ViewKind::VirtualCockpit;
        RunTicks(1);
        return Shown("Gear_Lever") == 2;
    };
    EXPECT_TRUE(enterAndSeeIfWritten());
    EXPECT_TRUE(Host().panelServer.IsWindowOpen(10190));
    // On the second entry the -1 stays, which shows that the full write is not repeated.
    EXPECT_FALSE(enterAndSeeIfWritten());

    // The second instance is idle, or the armrest would go twice as fast.
    ClickCode("Miscellaneous", 15, 11);
    EXPECT_EQ(Shown("CAPT_SEAT_ARMREST_MOVE"), 10);
}

TEST_F(Cockpit3d, MovingPartsFollowAtTheirOwnPace) {
    StartWithEnginesRunning();
    // Runs the link alone and collects the values the variable passes through, leaving out
    // repeats. The result shows the path of a movement but not how long it rested at a value.
    const auto values = [&](const char* name, int updates) {
        std::vector<double> seen;
        for (int i = 0; i < updates; ++i) {
            UpdateVcLink();
            if (seen.empty() || seen.back() != Shown(name)) seen.push_back(Shown(name));
        }
        return seen;
    };
    g_EngineStartSwitch[Side::Left] = EngineStartPosition::Ground;
    values("Engine_1_Start_SW", kRoundTicks);
    g_EngineStartSwitch[Side::Left] = EngineStartPosition::Flight;
    std::vector<double> turn = values("Engine_1_Start_SW", 9);
    // How many updates pass before the switch starts to turn depends on the place in the round, so
    // the resting value 0 is removed and only the turn is compared.
    std::erase(turn, 0);
    EXPECT_EQ(turn, (std::vector<double>{0.5, 1.5, 2.5, 3}));

    const double wheel = Shown("STAB_TRIM_WHEEL");
    g_TrimWheelAngle = -125;
    // The wheel's angle wraps at 100, so turning back by 125 is the same as going forward by 75:
    // from 20 it ends at 95. It turns by at most 10 in an update, so 125 takes 13 of the 14
    // updates.
    EXPECT_NEAR(values("STAB_TRIM_WHEEL", 14).back(), std::fmod(wheel + 75, 100), 1e-9);
    EXPECT_EQ(g_TrimWheelAngle, 0);

    Sim(Token::ParkingBrake).value = 0;
    Sim(Token::LeftBrake).value = 4096;
    EXPECT_EQ(values("Rudder_Pedal_Brake_Left", 1).back(), 12.5);
    Sim(Token::ParkingBrake).value = 1;
    // With the parking brake set, the pedal comes back by 5 an update although the brake input is
    // still held: 12.5, 7.5, 2.5, and then 0 instead of -2.5.
    EXPECT_EQ(values("Rudder_Pedal_Brake_Left", 5), (std::vector{7.5, 2.5, 0.0}));

    Sim(Token::Elevator).value = Radians(-19.5);
    EXPECT_NEAR(values("YOKE_ELEVATOR", 4).back(), 80, 1e-9);
    g_CmdEngaged[Side::Left] = true; // now it follows the mean of the last ticks, which is the centre
    EXPECT_NEAR(values("YOKE_ELEVATOR", 1).back(), 82, 1e-9);

    g_ThrottleLeverMax.Fill(1);
    Sim(kEngineThrustLeverToken[Side::Left]).value = kFullReverseLever / 2;
    // One update goes 30 percent of the way from where the lever stands, 50, to its new place, 25,
    // which gives 42.5.
    EXPECT_NEAR(values("Throttle_1_SW", 1).back(), 0.7 * 50 + 0.3 * 25, 0.01);
}

TEST_F(Cockpit3d, EnteringTheCockpitSetsTheTrimWheelToItsPendingTurn) {
    Start();
    g_ViewKind = ViewKind::Outside;
    RunTicks(1);
    g_TrimWheelAngle = 30;
    RunTicks(2);
    // Of the 30 pending, two ticks have turned 20, and 10 are left.
    ASSERT_EQ(Shown("STAB_TRIM_WHEEL"), 20);

    // The first entry writes everything again, the wheel as the 10 still to turn, and then turns it by them.
    g_ViewKind = ViewKind::VirtualCockpit;
    RunTicks(1);
    // Carrying on from 20 would show 30. Set to 10 and then turned by 10, the wheel reads 20 once
    // more, so the unchanged number is what proves the reset.
    EXPECT_EQ(Shown("STAB_TRIM_WHEEL"), 20);
    EXPECT_EQ(g_TrimWheelAngle, 0);
}

TEST_F(Cockpit3d, WindowsStayShutInFlightAndARemovedSeatIsParked) {
    // Set before the start, so the aircraft begins without the seat. Once it is running, the test
    // changes g_Options instead.
    options.foSeat = 0;
    StartInFlight(10000, 250);
    ClickCode("Miscellaneous", 21, 5);
    ClickCode("Miscellaneous", 14);
    // Five ticks with the window's code leave it at 0 in flight.
    EXPECT_EQ(Shown("CAPT_WINDOW_MOVE"), 0);
    EXPECT_EQ(Shown("FO_SEAT_MOVE"), 100);
    EXPECT_EQ(Shown("FO_SEAT_vis"), 0);
    g_Options.foSeat = 1;
    RunTicks(2);
    EXPECT_EQ(Shown("FO_SEAT_MOVE"), 45);
}

TEST_F(Cockpit3d, SomeBacklightKnobsTakeOnlyWholeSteps) {
    Start();
    // A click is a step of 5 percent, so 22 clicks are two more than the whole range needs and
    // every knob reaches its end.
    const auto turn = [&](int code) {
        for (int click = 0; click < 22; ++click) ClickCode("Text", code);
    };
    turn(33);
    // Code 33 leaves the last step untaken and stops at 5. Code 40 turns the same knob and goes on
    // to 0.
    EXPECT_NEAR(Shown("Text_OVHD_Panel_Bright_SW"), 5, 1e-9);
    turn(40);
    EXPECT_EQ(Shown("Text_OVHD_Panel_Bright_SW"), 0);
    // Runs two knobs down and up again, the background by 9 and 11 and the panel by 1 and 3. The
    // background stops one step short, at 95, while the panel reaches 100.
    for (int code : {9, 11, 1, 3}) turn(code);
    EXPECT_NEAR(Shown("Text_Capt_Background_Bright_SW"), 95, 1e-9);
    EXPECT_EQ(Shown("Text_Capt_Panel_Bright_SW"), 100);
}

// Only the knobs that step down to 0 take a step at 0, and a step taken repaints the legends.
TEST_F(Cockpit3d, AStepDownToZeroRepaintsEvenAtZero) {
    Start();
    const struct {
        int code;
        TextLight light;
        bool repainted;
    } kCases[] = {
        {9, TextLight::CaptainBackground, true}, {17, TextLight::Afds, true},
        {57, TextLight::AftElectronics, true},   {1, TextLight::CaptainPanel, false},
        {33, TextLight::Overhead, false},        {40, TextLight::Overhead, false},
    };
    for (const auto& [code, light, repainted] : kCases) {
        // Brightness and flags are set directly before each row, so a flag found raised afterwards
        // comes from this click and not from an earlier row.
        g_VcTextBrightness[light] = 0;
        g_VcTextRepaint.Fill(false);
        ClickCode("Text", code);
        EXPECT_EQ(g_VcTextRepaint[light], repainted) << "code " << code;
        // A step taken at 0 must not go below it, whether or not the legend is repainted.
        EXPECT_EQ(g_VcTextBrightness[light], 0) << "code " << code;
    }
}

TEST_F(Cockpit3d, BacklightsAreBlackByDayAndFollowTheirKnobAtNight) {
    StartWithEnginesRunning();
    host::GaugeInstance& gauge = Host().panel.Instance("VC_Text_FO_Panel_Bright");
    gauge.Resize(1024, 1024);
    g_VcTextRepaint.Fill(true);
    EXPECT_EQ(gauge.Picture().At(900, 900), 0xFF000000);

    g_PanelLightState = PanelLightState::Night;
    g_VcTextBrightness[TextLight::FirstOfficerPanel] = 0.5;
    // Writing the brightness directly does not go through a knob, which would ask for the repaint,
    // so the test asks for it here.
    g_VcTextRepaint.Fill(true);
    const Image picture = gauge.Picture();
    // Half of 255 is 127.5, cut to 127, which is 7F in each colour.
    EXPECT_EQ(picture.At(900, 900), 0xFF7F7F7F);
    // The pixel is compared as one number with red above green and blue, so this limits red to 5
    // at most.
    EXPECT_LT(picture.At(439, 537), 0xFF050505);
    EXPECT_EQ(picture.At(407, 537), 0xFF595B3B);
}

TEST_F(Cockpit3d, TexturesShowTheBanksOfTheLighting) {
    UseVariant(kVariantBBJ3);
    Start();
    // Each row gives the elements a gauge shows under four kinds of light, in the form
    // ElementsShown returns. Air_Systems_VC, for example, has 0-10 and 33-50 by day and changes to
    // 11-21 and 51-68 under the dome light. Many gauges use the same bank for dome light and
    // backlight, and in the dark most keep only element 0.
    const struct {
        const char* gauge;
        const char *day, *dome, *backlit, *dark;
    } kTextures[] = {
        {"Air_Systems_VC", "0-10 33-50", "11-21 51-68", "22-32 51-68", "0-0"},
        {"MCP_VC_678900", "0-23 72-92", "24-47 93-113", "48-71 93-113", "0-0"},
        {"MCP_VC_BBJBBJ2", "0-23 72-92", "24-47 93-113", "48-71 93-113", "114-114"},
        {"Electrical_VC", "0-14 45-58", "15-29 59-72", "30-44 59-72", "0-0"},
        {"IRS_VC", "0-19 60-70", "20-39 71-81", "40-59 71-81", "0-0"},
        {"Yoke_VC", "0-3", "4-7", "8-11", ""},
        {"Window_Heat_VC", "0-23", "0-0 24-46", "0-0 24-46", "0-0"},
        {"EngineAPU_VC", "0-8", "0-0 9-16", "0-0 9-16", "0-0"},
        {"Fire_Protection_VC", "0-9", "0-0 10-18", "0-0 10-18", "0-0"},
        {"Flight_Control_VC", "0-18", "0-0 19-36", "0-0 19-36", "0-0"},
        {"Fuel_VC", "0-13", "0-0 14-26", "0-0 14-26", "0-0"},
        {"Hydraulics_VC", "0-6", "0-0 7-12", "0-0 7-12", "0-0"},
        {"VC_Button", "0-6", "0-0 7-12", "0-0 7-12", "0-0"},
        {"Gear_VC", "0-9", "0-0 10-18", "0-0 10-18", "0-0"},
        {"Warning_Light_VC", "0-4", "0-0 5-8", "0-0 5-8", "0-0"},
        {"Exterior_Door_VC", "0-16", "0-0 17-32", "0-0 17-32", "0-0"},
        {"GPWS_Light_VC", "0-1", "0-0 2-2", "0-0 2-2", "0-0"},
        {"Stabilizer_Switch_Doors_VC", "0-1", "0-0 2-2", "0-0 2-2", "0-0 2-2"},
    };
    for (const auto& texture : kTextures) {
        SCOPED_TRACE(texture.gauge);
        // Sets both the light and the time of day, so the four checks do not depend on their
        // order. Dark is the day setting of the panel lights at night.
        const auto shownIn = [&](PanelLightState state, TimeOfDay time) {
            g_PanelLightState = state;
            g_TimeOfDay = time;
            return ElementsShown(texture.gauge, "VC");
        };
        EXPECT_EQ(shownIn(PanelLightState::Day, TimeOfDay::Day), texture.day);
        EXPECT_EQ(shownIn(PanelLightState::NightWithDomeLight, TimeOfDay::Night), texture.dome);
        EXPECT_EQ(shownIn(PanelLightState::Night, TimeOfDay::Night), texture.backlit);
        EXPECT_EQ(shownIn(PanelLightState::Day, TimeOfDay::Night), texture.dark);
    }
}

TEST_F(Cockpit3d, GridCellsPassOnTheMouseEvent) {
    StartWithEnginesRunning();
    const int flightAltitude = g_PressFlightAltitude;
    // Each cell has to pass on the kind of event as well as the click: the wheel changes the
    // altitude by a step of 500, and the right button works the heading knob.
    ClickCell(10, kMouseWheelUp);
    EXPECT_EQ(g_PressFlightAltitude, flightAltitude + 500);
    ClickCell(39, kMouseRightPress);
    EXPECT_EQ(g_McpHeadingKnob.frame, 1);
    ClickCell(106);
    EXPECT_EQ(g_FuelFlowSwitch.position, FuelFlowPosition::Reset);
    ClickCell(107);
    EXPECT_EQ(g_FuelFlowSwitch.position, FuelFlowPosition::Used);
    ClickCell(269);
    EXPECT_EQ(g_YokeWheels[2], 9);
}
TEST_F(Cockpit3d, TheAirSystemsRegisterTheirVariablesInTheModelsOrder) {
    const std::vector<std::string> kCommon = {"RecircFan_R_SW",
                                              "Duct_Pressure_R_neddle",
                                              "Duct_Pressure_L_neddle",
                                              "Air_Systems_Test_SW",
                                              "Pack_1_SW",
                                              "Pack_2_SW",
                                              "Isolation_Valve_SW",
                                              "Engine_1_Bleed_Air_SW",
                                              "Engine_2_Bleed_Air_SW",
                                              "APU_Bleed_Air_SW",
                                              "Flight_Altitude_SW",
                                              "Landing_Altitude_SW",
                                              "Outflow_VALVE_Position_Indicator",
                                              "Outflow_Valve_SW",
                                              "Pressurization_Mode_SW"};
    const std::vector<std::string> kCabinAltitude = {"Equipment_COOLING_SUPPLY_SW", "Equipment_COOLING_EXHAUST_SW",
                                                     "CABIN_Alt_Indicator_neddle",  "CABIN_Diff_Indicator_neddle",
                                                     "Altitude_HORN_Cutout_SW",     "CABIN_Rate_Indicator_neddle",
                                                     "High_Altitude_Landing_SW"};
    // Puts the groups in the order given and adds the prefix and suffix, so the tables above can
    // hold the bare names.
    const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> names;
        for (const auto& part : parts)
            for (const std::string& name : part) names.push_back("VC_" + name + "_VAL");
        return names;
    };
    // Builds the panel again on each call, so the list belongs to the variant chosen just before.
    const auto registered = [] {
        const VcPanel panel = VcAirSystem();
        std::vector<std::string> names;
        for (const VcPanel::Row& row : panel.Rows()) names.push_back(row.variable.Name());
        return names;
    };

    UseVariant(kVariant800);
    // The three temperature zones come between the common controls and the cabin altitude group,
    // for 33 names in all.
    EXPECT_EQ(registered(), join({{"Air_Temperature_Background", "Air_Temperature_Indicator"},
                                  kCommon,
                                  {"AIR_TEMP_Source_8900BBJ2_SW", "TRIM_AIR_SW", "ZONE_TEMP_1_Light",
                                   "ZONE_TEMP_2_Light", "ZONE_TEMP_3_Light", "Temperature_Selector_1_SW",
                                   "Temperature_Selector_2_SW", "Temperature_Selector_3_SW", "RecircFan_L_SW"},
                                  kCabinAltitude}));
    UseVariant(kVariant700);
    // This variant's own seven controls come before the common ones, for 29 names in all.
    EXPECT_EQ(registered(),
              join({{"AIR_TEMP_Source_6700BBJ_SW", "AIR_MIX_VALVE_Indicator_Left", "AIR_MIX_VALVE_Indicator_Right",
                     "Air_Temperature_Background", "Air_Temperature_Indicator", "CABIN_Temperature_Selector_1_SW",
                     "CABIN_Temperature_Selector_2_SW"},
                    kCommon,
                    kCabinAltitude}));
}

// What is expected of one variant: its number of exterior doors and of clickable cells in the
// grid. Adding a door or a cell to a variant means changing its entry at the end.
struct Fit {
    const VariantProfile* variant;
    int doors;
    int cells;
};

class Cockpit3dOf : public Cockpit3d, public testing::WithParamInterface<Fit> {};

TEST_P(Cockpit3dOf, HasEachNameAndCellOnceAndSurvivesEveryCode) {
    UseVariant(*GetParam().variant);
    StartWithEnginesRunning();
    // Element 0 is the base, and each door has one picture for day and one for night: 16 doors
    // make 33 elements.
    EXPECT_EQ(std::ssize(Host().panel.Instance("Exterior_Door_VC").elements), 1 + 2 * GetParam().doors);

    // A multiset keeps duplicates, so its size is the true number of cells, and a second cell at
    // the same place shows up as a count of 2.
    std::multiset<std::pair<int, int>> cells;
    for (const MouseRect* spot = Host().panel.Instance("Click").header.mouseRects; spot->kind != MouseRectKind::End;
         ++spot) {
        // Entries of other kinds are not cells and are left out of the count; the list has no
        // length and ends at its End entry.
        if (spot->kind != MouseRectKind::Spot) continue;
        EXPECT_EQ(cells.count(*cells.emplace(spot->box.x, spot->box.y)), 1U);
    }
    EXPECT_EQ(std::ssize(cells), GetParam().cells);

    std::vector<std::string> triggers;
    std::set<std::string> names;
    for (const VcGroup& group : VcGroups()) {
        for (const VcPanel& panel : group) {
            triggers.push_back(panel.Trigger().Name());
            // Triggers and row variables go into one set because they share the simulator's
            // variable names. An insert that fails means that two controls would write to the same
            // variable.
            EXPECT_TRUE(names.insert(triggers.back()).second);
            for (const VcPanel::Row& row : panel.Rows())
                EXPECT_TRUE(names.insert(row.variable.Name()).second) << row.variable.Name();
        }
    }
    // Sends each code to every panel at once, including panels that have no such code. A trigger
    // that is not back at 0 after one tick stops the test, since the codes after it would prove
    // nothing.
    for (int code = 1; code <= 150; ++code) {
        for (const std::string& trigger : triggers) Host().panelServer.SetNamedVariable(trigger, code);
        RunTicks(1);
        for (const std::string& trigger : triggers) ASSERT_EQ(Host().panelServer.NamedVariable(trigger), 0) << trigger;
    }
    // After all those clicks no variable may hold an infinity or a NaN, which would pass on
    // through any sum made with it.
    for (const std::string& name : names) EXPECT_TRUE(std::isfinite(Host().panelServer.NamedVariable(name))) << name;
}

// The last argument names each case after its variant, so a failure tells which aircraft it was.
// GoogleTest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Variants, Cockpit3dOf,
                         testing::Values(Fit{&kVariant600, 11, 253}, Fit{&kVariant700, 11, 253},
                                         Fit{&kVariant700ER, 11, 253}, Fit{&kVariant800, 13, 259},
                                         Fit{&kVariant900, 13, 259}, Fit{&kVariant900ER, 15, 259},
                                         Fit{&kVariantBBJ, 12, 255}, Fit{&kVariantBBJ2, 14, 259},
                                         Fit{&kVariantBBJ3, 16, 259}),
                         [](const auto& test) { return std::string(test.param.variant->shortName); });

} // namespace
