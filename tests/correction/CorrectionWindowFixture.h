#pragma once
// The main window on two simulated monitors with a settings home of its own, from which the
// correction window's widget tests open the tool as a user does: with the main window's button.

#include "correction/CorrectionWindow.h"
#include "correction/CorrectionWindowTool.h"
#include "correction/MonitorWindows.h"

#include "MainWindow.h"
#include "SimulatedDisplays.h"
#include "WidgetTestApplication.h"

#include <QApplication>
#include <QChartView>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace rampello::test {

class CorrectionWindowFixture : public testing::Test
{
protected:
    TemporaryFolder home;
    TemporaryFolder program;
    SimulatedDisplays displays{SimulatedDisplays::kTwoMonitors};
    std::unique_ptr<DisplayGamma> backend;
    std::unique_ptr<MainWindow> form;

    // Monitor "one" holds sampleRamp(1) and "two" sampleRamp(2) when the main window opens.
    void SetUp() override
    {
        widgetApplication();
        ::setenv("XDG_DATA_HOME", home.file("data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
        displays.setRamp("one", sampleRamp(1));
        displays.setRamp("two", sampleRamp(2));
        openMainWindow();
    }
    // Whatever a test left open closes without asking.
    void TearDown() override
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        for (int monitor = 0; form && monitor < 2; ++monitor)
            if (CorrectionWindow* tool = toolOf(monitor))
                tool->closeWithoutAsking();
        form.reset();
    }

    // What a fixture sets in the monitors' records once they are read, before the main window shows.
    virtual void beforeShow() {}

    // (Re)opens the main window on the displays as they are now.
    void openMainWindow()
    {
        form.reset();
        backend = openSimulatedDisplayGamma(displays.folder());
        form = std::make_unique<MainWindow>(*backend, ProgramPaths{program.path() + "/", "Rampello"});
        form->setCorrectionTools(CorrectionWindowTool::open); // the tool linked in, not the program's part
        form->FirstDisplay();
        beforeShow();
        form->show();
    }

    CorrectionWindow* toolOf(int monitor) const
    {
        return qobject_cast<CorrectionWindow*>(form->monitorWindows().correctionWindow(monitor));
    }
    QPushButton* correctionButton() const { return form->findChild<QPushButton*>("ButtonCorrection"); }
    TVisCalVal& settings(int monitor = 0) const { return form->MyMonitors()[monitor].VisCalVal; }

    // Opens the tool of `monitor` with the main window's button and waits until it has selected
    // the brightness channel, as it does 100 ms after showing. With `messages`, the message boxes
    // the button shows are closed and their texts kept there.
    CorrectionWindow* openTool(int monitor = 0, std::vector<std::string>* messages = nullptr)
    {
        form->findChild<QTabBar*>("MonitorTabs")->setCurrentIndex(monitor);
        if (messages)
            *messages = answeringMessageBoxes([this] { correctionButton()->click(); });
        else
            correctionButton()->click();
        CorrectionWindow* tool = toolOf(monitor);
        EXPECT_NE(tool, nullptr);
        if (!tool)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tool));
        EXPECT_TRUE(QTest::qWaitFor([tool] { return tool->model().CurSeries().has_value(); }, 5000));
        QApplication::setActiveWindow(tool);
        return tool;
    }
    // The x of the chart's marker line `title`; -1 when it has no points, -2 when there is none.
    static double mark(CorrectionWindow* tool, const char* title)
    {
        for (QAbstractSeries* series : tool->findChild<QChartView*>("Chart")->chart()->series())
            if (series->name() == title) {
                auto* line = static_cast<QLineSeries*>(series);
                return line->count() ? line->at(0).x() : -1;
            }
        return -2;
    }
    // A key on the tool's point field, where the tool's own keys are typed.
    static void key(CorrectionWindow* tool, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(tool->findChild<QSpinBox*>("EditPoint"), key, modifiers);
    }
};

} // namespace rampello::test
