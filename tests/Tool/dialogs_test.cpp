/*
 * Drives the tool's windows as a user would and checks what reaches the screen, the files and a
 * simulated session. A test installs aircraft first, since the main window is built from the
 * installation, and then calls Start. What is to happen inside a dialog is handed to the user
 * object under the dialog's title before the press that opens it. Messages pile up meanwhile, and
 * TakeMessages compares them in order.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <cstring>
#include <optional>

#include "Tool/fleet/wizard.h"
#include "Tool/options/option_files.h"
#include "Tool/ui/main_dialog.h"
#include "Tool/ui/option_page_view.h"
#include "common/option_table.h"
#include "host/session.h"
#include "tests/Tool/hangar.h"
#include "tests/Tool/user.h"
#include "variants/profiles.h"

namespace rigwright {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Owns the application, the main window and the scripted user for one test. Members are destroyed
// in reverse order, so the user goes first, then the window, and the application last, as Qt needs
// it to outlive its widgets.
class Dialogs : public Hangar {
protected:
    // Qt picks its platform when the application is constructed, so this has to be set before
    // SetUp runs.
    Dialogs() { qputenv("QT_QPA_PLATFORM", "offscreen"); }
    void SetUp() override {
        m_application.emplace(m_argc, m_argv);
        user.emplace();
    }

    // Called once the test has put its aircraft in place. Handling the pending events lets the
    // window finish showing before anything is pressed.
    CRigwrightDlg& Start() {
        m_window.emplace(installation.Root()).show();
        QApplication::processEvents();
        return *m_window;
    }

private:
    // QApplication keeps referring to the argument count and list, so they are members declared
    // ahead of it. The name takes nine letters and the closing zero, which fills the ten
    // characters.
    int m_argc = 1;
    char m_name[10] = "Rigwright";
    char* m_argv[1] = {m_name};
    std::optional<QApplication> m_application;
    std::optional<CRigwrightDlg> m_window;

protected:
    std::optional<User> user;
};

TEST_F(Dialogs, ANewAircraftReachesTheModuleWithItsOptionsAndFuel) {
    Install(Variant::B600, Entries(1));
    // Cuts the first header off the entries and puts it back with a panel line under it, so that
    // the first section gains a key and is not doubled.
    Install(Variant::B800, "[fltsim.0]\npanel=normal\n" + Entries(5).substr(std::strlen("[fltsim.0]\n")));
    CRigwrightDlg& window = Start();
    user->In("My Fleet", [](QWidget& fleet) {
        Press(fleet, "New");
        // One aircraft of the first variant and five of the second fill rows 0 to 5, so row 6 is
        // the one that the wizard has just added.
        EXPECT_EQ(fleet.findChild<QTableView*>()->model()->index(6, 2).data().toString().toStdString(), "CFM56-7B27");
        Press(fleet, "Close");
    });
    user->In("Aircraft Set 1/3", [](QWidget& page) {
        // Pressed with the title still empty, which brings the first message expected below and
        // leaves the page open.
        Press(page, "Next");
        TypeOver(Find<QLineEdit>(page, "Aircraft Title"), "Night Mail");
        Find<QComboBox>(page, "Variant").setCurrentText("Boeing 737-800");
        Press(page, "Next");
    });
    user->In("Aircraft Set 2/3", [](QWidget& page) {
        EXPECT_FALSE(Find(page, "CFM56-7B22").isEnabled());
        for (const char* button : {"CFM56-7B27", "Winglets", "Next"}) Press(page, button);
    });
    user->In("Aircraft Set 3/3", [](QWidget& page) {
        for (const char* button : {"U.S. System", "Hide F/O seat in VC mode", "In Liters", "Done"}) Press(page, button);
    });
    Press(window, "My Fleet");
    EXPECT_THAT(user->TakeMessages(), ElementsAre("Data is required in \"Aircraft Title\" field.", "Done"));
    // The five installed sections are numbered 0 to 4, so the new aircraft becomes 5, in the
    // configuration as in the name of its option file.
    EXPECT_EQ(LoadAircraftConfig(Variant::B800).Get("fltsim.5", "model"), "Winglet");
    EXPECT_EQ(IniFile::Load(OptionFilePath("Vyrn738_5")).Keys("Styles").size(), 93u);

    window.activateWindow();
    QApplication::processEvents();
    window.findChild<QComboBox*>()->setCurrentText("Boeing 737-800");
    // Letters in a number are passed over: this entry ends as a quarter of a tank, and the 50
    // below as half of one.
    TypeOver(Find<QWidget>(window, "Left"), "2x50");
    TypeOver(Find<QWidget>(window, "CTR"), "50");
    EXPECT_NO_THROW(Find<QLabel>(window, "979 kgs")) << "only the edit that was left counts yet";
    // Return completes the second edit, which had not lost the focus as the first did.
    Key(Find<QWidget>(window, "CTR"), Qt::Key_Return);
    EXPECT_THAT(user->TakeMessages(), ElementsAre("Done"));

    // Runs the module on the same installation, so it meets the files that the dialogs have just
    // written. The title ties the simulated aircraft to the new entry.
    host::Session session({.variant = &kVariant800, .root = installation.Root()});
    session.Scene().aircraft.title = "Night Mail";
    host::Simulator& simulator = session.Running();
    simulator.Tick(60);
    // Names just the options that the wizard changed; the others keep their defaults, and the loop
    // compares every row of the table, so an option changed by accident shows up too.
    const StyleOptions chosen{.unit = UnitSystem::Us, .foSeat = 0, .oilStyle = OilQuantityUnit::Liters};
    for (const OptionRow& row : OptionTable()) {
        EXPECT_EQ(simulator.companion.Main().optionWords[row.blockWord], row.get(chosen)) << row.key;
    }
    // Turns the raw level into a fraction: 2097152 gives 0.25.
    const auto level = [&](Token tank) { return simulator.aircraft.variables.Get(tank) / 8388608; };
    EXPECT_NEAR(level(Token::LeftTankLevel), 0.25, 0.001);
    EXPECT_NEAR(level(Token::CentreTankLevel), 0.5, 0.001);
    EXPECT_NEAR(level(Token::RightTankLevel), 0, 0.001);
    session.End();
}

TEST_F(Dialogs, TheMainWindowFollowsClicksOnItsPictures) {
    Install(Variant::Bbj3, Entries(1));
    CRigwrightDlg& window = Start();
    EXPECT_NO_THROW(Find<QLabel>(window, "95480 lbs"));
    EXPECT_NO_THROW(Find<QLabel>(window, "23.4%"));

    // One point serves for both the click and the colour check, so the picture must change exactly
    // where it was pressed.
    const QPoint seat(14 + 839 + 6, 120 + 79 + 5);
    const auto isGreen = [&] { return window.grab().toImage().pixelColor(seat).green() > 200; };
    EXPECT_FALSE(isGreen());
    const QPoint emptyHold(32 + 84, 334 + 47);
    EXPECT_GT(window.grab().toImage().pixelColor(emptyHold).lightness(), 200);
    // The event below goes straight to the window, whatever lies at that point. Without this check
    // the test would pass even if a child widget covered the seat.
    ASSERT_EQ(window.childAt(seat), nullptr) << "a control would take the click";
    QMouseEvent click(QEvent::MouseButtonPress, seat, seat, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &click);
    EXPECT_TRUE(isGreen());
    EXPECT_NO_THROW(Find<QLabel>(window, "Passenger: 1"));
}

// The empty list of variants is all that tells of it.
TEST_F(Dialogs, WithoutAnAircraftTheListIsEmptyAndTheButtonsDoNothing) {
    CRigwrightDlg& window = Start();
    EXPECT_EQ(window.findChild<QComboBox*>()->count(), 0);
    // No label may show the installation's path.
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        EXPECT_FALSE(label->text().contains(QString::fromStdString(installation.Root())))
            << label->text().toStdString();
    }
    // None of the three may bring up a message while there is no aircraft to act on.
    for (const char* button : {"Full", "Random", "Update"}) Press(window, button);
    EXPECT_THAT(user->TakeMessages(), IsEmpty());
}

TEST_F(Dialogs, Fs2CrewAndTheResolutionWaitForUpdate) {
    Install(Variant::B800, Entries(1));
    const std::string voiceGauge = installation.Root() + "/Gauges/FS2CrewVyrn737Voice.gau";
    // An empty file is enough for the voice gauge to count as installed. The one for button
    // control is absent, so that press brings the message.
    Write(voiceGauge, "");
    CRigwrightDlg& window = Start();
    user->In("My Fleet", [](QWidget& fleet) {
        // No row has been selected, and no script waits for a wizard, so the first three presses
        // must open nothing.
        for (const char* button : {"Enable", "Edit", "Delete", "Close"}) Press(fleet, button);
    });
    Press(window, "My Fleet");
    // For the second opening, which comes from the first press in the loop below.
    user->In("My Fleet", [](QWidget& fleet) { Press(fleet, "Close"); });
    for (const char* button : {"My Fleet", "Voice Control", "Button Control", "Update"}) Press(window, button);
    EXPECT_THAT(user->TakeMessages(), ElementsAre("FS2Crew is not installed", "Done"));
    EXPECT_THAT(Read(g_ToolPaths.loadFile), HasSubstr("Enable=2\r\n[Misc]\r\nHighResolutionScreen=1"));

    RemoveFile(voiceGauge);
    QEvent leave(QEvent::Leave);
    // With the gauge gone, the pointer leaving the button is enough to make it drop its mark.
    QApplication::sendEvent(&Find(window, "Voice Control"), &leave);
    EXPECT_FALSE(Find(window, "Voice Control").isChecked());
}

// The list keeps its column widths and its selection: a wizard closed without Done leaves the row to be edited again.
TEST_F(Dialogs, MyFleetKeepsItsRowSelectedWhenTheWizardIsClosed) {
    // The second title is 80 wide letters, far wider than its column, which would show if the list
    // fitted its columns to their contents.
    Install(Variant::B800, Entries(1) + "[fltsim.1]\ntitle=" + std::string(80, 'W') + "\n");
    CRigwrightDlg& window = Start();
    const auto title = [](QWidget& page) { return Find<QLineEdit>(page, "Aircraft Title").text().toStdString(); };
    user->In("My Fleet", [](QWidget& fleet) {
        auto& list = *fleet.findChild<QTableView*>();
        const int widths[] = {160, 100, 80, 80, 50, 90, 90, 90, 90};
        for (int column = 0; column < 9; ++column) EXPECT_EQ(list.columnWidth(column), widths[column]) << column;
        // Selected once only: the second Edit relies on the selection having survived the first
        // wizard.
        list.selectRow(1);
        Press(fleet, "Edit");
        EXPECT_EQ(list.selectionModel()->selectedRows().size(), 1);
        Press(fleet, "Edit");
        Press(fleet, "Close");
    });
    // One script for each Edit. Both must find the title of row 1, which proves that the second
    // wizard opened on the same row.
    for (int opening = 0; opening < 2; ++opening) {
        user->In("Aircraft Set 1/3", [&](QWidget& page) {
            EXPECT_EQ(title(page), std::string(80, 'W'));
            Press(page, "Close");
        });
    }
    Press(window, "My Fleet");
}

TEST_F(Dialogs, CancellingEngineAndModelKeepsTheBoxesButNotTheRating) {
    Install(Variant::B700, Entries(1));
    CRigwrightDlg& window = Start();
    // A copy, since a reference would follow the change and the last comparison would set the
    // value against itself.
    const VariantState before = g_VariantStates[Variant::B700];
    user->In("Engine and Model", [](QWidget& dialog) {
        // Cancel discards the rating just picked, while the box ticked beside it keeps its new
        // state.
        for (const char* button : {"CFM56-7B22", "MCP", "Cancel"}) Press(dialog, button);
    });
    window.OnBnClickedEngineModel();
    EXPECT_EQ(g_VariantStates[Variant::B700].engineRating, EngineRatingCode::B26);
    EXPECT_NE(g_VariantStates[Variant::B700].model.mcp, before.model.mcp);
}

TEST_F(Dialogs, OptionPagesKeepOddValuesUntilTheyAreTouched) {
    // The values are chosen to match no regular setting: 2 for an option shown as a box, and an
    // alignment time that has no button.
    g_EditEntry = {.identity = {.variant = Variant::Bbj},
                   .options = {.singleEfis = 2, .joystickSensitivity = 100, .irsAlignTime = IrsAlignTime{5}}};
    CAircraftStyle_General general;
    CAircraftStyle_IRS irs;
    // Building the pages leaves the entry alone; showing them is what turns 100 into 200.
    EXPECT_EQ(g_EditEntry.options.joystickSensitivity, 100);
    general.show();
    irs.show();
    EXPECT_EQ(g_EditEntry.options.joystickSensitivity, 200);

    const QAbstractButton& hud = Find(general, "HUD(Option for 600~900ER, Standard for BBJ~BBJ3)");
    EXPECT_TRUE(hud.isChecked() && !hud.isEnabled());
    EXPECT_FALSE(Find(general, "Standby Radio Magnetic Indicator").isEnabled());
    // The first press frees the radio magnetic indicator's button, and the second turns the stored
    // 2 into 0.
    for (const char* button : {"Integrated Standby Flight Display", "Sync Captain and F/O MINS/BARO"})
        Press(general, button);
    EXPECT_TRUE(Find(general, "Standby Radio Magnetic Indicator").isEnabled());
    EXPECT_EQ(g_EditEntry.options.singleEfis, 0);
    // The box shows what was stored, not merely the other mark.
    EXPECT_FALSE(Find(general, "Sync Captain and F/O MINS/BARO").isChecked());

    // An alignment time of 5 fits none of the choices, so no button may be marked.
    for (QAbstractButton* button : irs.findChildren<QAbstractButton*>()) EXPECT_FALSE(button->isChecked());
    // The seconds are those of the custom time, and stand on its line.
    const QAbstractButton& custom = Find(irs, "Custom Time");
    const QLineEdit& seconds = *irs.findChild<QLineEdit*>();
    // Both positions are mapped to the page, as each widget measures from its own corner and the
    // two could not be compared otherwise.
    const QRect customAt(custom.mapTo(&irs, QPoint()), custom.size());
    const QPoint secondsAt = seconds.mapTo(&irs, seconds.rect().center());
    EXPECT_TRUE(secondsAt.y() >= customAt.top() && secondsAt.y() <= customAt.bottom()) << secondsAt.y();
    EXPECT_GT(secondsAt.x(), customAt.right());
    // The letter is dropped, which leaves 45. Choosing the instant alignment disables the field
    // but keeps the number typed into it.
    TypeOver(*irs.findChild<QLineEdit*>(), "4x5");
    Press(irs, "Instant");
    EXPECT_FALSE(irs.findChild<QLineEdit*>()->isEnabled());
    EXPECT_EQ(g_EditEntry.options.irsCustomSeconds, 45);
}

} // namespace
} // namespace rigwright
