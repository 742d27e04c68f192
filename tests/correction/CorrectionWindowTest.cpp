// The correction window opened from the main window on simulated displays, driven with keys and
// buttons as a user drives it; the simulated displays' ramps show what each monitor got.

#include "correction/CorrectionWindow.h"
#include "correction/CloseToolDialog.h"
#include "correction/CorrectionKeys.h"
#include "correction/DropDownSlider.h"
#include "correction/MonitorWindows.h"

#include "AccessibleAction.h"
#include "CorrectionWindowFixture.h"
#include "RowName.h"

#include <QAccessible>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace rampello {
namespace {

using test::answeringModalDialogs;
using test::PrintTo;
using test::sampleRamp;

// Helpers that read what a user would see: the simulated ramps, the main window's table, the
// dialogs' texts and the error log.
class CorrectionWindowTest : public test::CorrectionWindowFixture
{
protected:
    static uint16_t at(const tramparray& ramp, Channel channel, int point)
    {
        return rampValue(ramp, channel, point);
    }
    int tableValue(int point, Channel channel) const
    {
        // The main window's LUT table has one row per point and one column per channel, indexed by
        // the Channel's integer value.
        auto* table = form->findChild<QTableView*>("LutTable");
        return table->model()->index(point, int(channel)).data().toInt();
    }
    // Closes the tool with its own close, answering the confirmation with `answer` (a button
    // name, or empty to close the dialog by its cross). Returns the dialogs' captions.
    std::vector<std::string> closeTool(CorrectionWindow* tool, const char* answer)
    {
        // answeringModalDialogs runs the close and passes each modal dialog it raises to the
        // answer callback. It returns their captions.
        return answeringModalDialogs([tool] { tool->close(); },
                                     [answer](QWidget* dialog) {
                                         // An empty answer closes the dialog by its cross instead
                                         // of clicking a named button.
                                         if (*answer)
                                             dialog->findChild<QPushButton*>(answer)->click();
                                         else
                                             dialog->close();
                                     });
    }
    // Runs `action` and returns the texts of the message boxes it showed, each answered with OK.
    static std::vector<std::string> messagesOf(const std::function<void()>& action)
    {
        std::vector<std::string> texts;
        answeringModalDialogs(action, [&texts](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            // A dialog that is not a message box is recorded as an empty string, so the count
            // still shows it.
            texts.push_back(box ? box->text().toStdString() : std::string());
            dialog->close();
        });
        return texts;
    }
    // The error log's lines without their time stamps. The log writes into an existing folder only.
    std::vector<std::string> errorLogEntries() const
    {
        // If no log was ever written the file does not open, and the list comes back empty.
        std::ifstream file(form->errorLog().path());
        std::vector<std::string> entries;
        for (std::string line; std::getline(file, line);)
            entries.push_back(line.size() > 22 ? line.substr(22) : line);
        return entries;
    }
    void createErrorLogFolder() const
    {
        // The log writes only into a folder that exists, so a test that reads the log creates the
        // folder before the tool opens.
        std::filesystem::create_directories(std::filesystem::path(form->errorLog().path()).parent_path());
    }
};

TEST_F(CorrectionWindowTest, EditsPreviewOnItsMonitorCommitAndNoRestoresTheCommit)
{
    CorrectionWindow* tool = openTool(0);
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->model().CurSeries(), CurveTag::Brightness);
    EXPECT_FALSE(tool->hasUncommittedChanges());
    // The red value of point 128 before any edit, read from the ramp monitor one started with.
    const int before = at(sampleRamp(1), Channel::Red, 128);

    // Ctrl+Up adds 1 and Ctrl+Shift+Up adds 26, so red at point 128 rises by 27.
    key(tool, Qt::Key_Up, Qt::ControlModifier);
    key(tool, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier); // +26
    EXPECT_TRUE(tool->hasUncommittedChanges());
    EXPECT_EQ(at(displays.ramp("one"), Channel::Red, 128), before + 27) << "the preview reaches the monitor";
    EXPECT_EQ(displays.ramp("two"), sampleRamp(2)) << "the other monitor is left alone";

    // Ctrl+Shift+S commits the edit, which clears the uncommitted state.
    key(tool, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); // "В LUT"
    EXPECT_FALSE(tool->hasUncommittedChanges());
    // This post-commit ramp is what "Нет" must give back later.
    const tramparray committed = displays.ramp("one");
    EXPECT_EQ(tableValue(128, Channel::Red), before + 27) << "the main table gets the commit";

    // Period is a point key, so the point moves from 128 to 129. Shift+Down then makes an edit
    // there that is not committed.
    key(tool, Qt::Key_Period); // point 129
    key(tool, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_NE(displays.ramp("one"), committed);
    // One confirmation is shown, for monitor 1, and "ButtonNo" closes without committing.
    EXPECT_EQ(closeTool(tool, "ButtonNo"), std::vector<std::string>{"Закрытие инструмента монитора 1"});
    EXPECT_EQ(toolOf(0), nullptr);
    EXPECT_EQ(displays.ramp("one"), committed) << "\"Нет\" gives the last commit back";
    // Closing also releases the main window's button and the record's ButtonDown flag.
    EXPECT_FALSE(correctionButton()->isChecked());
    EXPECT_FALSE(form->MyMonitors()[0].ButtonDown);
    EXPECT_EQ(form->MyMonitors()[0].VisCalVal.CurPoint, 129) << "the settings go back into the record";
}

// A screen reader toggles a checkable button without a click: each of the tool's checkable
// buttons does on its toggle what it does on a click.
TEST_F(CorrectionWindowTest, ItsCheckableButtonsActOnTheAccessibilityActions)
{
    CorrectionWindow* tool = openTool(0);
    ASSERT_TRUE(tool);
    // This is the action a screen reader sends. doAccessibleAction returns false when the widget
    // does not offer it, which stops the test.
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const auto button = [tool](const char* name) { return tool->findChild<QAbstractButton*>(name); };

    // The channels: toggled down, a button selects its channel; the others go up.
    ASSERT_TRUE(test::doAccessibleAction(button("ButtonRed"), toggle));
    EXPECT_EQ(tool->model().CurSeries(), CurveTag::Red);
    EXPECT_FALSE(button("ButtonBrightness")->isChecked());
    ASSERT_TRUE(test::doAccessibleAction(button("ButtonBlue"), toggle));
    EXPECT_EQ(tool->model().CurSeries(), CurveTag::Blue);
    EXPECT_FALSE(button("ButtonRed")->isChecked());

    // The extra panel opens and closes.
    QAbstractButton* panel = button("ButtonExtraPanel");
    ASSERT_TRUE(test::doAccessibleAction(panel, toggle));
    EXPECT_EQ(panel->text(), "<");
    ASSERT_TRUE(test::doAccessibleAction(panel, toggle));
    EXPECT_EQ(panel->text(), ">");

    // A bend side: its slider shows with the side's button down; toggled again, it bends the
    // same side as a click does, and the button stays down.
    QWidget* bend = tool->findChild<QWidget*>("TemplatePanel");
    // Toggling the lights side first runs "WP", which moves the point to 255, and then the bend
    // slider shows.
    ASSERT_TRUE(test::doAccessibleAction(button("ButtonBendLights"), toggle));
    EXPECT_TRUE(bend->isVisible());
    EXPECT_EQ(tool->model().currentPoint(), 255) << "\"WP\" runs first";
    ASSERT_TRUE(test::doAccessibleAction(button("ButtonBendShadows"), toggle));
    EXPECT_TRUE(button("ButtonBendShadows")->isChecked());
    EXPECT_FALSE(button("ButtonBendLights")->isChecked());
    // The two sides exclude each other: shadows down lifts lights and moves the point to 0.
    EXPECT_EQ(tool->model().currentPoint(), 0) << "\"BP\"";
    // A second toggle on the shadows button, already down, acts as a click again. Unlike an
    // ordinary checkable button, it stays down.
    ASSERT_TRUE(test::doAccessibleAction(button("ButtonBendShadows"), toggle));
    EXPECT_TRUE(button("ButtonBendShadows")->isChecked());

    // A test table opens and closes.
    ASSERT_TRUE(test::doAccessibleAction(button("ButtonTable2"), toggle));
    // ButtonTable2 fills slot 1 of the monitor's test tables: the button's number is the slot plus
    // one.
    EXPECT_NE(form->monitorWindows()[0].TestTables[1], nullptr);
    ASSERT_TRUE(test::doAccessibleAction(button("ButtonTable2"), toggle));
    EXPECT_EQ(form->monitorWindows()[0].TestTables[1], nullptr);
}

TEST_F(CorrectionWindowTest, ClosingFromCleanAsksNothingAndWritesTheLutBackUnchanged)
{
    CorrectionWindow* tool = openTool(1);
    ASSERT_TRUE(tool);
    // With no edit, no confirmation is shown, so the list is empty and "ButtonYes" is never
    // clicked.
    EXPECT_TRUE(closeTool(tool, "ButtonYes").empty());
    EXPECT_EQ(toolOf(1), nullptr);
    // The unchanged LUT is written back, so monitor two ends where it started.
    EXPECT_EQ(displays.ramp("two"), sampleRamp(2));
}

TEST_F(CorrectionWindowTest, TheConfirmationsCrossKeepsTheWindowOpen)
{
    CorrectionWindow* tool = openTool(0);
    ASSERT_TRUE(tool);
    // One Shift+Up step, left uncommitted so that closing asks.
    key(tool, Qt::Key_Up, Qt::ShiftModifier);
    const tramparray edited = displays.ramp("one");
    // The cross counts as "Отмена": one dialog was shown, and the window and its preview both
    // stay.
    EXPECT_EQ(closeTool(tool, "").size(), 1u);
    ASSERT_EQ(toolOf(0), tool) << "the cross is \"Отмена\"";
    EXPECT_EQ(displays.ramp("one"), edited);
    EXPECT_TRUE(tool->hasUncommittedChanges());

    // "Да" commits and closes, again after one dialog.
    EXPECT_EQ(closeTool(tool, "ButtonYes").size(), 1u);
    EXPECT_EQ(toolOf(0), nullptr);
    // The commit is the full-width edit; the preview showed it narrowed (ΔXV is on).
    EXPECT_EQ(at(displays.ramp("one"), Channel::Red, 128), at(edited, Channel::Red, 128))
        << "\"Да\" commits, and the commit stays";
    // The main window's table takes the committed value too.
    EXPECT_EQ(tableValue(128, Channel::Red), at(edited, Channel::Red, 128));
    EXPECT_NE(displays.ramp("one"), sampleRamp(1));
}

// Closed maximised, the tool keeps its restored rectangle and reopens maximised over it, as the
// main window does.
TEST_F(CorrectionWindowTest, ClosedMaximisedItReopensMaximisedOverItsRestoredRectangle)
{
    CorrectionWindow* tool = openTool(0);
    ASSERT_TRUE(tool);
    // The rectangle before maximising, which the stored placement must keep.
    const QRect normal = tool->geometry();
    tool->showMaximized();
    // Maximising finishes asynchronously in the window system, so the test waits up to 5 s for the
    // geometry to change.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tool->isMaximized() && tool->geometry() != normal; }, 5000));
    tool->close();
    ASSERT_EQ(toolOf(0), nullptr);
    const WindowPlacement& stored = settings().WinPlace;
    EXPECT_EQ(stored.state, ShowState::Maximized);
    // The stored right and bottom lie one past the last pixel, while QRect's corner form is
    // inclusive. For example, a stored right of 110 becomes 109 here.
    EXPECT_EQ(QRect(QPoint(stored.left, stored.top), QPoint(stored.right - 1, stored.bottom - 1)), normal);

    tool = openTool(0);
    ASSERT_TRUE(tool);
    // Reopened, the tool shows maximised, while normalGeometry holds the stored rectangle.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tool->isMaximized() && tool->geometry() != normal; }, 5000));
    EXPECT_EQ(tool->normalGeometry(), normal);
    tool->showNormal();
    // Restoring must land exactly on the stored rectangle; the message prints the geometry
    // actually reached.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tool->geometry() == normal; }, 5000))
        << "restored: " << tool->geometry().x() << "," << tool->geometry().y() << " "
        << tool->geometry().width() << "x" << tool->geometry().height();
}

TEST_F(CorrectionWindowTest, TwoMonitorsToolsPreviewEachOnItsOwnMonitor)
{
    CorrectionWindow* first = openTool(0);
    CorrectionWindow* second = openTool(1);
    ASSERT_TRUE(first && second);
    // At point 128, Shift+Up and Shift+Down move green by 32 in opposite directions, and each ramp
    // changes only on its own monitor.
    key(first, Qt::Key_Up, Qt::ShiftModifier);
    key(second, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(at(displays.ramp("one"), Channel::Green, 128), at(sampleRamp(1), Channel::Green, 128) + 32);
    EXPECT_EQ(at(displays.ramp("two"), Channel::Green, 128), at(sampleRamp(2), Channel::Green, 128) - 32);

    // The main window's close asks each window; "Отмена" on the first keeps everything open.
    std::vector<std::string> captions = answeringModalDialogs(
        [this] { form->close(); },
        [](QWidget* dialog) { dialog->findChild<QPushButton*>("ButtonCancel")->click(); });
    // Two dialogs are shown and each is answered with ButtonCancel; the main window and both tools
    // stay open.
    EXPECT_EQ(captions.size(), 2u);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(toolOf(0) && toolOf(1));

    // With ButtonNo each tool closes uncommitted, in monitor order, and both monitors get their
    // starting ramps back.
    captions =
        answeringModalDialogs([this] { form->close(); },
                              [](QWidget* dialog) { dialog->findChild<QPushButton*>("ButtonNo")->click(); });
    EXPECT_EQ(captions, (std::vector<std::string>{"Закрытие инструмента монитора 1",
                                                  "Закрытие инструмента монитора 2"}));
    EXPECT_EQ(toolOf(0), nullptr);
    EXPECT_EQ(toolOf(1), nullptr);
    EXPECT_EQ(displays.ramp("one"), sampleRamp(1));
    EXPECT_EQ(displays.ramp("two"), sampleRamp(2));
}

TEST_F(CorrectionWindowTest, KeyRepeatShowsEachStepOnTheDisplayBeforeTheNextKey)
{
    CorrectionWindow* tool = openTool(0);
    ASSERT_TRUE(tool);
    const int start = at(sampleRamp(1), Channel::Blue, 128);
    auto* target = tool->findChild<QSpinBox*>("EditPoint");
    // Forty presses; every press after the first carries the auto-repeat flag, as a held key's
    // events do.
    for (int step = 1; step <= 40; ++step) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::ControlModifier, QString(), step > 1);
        QApplication::sendEvent(target, &press);
        // Each press must reach the display before the next is sent: after step n, blue is start +
        // n with no event processing in between.
        ASSERT_EQ(at(displays.ramp("one"), Channel::Blue, 128), start + step) << "step " << step;
    }
    // The value field may lag during the repeat. Once the queued events run, it shows the model's
    // value.
    QApplication::processEvents();
    EXPECT_EQ(tool->findChild<QSpinBox*>("EditValue")->value(), tool->model().value());
}

TEST_F(CorrectionWindowTest, MainWindowShowsTheRestorePointWhileTheToolIsOpen)
{
    CorrectionWindow* tool = openTool(0);
    ASSERT_TRUE(tool);
    key(tool, Qt::Key_Up, Qt::ShiftModifier);
    // Switching the tab away and back makes the main window fill its table for monitor 0 again.
    form->findChild<QTabBar*>("MonitorTabs")->setCurrentIndex(1);
    form->findChild<QTabBar*>("MonitorTabs")->setCurrentIndex(0);
    // While the tool is open, the table shows the ramp the tool started from, not the uncommitted
    // preview.
    EXPECT_EQ(tableValue(128, Channel::Red), at(sampleRamp(1), Channel::Red, 128));
    EXPECT_TRUE(correctionButton()->isChecked());
}

TEST_F(CorrectionWindowTest, ARefusedPreviewIsSaidInTheWindowAndTheCurvesKeepTheEdit)
{
    // The main window is destroyed before the layout is replaced, then reopened on the new layout.
    form.reset();
    // Two adapters with one monitor each. The test's expectations rest on the extra "write" field
    // on monitor two's line making that monitor refuse ramp writes.
    displays.setLayout("adapter\t\\\\.\\DISPLAY1\t0x5\tCard One\nmonitor\tone\t0x3\tMonitor One\n"
                       "adapter\t\\\\.\\DISPLAY2\t0x1\tCard Two\nmonitor\ttwo\t0x3\tMonitor Two\twrite\n");
    openMainWindow();
    CorrectionWindow* tool = openTool(1);
    ASSERT_TRUE(tool);
    const int32_t before = tool->model().value();
    key(tool, Qt::Key_Up, Qt::ShiftModifier);
    // Two Shift+Up steps raise the model's value by 64, 32 per step, even though the display
    // refuses each one.
    key(tool, Qt::Key_Up, Qt::ShiftModifier);
    QWidget* failure = tool->findChild<QWidget*>("PreviewFailure");
    ASSERT_TRUE(failure);
    // isVisibleTo(tool) asks whether the widget would show inside the tool, whether or not the
    // tool itself is on screen.
    EXPECT_TRUE(failure->isVisibleTo(tool)) << "said in the window, without a message box per key";
    EXPECT_EQ(tool->model().value(), before + 64) << "the curves keep the edit";
    // The refused writes leave monitor two's ramp as it started.
    EXPECT_EQ(displays.ramp("two"), sampleRamp(2));
}

TEST_F(CorrectionWindowTest, OverseerWarningShowsWhileRampwardenWatches)
{
    CorrectionWindow* tool = openTool(0);
    ASSERT_TRUE(tool);
    QWidget* warning = tool->findChild<QWidget*>("OverseerWarning");
    ASSERT_TRUE(warning);
    EXPECT_FALSE(warning->isVisibleTo(tool)) << "nothing is known to watch before an answer";
    // OverseerState(0, 0) shows the warning, and OverseerState(0, 1) below hides it again.
    form->OverseerState(0, 0);
    EXPECT_TRUE(warning->isVisibleTo(tool));
    // Hiding the warning leaves a button in its place that brings it back.
    tool->findChild<QToolButton*>("ButtonHideOverseerWarning")->click();
    EXPECT_FALSE(warning->isVisibleTo(tool));
    EXPECT_TRUE(tool->findChild<QToolButton*>("ButtonShowOverseerWarning")->isVisibleTo(tool));
    form->OverseerState(0, 1);
    EXPECT_FALSE(warning->isVisibleTo(tool)) << "paused: no warning";
}

struct FailingPartRow
{
    const char* name;
    // A pointer to a std::function member of CorrectionWindow; the test replaces that hook with
    // one that throws.
    std::function<void()> CorrectionWindow::*hook;
    // The expected message-box text; the exception's text follows it. logged is the same for the
    // error log's line.
    const char* shown;
    const char* logged;
};

class CorrectionWindowPartFailure : public CorrectionWindowTest,
                                    public testing::WithParamInterface<FailingPartRow>
{
};

TEST_P(CorrectionWindowPartFailure, IsShownAndLoggedWithItsPartAndThePointStillMoves)
{
    // The log folder must exist before the tool opens, or the failure leaves no log line.
    createErrorLogFolder();
    CorrectionWindow* tool = openTool(0);
    ASSERT_TRUE(tool);
    // The row's hook is replaced through the member pointer; the next point move calls it.
    tool->*GetParam().hook = [] { throw std::runtime_error("no tables"); };
    // One point move shows one message box, the row's prefix with the failing part's number
    // followed by the exception's text.
    EXPECT_EQ(messagesOf([tool] { key(tool, Qt::Key_Period); }),
              std::vector<std::string>{std::string(GetParam().shown) + "no tables"});
    EXPECT_EQ(errorLogEntries(), std::vector<std::string>{std::string(GetParam().logged) + "no tables"});
    // The point still moved from 128 to 129 despite the failure.
    EXPECT_EQ(tool->model().currentPoint(), 129);
    // The value field shows point 129's value from the model's series.
    EXPECT_EQ(tool->findChild<QSpinBox*>("EditValue")->value(), tool->model().Series().X[129])
        << "the parts before the failed one did their work";
}

// A failing FillScale is reported as part 5, a failing ShowTestImagePanel as part 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, CorrectionWindowPartFailure,
    testing::Values(FailingPartRow{"test_tables", &CorrectionWindow::FillScale,
                                   "Ошибка в 5 части функции SelectPoint2(): ",
                                   "В 5 части функции \"SelectPoint2()\" произошло исключение: "},
                    FailingPartRow{"test_image_panel", &CorrectionWindow::ShowTestImagePanel,
                                   "Ошибка в 6 части функции SelectPoint2(): ",
                                   "В 6 части функции \"SelectPoint2()\" произошло исключение: "}),
    test::RowName());

TEST_F(CorrectionWindowTest, AnOpeningAbandonedByBadSettingsLeavesTheLutAndTheSettingsAlone)
{
    createErrorLogFolder();
    TVisCalVal& settings = form->MyMonitors()[0].VisCalVal;
    // A GammaRange of 7 lies outside 0..1, so the opening stops at that check.
    settings.GammaRange = 7; // a settings file may hold anything
    // A point other than 128, so the test can show later that closing wrote nothing back.
    settings.CurPoint = 77;
    form->findChild<QTabBar*>("MonitorTabs")->setCurrentIndex(0);
    // The shown text has a space after the colon; the logged text below has none.
    EXPECT_EQ(messagesOf([this] { correctionButton()->click(); }),
              std::vector<std::string>{"Ошибка при отображении формы 1: GammaRange = 7 is out of 0..1"});
    EXPECT_EQ(errorLogEntries(),
              std::vector<std::string>{"Ошибка при отображении формы 1:GammaRange = 7 is out of 0..1"});
    CorrectionWindow* tool = toolOf(0);
    ASSERT_TRUE(tool) << "the window stays open";
    // 300 ms is well past the 100 ms after showing, when the brightness channel would have been
    // selected.
    QTest::qWait(300); // when the brightness channel would have been selected
    EXPECT_FALSE(tool->model().CurSeries().has_value()) << "the rest of the opening was abandoned";
    key(tool, Qt::Key_Up, Qt::ShiftModifier);
    // With no channel selected, neither an edit key nor the red channel key does anything.
    key(tool, Qt::Key_Exclam, Qt::ShiftModifier); // Shift+1, red
    EXPECT_FALSE(tool->model().CurSeries().has_value());
    EXPECT_EQ(displays.ramp("one"), sampleRamp(1));

    // Nothing was edited, so closing asks nothing.
    EXPECT_TRUE(closeTool(tool, "ButtonYes").empty()) << "nothing to ask about";
    EXPECT_EQ(toolOf(0), nullptr);
    EXPECT_EQ(displays.ramp("one"), sampleRamp(1)) << "no restore point was read, none is written";
    EXPECT_EQ(settings.CurPoint, 77) << "an empty window writes no settings back";
    EXPECT_FALSE(form->MyMonitors()[0].ButtonDown);
}

TEST_F(CorrectionWindowTest, GammaDropDownSliderBendsFromTheKeyboardAndFollowsItsSettings)
{
    // Set before opening, so the slider takes its drop-down width of 250 from the settings.
    form->MyMonitors()[0].VisCalVal.GammaWidth = 250;
    CorrectionWindow* tool = openTool(0);
    ASSERT_TRUE(tool);
    auto* gamma = tool->findChild<DropDownSlider*>("GammaSlider");
    ASSERT_TRUE(gamma);
    EXPECT_EQ(gamma->accessibleName(), "Гамма:");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(gamma);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::ComboBox);
    EXPECT_EQ(gamma->dropDownWidth(), 250);
    // The slider counts gamma in ten-thousandths around the neutral 10000; with the default range,
    // 9000..11000 is 0.9..1.1.
    EXPECT_EQ(gamma->minimum(), 9000);
    EXPECT_EQ(gamma->maximum(), 11000);

    // Shift+G opens the extra panel and moves the focus into the gamma field.
    key(tool, Qt::Key_G, Qt::ShiftModifier); // opens the extra tools panel and enters the field
    ASSERT_EQ(QApplication::focusWidget(), gamma);
    EXPECT_EQ(gamma->value(), 10000);
    const std::string neutral = gamma->text().toStdString();
    // A period typed into the field does not move the point.
    QTest::keyClick(gamma, Qt::Key_Period);
    EXPECT_EQ(tool->model().currentPoint(), 128) << "the point keys rest while the field has the focus";

    // Brightness is selected: the bend goes to all three channels at once.
    QTest::keyClick(gamma, Qt::Key_Up);
    // One Up step adds 10 with the default range.
    EXPECT_EQ(gamma->value(), 10010);
    EXPECT_NE(gamma->text().toStdString(), neutral) << "the text shows the bent gamma";
    EXPECT_EQ(accessible->text(QAccessible::Value), gamma->text());
    const tramparray bent = displays.ramp("one");
    EXPECT_NE(at(bent, Channel::Red, 100), at(sampleRamp(1), Channel::Red, 100));
    // Point 100 is bent while point 0 keeps its value.
    EXPECT_EQ(at(bent, Channel::Red, 0), at(sampleRamp(1), Channel::Red, 0)) << "the ends stay";

    // The panel: its slider takes the keys, Escape closes it and the bend becomes the new base.
    QTest::keyClick(gamma, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(gamma->isPanelOpen());
    EXPECT_EQ(gamma->slider()->window()->width(), 250);
    // Opening the panel takes the current bend as a new base, so the value returns to the neutral
    // 10000.
    EXPECT_EQ(gamma->value(), 10000) << "opening starts a new bend";
    QTest::keyClick(gamma->slider(), Qt::Key_Right);
    const tramparray twice = displays.ramp("one");
    EXPECT_NE(twice, bent) << "bent again, on top of the first bend";
    // Escape closes the panel, keeps the bend and returns the value to neutral.
    QTest::keyClick(gamma->slider(), Qt::Key_Escape);
    EXPECT_FALSE(gamma->isPanelOpen());
    EXPECT_EQ(gamma->value(), 10000);
    EXPECT_EQ(displays.ramp("one"), twice) << "closing keeps the bend";
    EXPECT_TRUE(tool->hasUncommittedChanges());
    ASSERT_EQ(QApplication::focusWidget(), gamma) << "the field has the focus back";
    QTest::keyClick(gamma, Qt::Key_Up);
    // The next bend starts from the ramp the closed panel left.
    EXPECT_NE(displays.ramp("one"), twice) << "the next bend starts from the closed panel's";

    // The expert settings change the slider at once.
    tool->setGammaSliderRange(0.5);
    tool->setGammaSliderWidth(400);
    EXPECT_EQ(gamma->maximum(), 15000);
    EXPECT_EQ(gamma->singleStep(), 50);
    EXPECT_EQ(gamma->dropDownWidth(), 400);
}

struct WholeCurveToolRow
{
    const char* name;
    const char* edit;
    int atPoint128; // the change of point 128 for the increment 510
};

class CorrectionWindowWholeCurveTool : public CorrectionWindowTest,
                                       public testing::WithParamInterface<WholeCurveToolRow>
{
};

TEST_P(CorrectionWindowWholeCurveTool, BendsFromTheEditBaseAndIsNeutralAgainWhenLeft)
{
    CorrectionWindow* tool = openTool(0);
    ASSERT_TRUE(tool);
    // The whole-curve fields sit in the extra panel, which must be open for them to take the
    // focus.
    tool->setExtraPanelOpen(true);
    auto* edit = tool->findChild<QSpinBox*>(GetParam().edit);
    ASSERT_TRUE(edit);
    // The field takes its base when it gets the focus, and its later values are measured from that
    // base.
    edit->setFocus();
    edit->setValue(255);
    edit->setValue(510); // from the base, not on top of the first change
    const int before = at(sampleRamp(1), Channel::Blue, 128);
    // At point 128, brightness adds 510, contrast 256 and black level 254 for the same increment.
    EXPECT_EQ(at(displays.ramp("one"), Channel::Blue, 128), before + GetParam().atPoint128);
    // Leaving the field resets it to 0 but keeps the changed ramp.
    tool->findChild<QSpinBox*>("EditPoint")->setFocus();
    EXPECT_EQ(edit->value(), 0) << "neutral once left";
    EXPECT_EQ(at(displays.ramp("one"), Channel::Blue, 128), before + GetParam().atPoint128);
    EXPECT_TRUE(tool->hasUncommittedChanges());
}

INSTANTIATE_TEST_SUITE_P(Cases, CorrectionWindowWholeCurveTool,
                         testing::Values(WholeCurveToolRow{"brightness", "EditBrightness", 510},
                                         WholeCurveToolRow{"contrast", "EditContrast", 256},
                                         WholeCurveToolRow{"black_level", "EditBlackLevel", 254}),
                         test::RowName());

// A tool works on the main window's monitor table: it must not outlive the main window.
TEST_F(CorrectionWindowTest, AMainWindowDestroyedWithoutClosingTakesItsToolsAlong)
{
    // A QPointer becomes null when its widget is deleted, so the checks below see whether the
    // tools went with the main window.
    const QPointer<CorrectionWindow> first = openTool(0);
    const QPointer<CorrectionWindow> second = openTool(1);
    ASSERT_TRUE(first && second);
    // The main window is destroyed without being closed, so no confirmation dialog runs.
    form.reset();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
}

TEST(MonitorWindowsRegistry, AWindowDeletedWithoutClearingItsSlotLeavesNoDanglingPointer)
{
    test::widgetApplication();
    // A registry on its own, with no main window.
    MonitorWindows windows;
    auto* tool = new QWidget;
    auto* table = new QWidget;
    windows[1].Form = tool;
    windows[1].TestTables[3] = table;
    // The same table fills a test-table slot and a test-image slot.
    windows[1].TestImages[47] = table;
    EXPECT_EQ(windows.correctionWindow(1), tool);
    // Three slots are filled: the form, plus the table counted once for each slot that holds it.
    EXPECT_EQ(windows.openWindows(1).size(), 3u);
    // Deleting the table nulls both slots, because they hold guarded pointers.
    delete table;
    EXPECT_TRUE(windows[1].TestTables[3].isNull());
    EXPECT_TRUE(windows[1].TestImages[47].isNull());
    delete tool;
    EXPECT_EQ(windows.correctionWindow(1), nullptr);
    EXPECT_TRUE(windows.openWindows(1).empty());
    // A monitor with no entry gives nullptr, not a failure.
    EXPECT_EQ(windows.correctionWindow(7), nullptr);
}

struct KeyRow
{
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    // nullopt means the key is left to the focused control.
    std::optional<CorrectionCommand> command;
};

class CorrectionKeyMap : public testing::TestWithParam<KeyRow>
{
};

TEST_P(CorrectionKeyMap, KeyPositionsGiveTheirCommands)
{
    // correctionCommand maps a key code and its modifiers to a command without any window.
    EXPECT_EQ(correctionCommand(GetParam().key, GetParam().modifiers), GetParam().command);
}

using C = CorrectionCommand;
// Shifted digits appear as the symbol codes the keyboard sends, for example Shift+1 as Key_Exclam,
// and some key codes are given as plain numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, CorrectionKeyMap,
    testing::Values(
        KeyRow{"comma_point_down", Qt::Key_Comma, Qt::NoModifier, C::PointDown},
        KeyRow{"russian_yu_point_up", 0x42E, Qt::NoModifier, C::PointUp},
        KeyRow{"ctrl_period_last_point", Qt::Key_Period, Qt::ControlModifier, C::LastPoint},
        KeyRow{"shift_comma_is_less_and_focuses_left", Qt::Key_Less, Qt::ShiftModifier, C::FocusLeftShoulder},
        KeyRow{"ctrl_up_plus_1", Qt::Key_Up, Qt::ControlModifier, C::ValueUp1},
        KeyRow{"ctrl_shift_down_minus_26", Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier,
               C::ValueDown26},
        KeyRow{"shift_up_step", Qt::Key_Up, Qt::ShiftModifier, C::ValueUpStep},
        KeyRow{"plain_up_is_the_controls", Qt::Key_Up, Qt::NoModifier, std::nullopt},
        KeyRow{"shift_1_as_exclam", Qt::Key_Exclam, Qt::ShiftModifier, C::SelectRed},
        KeyRow{"shift_2_russian_quote", Qt::Key_QuoteDbl, Qt::ShiftModifier, C::SelectGreen},
        KeyRow{"shift_alt_3_fixed_blue", Qt::Key_NumberSign, Qt::ShiftModifier | Qt::AltModifier,
               C::SelectBlueFixed},
        KeyRow{"shift_tilde_brightness", Qt::Key_AsciiTilde, Qt::ShiftModifier, C::SelectBrightness},
        KeyRow{"shift_russian_yo_brightness", 0x401, Qt::ShiftModifier, C::SelectBrightness},
        KeyRow{"ctrl_shift_space_reverse", Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier,
               C::ToggleReverse},
        KeyRow{"ctrl_space_link", Qt::Key_Space, Qt::ControlModifier, C::ToggleLink},
        KeyRow{"shift_0_narrow_shoulders", Qt::Key_ParenRight, Qt::ShiftModifier, C::NarrowShoulders},
        KeyRow{"shift_5_grey_point", Qt::Key_Percent, Qt::ShiftModifier, C::GrayPoint},
        KeyRow{"shift_b_black_point", Qt::Key_B, Qt::ShiftModifier, C::BlackPoint},
        KeyRow{"shift_russian_tse_white_point", 0x426, Qt::ShiftModifier, C::WhitePoint},
        KeyRow{"shift_6_next_64", Qt::Key_AsciiCircum, Qt::ShiftModifier, C::NextStep64},
        KeyRow{"alt_9_prev_8", Qt::Key_9, Qt::AltModifier, C::PrevStep8},
        KeyRow{"shift_g_gamma", Qt::Key_G, Qt::ShiftModifier, C::FocusGamma},
        KeyRow{"ctrl_g_grid", Qt::Key_G, Qt::ControlModifier, C::ToggleGrid},
        KeyRow{"ctrl_shift_s_commit", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, C::Commit},
        KeyRow{"ctrl_shift_b_bend_shadows", Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier,
               C::BendShadows},
        KeyRow{"ctrl_shift_russian_tse_bend_lights", 0x426, Qt::ControlModifier | Qt::ShiftModifier,
               C::BendLights},
        KeyRow{"ctrl_shift_5_as_percent_resets_bend", Qt::Key_Percent,
               Qt::ControlModifier | Qt::ShiftModifier, C::ResetBend},
        KeyRow{"ctrl_shift_period_is_greater_next_autopoint", Qt::Key_Greater,
               Qt::ControlModifier | Qt::ShiftModifier, C::NextAutopoint},
        KeyRow{"ctrl_shift_comma_previous_autopoint", Qt::Key_Comma, Qt::ControlModifier | Qt::ShiftModifier,
               C::PrevAutopoint},
        KeyRow{"ctrl_shift_russian_be_previous_autopoint", 0x411, Qt::ControlModifier | Qt::ShiftModifier,
               C::PrevAutopoint},
        KeyRow{"plain_letter_is_typing", Qt::Key_B, Qt::NoModifier, std::nullopt}),
    test::RowName());

} // namespace
} // namespace rampello
