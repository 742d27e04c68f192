// The correction window's smoothing on simulated displays: the menu on the chart's right click,
// the fit window and its sliders, autopoint stepping, and what the autopoint files have to say.
// The simulated display's ramp shows what the monitor got.

#include "correction/CorrectionChartView.h"
#include "correction/CorrectionWindow.h"
#include "correction/Interpolation.h"
#include "correction/MonitorWindows.h"
#include "correction/SmoothingTools.h"
#include "correction/SplineFitWindow.h"

#include "CorrectionWindowFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace rampello {
namespace {

using test::answeringMessageBoxes;

// Drives a correction window the way a user would: right clicks on the chart's viewport, menu
// items chosen by their caption, the fit window's sliders, and the ramps the simulated displays
// received. openTool, program, form, settings, key and displays come from the base fixture, and
// each test opens its own tool.
class Smoothing : public test::CorrectionWindowFixture
{
protected:
    // Ends in a slash so that a bare file name can be appended, as writeAutopoints and the
    // not-found message check both do.
    std::string autopointsFolder() const { return program.path() + "/Autopoints/"; }
    void writeAutopoints(const std::string& name, const std::string& text) const
    {
        // Created first, because std::ofstream does not create folders and would fail to open in a
        // fresh program folder.
        std::filesystem::create_directories(autopointsFolder());
        // The stream is a temporary, so it is flushed and closed at the end of this statement, and
        // the file is complete before the tool reads it.
        std::ofstream(autopointsFolder() + name) << text;
    }

    // Raises point 128 by 104 with its shoulders: a kink for the smoothing to take out.
    static void kink(CorrectionWindow* tool)
    {
        // Each press goes to the tool with Ctrl and Shift held; the tests take their snapshot
        // after all four and expect smoothing to change it.
        for (int i = 0; i < 4; ++i)
            key(tool, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    }
    static QWidget* chartViewport(CorrectionWindow* tool)
    {
        // Mouse events go to the viewport rather than to the view, because in a scroll-area view
        // the viewport is the widget that receives them.
        return tool->findChild<CorrectionChartView*>("Chart")->viewport();
    }
    // A right click on the chart without moving: the menu it opened.
    static QMenu* rightClick(CorrectionWindow* tool)
    {
        QWidget* viewport = chartViewport(tool);
        // Press and release at one point, so the chart sees no movement and opens its menu instead
        // of panning.
        QTest::mouseClick(viewport, Qt::RightButton, {}, viewport->rect().center());
        // The menu is read as the active popup; qobject_cast gives null when nothing opened or the
        // popup is not a QMenu, and callers check for that.
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    static void choose(QMenu* menu, const QString& caption)
    {
        for (QAction* action : menu->actions())
            if (action->text() == caption) {
                // Closed before the action runs, as a real click would close it, so the action
                // does not start while the popup is still open.
                menu->close();
                action->trigger();
                return;
            }
        // Non-fatal: the test goes on, and its later checks show what the missing item left
        // undone.
        ADD_FAILURE() << "no menu item " << caption.toStdString();
    }
    SplineFitWindow* fitWindow() const
    {
        // The fit window lives in a slot of the first monitor window's TestTables; this gives null
        // when the slot is empty or holds another kind of window, which the OK test uses to see
        // the slot freed.
        return qobject_cast<SplineFitWindow*>(
            form->monitorWindows()[0].TestTables[SmoothingTools::kSmoothingWindowSlot].data());
    }
    // Opens the fit window with the chart menu's `item` and waits until it shows; null if it
    // did not.
    SplineFitWindow* openFitWindow(CorrectionWindow* tool, const char* item) const
    {
        QMenu* menu = rightClick(tool);
        // EXPECT rather than ASSERT, because gtest's fatal assertions compile only in functions
        // returning void; a failure is reported and null is returned instead.
        EXPECT_TRUE(menu) << "the chart's menu opens";
        if (!menu)
            return nullptr;
        choose(menu, item);
        SplineFitWindow* fit = fitWindow();
        // Short-circuits on a null window; otherwise it waits, with QTest's default timeout, until
        // the window is exposed.
        const bool shown = fit && QTest::qWaitForWindowExposed(fit);
        EXPECT_TRUE(shown) << "the fit window shows";
        return shown ? fit : nullptr;
    }
    // The working curves R, G, B as the display would get them.
    static tramparray rampOf(const Coordin& curves)
    {
        // Zero-initialised, so no entry is left undefined.
        tramparray ramp{};
        for (int i = 0; i < kRampPoints; ++i) {
            // Working curves are 32-bit and may run past the 16-bit range inside the tool, so each
            // value is clamped as a display ramp would hold it: -300 becomes 0 and 70000 becomes
            // 65535.
            rampValue(ramp, Channel::Red, i) = uint16_t(std::clamp(curves.R[size_t(i)], 0, 65535));
            rampValue(ramp, Channel::Green, i) = uint16_t(std::clamp(curves.G[size_t(i)], 0, 65535));
            rampValue(ramp, Channel::Blue, i) = uint16_t(std::clamp(curves.B[size_t(i)], 0, 65535));
        }
        return ramp;
    }
};

TEST_F(Smoothing, ARightClickWithoutPanningOpensTheMenuAndAkimaSmoothsTheMonitorsLut)
{
    CorrectionWindow* tool = openTool();
    ASSERT_TRUE(tool);
    EXPECT_TRUE(fileExists(autopointsFolder() + "Default.ap"))
        << "a fresh program folder gets the default list";
    kink(tool);
    // The full-width edit (the display shows it narrowed while the point is edited).
    const tramparray kinked = rampOf(tool->model().Series());

    // A right drag pans and opens nothing.
    QWidget* viewport = chartViewport(tool);
    const QPoint centre = viewport->rect().center();
    const AxisMinima before = tool->findChild<CorrectionChartView*>("Chart")->minima();
    // Press, move and release at a point 60 right of and 40 below the centre: a right drag, which
    // must pan the chart and open no menu.
    QTest::mousePress(viewport, Qt::RightButton, {}, centre);
    QTest::mouseMove(viewport, centre + QPoint(60, 40));
    QTest::mouseRelease(viewport, Qt::RightButton, {}, centre + QPoint(60, 40));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // The axis minima are compared before and after, so a drag that opened no menu but also did
    // not pan would still fail.
    EXPECT_NE(tool->findChild<CorrectionChartView*>("Chart")->minima(), before) << "the drag panned";

    QMenu* menu = rightClick(tool);
    ASSERT_TRUE(menu);
    // The first action is the header naming the channels; it is disabled so it cannot be chosen.
    EXPECT_EQ(menu->actions().front()->text(), "-Сглаживание канала Яркости-");
    EXPECT_FALSE(menu->actions().front()->isEnabled());

    // What the menu command must give: Akima through the autopoints of every colour channel.
    Coordin expected = tool->model().Series();
    // Each channel is both input and output, so the interpolation writes the expected curves into
    // expected in place.
    const SplineChannel channels[] = {
        {expected.R, expected.R}, {expected.G, expected.G}, {expected.B, expected.B}};
    ASSERT_TRUE(Interpolation(TypeSpline::Akima, 3, 100, builtInAutopoints(), channels).done());
    // Guards the checks below: were the smoothed curve equal to the kinked one, the display
    // comparison would pass without any smoothing.
    ASSERT_NE(rampOf(expected), kinked);

    choose(menu, "Интерполировать по автоточкам (сплайн Акимы)");
    // Only display one, the monitor the tool edits, gets the result; display two keeps its sample
    // ramp.
    EXPECT_EQ(displays.ramp("one"), rampOf(expected));
    EXPECT_EQ(displays.ramp("two"), test::sampleRamp(2));
    EXPECT_TRUE(tool->hasUncommittedChanges());

    // One undo step takes back the whole menu command.
    tool->findChild<QToolButton*>("ButtonUndo")->click();
    EXPECT_EQ(displays.ramp("one"), kinked) << "undo takes the smoothing back";
}

TEST_F(Smoothing, TheMenuHeaderNamesTheChannelsTheSmoothingChanges)
{
    CorrectionWindow* tool = openTool();
    ASSERT_TRUE(tool);
    struct Row
    {
        const char* button;
        bool reverse;
        const char* header;
    };
    // Each row gives the channel button to press, whether reverse is ticked, and the header the
    // menu must then show; the reversed rows name the two other channels.
    const Row rows[] = {{"ButtonRed", false, "-Сглаживание Красного канала-"},
                        {"ButtonGreen", false, "-Сглаживание Зелёного канала-"},
                        {"ButtonBlue", false, "-Сглаживание Синего канала-"},
                        {"ButtonRed", true, "-Сглаживание Зелёного и Синего каналов-"},
                        {"ButtonGreen", true, "-Сглаживание Красного и Синего каналов-"},
                        {"ButtonBlue", true, "-Сглаживание Красного и Зелёного каналов-"},
                        {"ButtonBrightness", false, "-Сглаживание канала Яркости-"}};
    // Rows run in order on one tool, so whatever a row leaves set carries into the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.header);
        tool->findChild<QToolButton*>(row.button)->click();
        // The reverse box is found by its caption and clicked only when it is enabled and its tick
        // differs from the row's; a disabled box keeps whatever tick it had.
        for (QCheckBox* box : tool->findChildren<QCheckBox*>())
            if (box->text() == "Цветовой реверс" && box->isEnabled() && box->isChecked() != row.reverse)
                box->click();
        QMenu* menu = rightClick(tool);
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->actions().front()->text(), row.header);
        // QIcon has no equality, so both icons are rendered to 14×14 images and compared pixel for
        // pixel.
        const QImage header = menu->actions().front()->icon().pixmap(14, 14).toImage();
        const QImage item = menu->actions().back()->icon().pixmap(14, 14).toImage();
        EXPECT_EQ(header, item) << "every item carries the selection's image";
        // Closed so that the next row's right click opens a fresh menu.
        menu->close();
    }
}

TEST_F(Smoothing, TheFitWindowRefitsFromOneBaseAndUndoAfterItGoesBackToBeforeTheMenu)
{
    // Set before openTool so the fit window starts from these slider positions, which are checked
    // just below.
    settings().SmoothingAllPoints = 30;
    settings().DegreeFreedomAllPoints = 256;
    CorrectionWindow* tool = openTool();
    ASSERT_TRUE(tool);
    kink(tool);
    // The full-width edit (the display shows it narrowed while the point is edited).
    const tramparray kinked = rampOf(tool->model().Series());

    SplineFitWindow* fit = openFitWindow(tool, "Аппроксимировать по всем точкам (штрафной сплайн)");
    ASSERT_TRUE(fit);
    // The fit window is modal, so the tool behind it takes no input while it is open.
    EXPECT_EQ(QApplication::activeModalWidget(), fit) << "the tool takes no input meanwhile";
    // The fit window is placed 10 pixels right of and 10 below the tool's frame.
    EXPECT_EQ(fit->frameGeometry().topLeft(), tool->frameGeometry().topLeft() + QPoint(10, 10));
    EXPECT_EQ(fit->findChild<QLabel*>("DegreeFreedomLimit")->text(), " (4...768):");
    auto* smoothing = fit->findChild<QSlider*>("SliderSmoothing");
    auto* degreeFreedom = fit->findChild<QSlider*>("SliderDegreeFreedom");
    EXPECT_EQ(smoothing->value(), 30);
    EXPECT_EQ(degreeFreedom->value(), 256);
    EXPECT_EQ(degreeFreedom->maximum(), 768);

    // The first fit runs once the window is up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rampOf(tool->model().Series()) != kinked; }, 5000));
    const tramparray first = displays.ramp("one");
    // After the fit, the display and the tool's working curves agree.
    EXPECT_EQ(first, rampOf(tool->model().Series()));
    EXPECT_EQ(fit->windowTitle(), "Аппроксимация выполнена");

    smoothing->setValue(0);
    degreeFreedom->setValue(40);
    // The title changes as soon as a slider moves, before the fit itself runs.
    EXPECT_EQ(fit->windowTitle(), "Ждите, идёт процесс аппроксимации...");
    // qWaitFor keeps processing events while it polls, for up to 5000 ms, so the queued fit gets
    // its turn.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fit->windowTitle() == "Аппроксимация выполнена"; }, 5000));
    EXPECT_NE(displays.ramp("one"), first);
    EXPECT_EQ(fit->findChild<QLabel*>("SmoothingValue")->text(), "0");

    // Back at 30 and 256 the ramp is exactly the first one: each fit starts from the curves as
    // they were before the window opened, not from the previous fit's result.
    smoothing->setValue(30);
    degreeFreedom->setValue(256);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fit->windowTitle() == "Аппроксимация выполнена"; }, 5000));
    EXPECT_EQ(displays.ramp("one"), first) << "back at the start: the first curve again";

    // Also when a tool of the window let its edit go meanwhile (its control lost the focus to the
    // fit window), the fit window keeps its own base.
    tool->edit([](CurveModel& model) { model.endRelativeEdit(); });
    degreeFreedom->setValue(40);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fit->windowTitle() == "Аппроксимация выполнена"; }, 5000));
    degreeFreedom->setValue(256);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fit->windowTitle() == "Аппроксимация выполнена"; }, 5000));
    EXPECT_EQ(displays.ramp("one"), first);

    // The minimum button puts the degrees of freedom at the lower limit the label shows, 4.
    fit->findChild<QToolButton*>("ButtonMinimumDegreeFreedom")->click();
    EXPECT_EQ(degreeFreedom->value(), 4);
    smoothing->setValue(45);
    degreeFreedom->setValue(100);
    fit->findChild<QPushButton*>("ButtonOK")->click();
    // Lets the window finish closing, so the slot check below sees it gone.
    QApplication::processEvents();
    EXPECT_EQ(fitWindow(), nullptr) << "the slot is free again";
    // OK stores the last positions of both sliders for the next opening.
    EXPECT_EQ(settings().SmoothingAllPoints, 45);
    EXPECT_EQ(settings().DegreeFreedomAllPoints, 100);
    EXPECT_EQ(settings().DegreeFreedom, 100) << "the autopoint fit's positions are its own";
    const tramparray kept = displays.ramp("one");
    // OK fits at the last positions, 45 and 100, which differ from those of the first fit.
    EXPECT_NE(kept, first) << "the close fits the last positions";
    EXPECT_NE(kept, kinked);

    tool->findChild<QToolButton*>("ButtonUndo")->click();
    EXPECT_EQ(displays.ramp("one"), kinked) << "undo returns to the state before the menu command";
}

TEST_F(Smoothing, SliderStepsFasterThanTheFitsCoalesceIntoOneFitOfTheLastPosition)
{
    CorrectionWindow* tool = openTool();
    ASSERT_TRUE(tool);
    kink(tool);
    SplineFitWindow* fit = openFitWindow(tool, "Аппроксимировать по автоточкам (штрафной сплайн)");
    ASSERT_TRUE(fit);
    // Over autopoints the degrees of freedom have a much smaller upper limit than over all points.
    EXPECT_EQ(fit->findChild<QLabel*>("DegreeFreedomLimit")->text(), " (4...99):");
    ASSERT_TRUE(QTest::qWaitFor([&] { return fit->windowTitle() == "Аппроксимация выполнена"; }, 5000));
    // The short wait lets any fitted signal of the first fit go out before the counter is
    // connected, so that fit is not counted.
    QTest::qWait(20); // the first fit has run

    int fits = 0;
    QObject::connect(fit, &SplineFitWindow::fitted, fit, [&fits] { ++fits; });
    auto* degreeFreedom = fit->findChild<QSlider*>("SliderDegreeFreedom");
    // 96 values are set without a return to the event loop, so no fit can run between them; only
    // the last position, 99, should be fitted.
    for (int M = 4; M <= 99; ++M) // a drag whose steps arrive before any fit could run
        degreeFreedom->setValue(M);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fits > 0; }, 5000));
    // A further wait gives a second fit, were one queued, the time to show up in the count.
    QTest::qWait(20);
    EXPECT_EQ(fits, 1);

    // The fit that ran is that of the last position.
    Coordin base = tool->model().SeriesGamma();
    const SplineChannel channels[] = {{base.R, base.R}, {base.G, base.G}, {base.B, base.B}};
    ASSERT_TRUE(Interpolation(TypeSpline::Approximation, 3, 99, builtInAutopoints(), channels).done());
    EXPECT_EQ(displays.ramp("one"), rampOf(base));
    fit->close();
}

TEST_F(Smoothing, ClosingTheToolDuringADragLeavesTheRestorePointOnTheMonitor)
{
    CorrectionWindow* tool = openTool();
    ASSERT_TRUE(tool);
    kink(tool);
    SplineFitWindow* fit = openFitWindow(tool, "Аппроксимировать по всем точкам (штрафной сплайн)");
    ASSERT_TRUE(fit);
    int fits = 0;
    // Connected before any step of this test's own, so a count above zero shows that a fit ran
    // after the connection.
    QObject::connect(fit, &SplineFitWindow::fitted, fit, [&fits] { ++fits; });
    // The first fit may have run while the window was being shown: a step of its own is awaited.
    auto* smoothing = fit->findChild<QSlider*>("SliderSmoothing");
    ASSERT_TRUE(smoothing);
    // Moves the slider to a value it does not hold, so a change is certain whatever the starting
    // position.
    smoothing->setValue(smoothing->value() == 6 ? 7 : 6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fits > 0; }, 5000));

    // 5 differs from both 6 and 7, so a fit is pending when the tool closes.
    smoothing->setValue(5); // its fit is still to come
    tool->closeWithoutAsking();
    QApplication::processEvents();
    // After the close, the monitor's correction window slot is empty.
    EXPECT_EQ(form->monitorWindows().correctionWindow(0), nullptr);
    // sampleRamp(1) is display one's ramp from before the tool opened, just as display two keeps
    // sampleRamp(2).
    EXPECT_EQ(displays.ramp("one"), test::sampleRamp(1)) << "no fit lands after the LUT was put back";
}

TEST_F(Smoothing, AutopointKeysAndButtonsStepThroughTheListWithTheirShoulders)
{
    // Three lines of point, left shoulder and right shoulder, not sorted, so stepping shows
    // whether it follows the file order or the point values.
    writeAutopoints("Mine.ap", "128 20 30\n64 5 6\n200 40 50\n");
    // Chosen before openTool, so the tool reads this list when it opens.
    settings().AutopointsFilename = "Mine.ap";
    CorrectionWindow* tool = openTool();
    ASSERT_TRUE(tool);
    auto* point = tool->findChild<QSpinBox*>("EditPoint");
    auto* left = tool->findChild<QSpinBox*>("EditLeftShoulder");
    auto* right = tool->findChild<QSpinBox*>("EditRightShoulder");
    // Recorded to show further down that stepping leaves the link box as it was.
    const bool linked = tool->findChild<QCheckBox*>("CheckLink")->isChecked();
    ASSERT_EQ(point->value(), 128);

    // Ctrl+Shift+> steps forward in file order, from 128 on the first line to 64 on the second,
    // together with its shoulders 5 and 6.
    QTest::keyClick(point, Qt::Key_Greater, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(point->value(), 64);
    EXPECT_EQ(left->value(), 5);
    EXPECT_EQ(right->value(), 6);
    QTest::keyClick(point, Qt::Key_Less, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(point->value(), 128);
    EXPECT_EQ(left->value(), 20);
    EXPECT_EQ(right->value(), 30);
    // The buttons wrap around: back from the first entry gives the last, and forward from the last
    // gives the first.
    tool->findChild<QToolButton*>("ButtonPrevAutopoint")->click();
    EXPECT_EQ(point->value(), 200) << "before the first: the last";
    tool->findChild<QToolButton*>("ButtonNextAutopoint")->click();
    EXPECT_EQ(point->value(), 128) << "after the last: the first";
    EXPECT_EQ(tool->findChild<QCheckBox*>("CheckLink")->isChecked(), linked);
    EXPECT_EQ(settings().AutopointsFilename, "Mine.ap");
}

TEST_F(Smoothing, AutopointFilesSayWhatIsWrongWithThem)
{
    writeAutopoints("Bad.ap", "-5 1 1\n100 8 8\n// comment\n5000 2 2\n");
    settings().AutopointsFilename = "Bad.ap";
    CorrectionWindow* tool = nullptr;
    // Message boxes raised inside the lambda are answered and their texts returned, so the load's
    // report does not block the test.
    std::vector<std::string> messages = answeringMessageBoxes([&] {
        tool = openTool();
        // The short wait lets a message shown after the tool opened still fall inside the lambda.
        QTest::qWait(50);
    });
    ASSERT_TRUE(tool);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Точка -5 в строке 1 файла автоточек вне кривой (0..255); строка пропущена"),
              std::string::npos)
        << messages[0];
    EXPECT_NE(messages[0].find("Точка 5000 в строке 4 файла автоточек вне кривой (0..255); строка пропущена"),
              std::string::npos)
        << messages[0];
    // With one good line the list has one entry, so stepping forward lands on 100.
    tool->findChild<QToolButton*>("ButtonNextAutopoint")->click();
    EXPECT_EQ(tool->findChild<QSpinBox*>("EditPoint")->value(), 100) << "the good line is the list";

    // Only files of the autopoint folder are used: one of the same name elsewhere is not found.
    writeAutopoints("Same.ap", "10 1 1\n20 1 1\n");
    // A file with the same name in the program folder, outside the Autopoints folder.
    std::ofstream(program.file("Same.ap")) << "30 1 1\n";
    auto* tools = tool->findChild<SmoothingTools*>();
    ASSERT_TRUE(tools);
    // Picking the outside file is refused with a single not-found message and the setting stays
    // Bad.ap; the same name inside the folder is then taken without any message.
    messages = answeringMessageBoxes(
        [&] { tools->autopointsFilePicked(QString::fromStdString(program.file("Same.ap"))); });
    std::string notFound = "Файл автоточек не найден: ";
    notFound += autopointsFolder() + "Same.ap";
    EXPECT_EQ(messages, std::vector<std::string>{notFound});
    EXPECT_EQ(settings().AutopointsFilename, "Bad.ap");
    messages = answeringMessageBoxes(
        [&] { tools->autopointsFilePicked(QString::fromStdString(autopointsFolder() + "Same.ap")); });
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(settings().AutopointsFilename, "Same.ap");

    // Two nodes at one x: the spline library's error is shown and the LUT stays.
    writeAutopoints("Twice.ap", "64 8 8\n128 8 8\n64 4 4\n192 8 8\n");
    // Point 64 is listed twice, which gives the spline two nodes at one x; the file is picked
    // directly, as a file picker would pick it.
    tools->autopointsFilePicked(QString::fromStdString(autopointsFolder() + "Twice.ap"));
    kink(tool);
    // The full-width edit (the display shows it narrowed while the point is edited).
    const tramparray kinked = rampOf(tool->model().Series());
    QMenu* menu = rightClick(tool);
    ASSERT_TRUE(menu);
    messages =
        answeringMessageBoxes([&] { choose(menu, "Интерполировать по автоточкам (кубический сплайн)"); });
    ASSERT_EQ(messages.size(), 1u);
    // rfind from position 0 can match only at the start, so this checks that the message begins
    // with the prefix.
    EXPECT_EQ(messages[0].rfind("Сплайн не построен, кривые не изменены: ", 0), 0u) << messages[0];
    // The failed spline leaves the display at the kinked curve.
    EXPECT_EQ(displays.ramp("one"), kinked);
}

} // namespace
} // namespace rampello
