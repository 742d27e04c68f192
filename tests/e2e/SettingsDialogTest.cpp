// The settings dialog with the real programs: the start-up entry it writes passes
// desktop-file-validate whatever the paths hold and, run as the session runs it, loads the
// files; its overseer button starts and stops a real Rampwarden on a private X server and
// session bus, and Rampwarden's notices press and release it.

#include "SettingsDialog.h"
#include "AccessibleAction.h"
#include "AutoloadList.h"
#include "BusNames.h"
#include "MainWindow.h"
#include "ProgramRun.h"
#include "RampelloService.h"
#include "RowName.h"
#include "RunningProgram.h"
#include "SimulatedDisplays.h"
#include "TextFile.h"
#include "WidgetTestApplication.h"
#include "XvfbServer.h"

#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace rampello {
namespace {

using namespace std::chrono_literals;
using test::sampleRamp;

// Handles the widget application's events until `done` holds or `timeout` has passed.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 20s)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeout.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QTest::qSleep(20);
    }
    return done();
}

using test::PrintTo;

struct HostileRow
{
    const char* name;
    const char* folder; // a folder name inside the test's folder, for the program and the curves
};

class HostilePaths : public testing::TestWithParam<HostileRow>
{
};

// The entry for two monitors whose files (and the program) lie in a folder with hostile
// characters passes desktop-file-validate, reads back as written, and, run as the session runs
// it, loads both files.
TEST_P(HostilePaths, EntryIsAValidDesktopEntryAndItsExecLineLoadsBothMonitors)
{
    test::TemporaryFolder home;
    const std::string folder = home.file(GetParam().folder);
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string left = folder + "/left.crv3";
    const std::string right = folder + "/right %f.crv3";
    writeFileAtomically(left, test::crv3Text(sampleRamp(3)));
    writeFileAtomically(right, test::crv3Text(sampleRamp(4)));
    const std::string program = folder + "/Rampello";
    ASSERT_EQ(::symlink(test::programPath("Rampello").c_str(), program.c_str()), 0);

    const AutostartEntry entry(home.file("config/autostart/Rampello.desktop")); // folder missing
    AutoloadList list;
    list.lines() = {{left, true}, {right, true}};
    ASSERT_EQ(list.registerEntry(entry, program), AutoloadList::Registration::Written);

    const test::ProgramResult validation = test::runProgram("/usr/bin/desktop-file-validate", {entry.path()});
    EXPECT_EQ(validation.exitCode, 0) << validation.out << validation.err << readFileBytes(entry.path());
    EXPECT_EQ(validation.out.find("error"), std::string::npos) << validation.out;

    const std::optional<std::string> value = entry.read();
    ASSERT_TRUE(value);
    EXPECT_EQ(autoloadProgramPath(*value), program);
    EXPECT_EQ(autoloadItems(*value), (std::vector<std::string>{left, right}));

    // Log-on: the session runs the Exec line (without the 10 s delay of a first log-on).
    test::SimulatedDisplays displays(test::SimulatedDisplays::kTwoMonitors);
    std::filesystem::create_directories(home.file("data/Vortanov/Rampello"));
    writeFileAtomically(home.file("data/Vortanov/Rampello/Rampello.ini"), "[LOADER]\nIsDelay=0\n");
    const test::ProgramResult logOn = test::runProgram(autoloadProgramPath(*value), autoloadItems(*value),
                                                       {{"RAMPELLO_DISPLAYS", displays.folder()},
                                                        {"XDG_DATA_HOME", home.file("data")},
                                                        {"XDG_CONFIG_HOME", home.file("config")}});
    EXPECT_EQ(logOn.exitCode, 0) << logOn.err;
    EXPECT_EQ(displays.ramp("one"), sampleRamp(3));
    EXPECT_EQ(displays.ramp("two"), sampleRamp(4));
}

INSTANTIATE_TEST_SUITE_P(Cases, HostilePaths,
                         testing::Values(HostileRow{"spaces", "my curves"},
                                         HostileRow{"double_quotes", "a\"b\"c"},
                                         HostileRow{"single_quote", "ann's"}, HostileRow{"dollar", "$HOME x"},
                                         HostileRow{"backslashes", "back\\slash\\\\"},
                                         HostileRow{"percent", "100% %u %%"}, HostileRow{"backtick", "a`b`"},
                                         HostileRow{"non_ascii", "Калибровка ü 色"}),
                         test::RowName());

// The main window and its settings dialog in this process (offscreen); Rampwarden, started
// by the dialog, on a private X server.
class OverseerButton : public testing::Test
{
protected:
    test::TemporaryFolder home;
    test::SimulatedDisplays displays{test::SimulatedDisplays::kTwoMonitors};
    std::unique_ptr<test::XvfbServer> server;
    std::unique_ptr<DisplayGamma> backend;
    std::unique_ptr<MainWindow> form;
    std::unique_ptr<SettingsDialog> dialog;
    std::unique_ptr<RampelloService> service;

    void SetUp() override
    {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        test::widgetApplication();
        // The programs the dialog starts run on the X server, as on a desktop.
        ::unsetenv("QT_QPA_PLATFORM");
        ::unsetenv("RAMPELLO_DISPLAYS");
        server = std::make_unique<test::XvfbServer>();
        ::setenv("DISPLAY", server->display().c_str(), 1);
        ::setenv("XDG_DATA_HOME", home.file("data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
        // The dialog in Russian, its design language, whatever the machine's locale.
        ::unsetenv("LC_ALL");
        ::setenv("LC_MESSAGES", "ru_RU.UTF-8", 1);

        backend = openSimulatedDisplayGamma(displays.folder());
        const std::string programs = test::programPath("Rampwarden");
        form = std::make_unique<MainWindow>(
            *backend, ProgramPaths{programs.substr(0, programs.rfind('/') + 1), "Rampello"});
        dialog = std::make_unique<SettingsDialog>(*form);
        service = std::make_unique<RampelloService>();
        QObject::connect(service.get(), &RampelloService::overseerState, form.get(),
                         &MainWindow::OverseerState);
        ASSERT_TRUE(service->registerOnSessionBus());
        form->FirstDisplay();
        form->findChild<QToolButton*>("ButtonSettings")->setChecked(true);
        ASSERT_TRUE(dialog->isVisible());
    }
    void TearDown() override
    {
        if (overseerPid() != 0)
            QDBusInterface(bus::kOverseerService, bus::kOverseerPath, bus::kOverseerInterface).call("Quit");
        waitUntil([] { return overseerPid() == 0; });
        dialog.reset();
        form.reset();
        service.reset();
    }

    static uint overseerPid()
    {
        const QDBusReply<uint> pid =
            QDBusConnection::sessionBus().interface()->servicePid(bus::kOverseerService);
        return pid.isValid() ? pid.value() : 0;
    }
    QPushButton* overseer() const { return dialog->findChild<QPushButton*>("ButtonOverseer"); }
    bool pressed() const { return overseer()->isChecked() && overseer()->text() == "Остановить"; }
    bool released() const { return !overseer()->isChecked() && overseer()->text() == "Запустить сейчас"; }
};

// A way a user presses a button: the mouse, the keyboard, or a screen reader's action.
struct ButtonWay
{
    const char* name;
    std::function<void(QAbstractButton*)> press;
};

class OverseerButtonWays : public OverseerButton, public testing::WithParamInterface<ButtonWay>
{
};

TEST_P(OverseerButtonWays, StartsRampwardenWithTheChosenOptionsAndStopsIt)
{
    const auto press = [this] { GetParam().press(overseer()); };
    ASSERT_TRUE(released());
    dialog->findChild<QSpinBox*>("SpinTimerLoad")->setValue(600);
    dialog->findChild<QCheckBox*>("CheckForceLoad")->setChecked(true);
    dialog->findChild<QCheckBox*>("CheckDifferences")->setChecked(true);
    press();
    EXPECT_TRUE(waitUntil([this] { return pressed(); }));
    ASSERT_TRUE(waitUntil([] { return overseerPid() != 0; })) << "Rampwarden did not take its name";

    std::string commandLine = readFileBytes("/proc/" + std::to_string(overseerPid()) + "/cmdline");
    std::replace(commandLine.begin(), commandLine.end(), '\0', ' ');
    EXPECT_NE(commandLine.find("Rampwarden /t600000 /f /d "), std::string::npos) << commandLine;
    // Its start notice keeps the button pressed.
    waitUntil([] { return false; }, 500ms);
    EXPECT_TRUE(pressed());

    press();
    EXPECT_TRUE(waitUntil([this] { return released(); }));
    EXPECT_EQ(overseerPid(), 0u) << "the release waits until Rampwarden has ended";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, OverseerButtonWays,
    testing::Values(ButtonWay{"mouse_click",
                              [](QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }},
                    ButtonWay{"space_key",
                              [](QAbstractButton* button) {
                                  button->setFocus();
                                  QTest::keyClick(button, Qt::Key_Space);
                              }},
                    ButtonWay{"accessibility_toggle_action",
                              [](QAbstractButton* button) {
                                  ASSERT_TRUE(test::doAccessibleAction(
                                      button, QAccessibleActionInterface::toggleAction()));
                              }}),
    test::RowName());

TEST_F(OverseerButton, RampwardenNoticesPressAndReleaseTheButton)
{
    ASSERT_TRUE(released());
    test::RunningProgram rampwarden(test::programPath("Rampwarden"), {"/t1000"});
    EXPECT_TRUE(waitUntil([this] { return pressed(); })) << rampwarden.err();
    QDBusInterface(bus::kOverseerService, bus::kOverseerPath, bus::kOverseerInterface).call("Quit");
    EXPECT_TRUE(waitUntil([this] { return released(); })) << rampwarden.err();
    EXPECT_TRUE(rampwarden.waitForExit(20s).has_value());
}

} // namespace
} // namespace rampello
