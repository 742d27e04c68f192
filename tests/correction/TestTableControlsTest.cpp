// The correction window's test tables, driven from the window as a user drives them: the buttons
// "1".."9", the tables' menu, the chart's stripe marks, the ΔY edit, the tables remembered between
// two openings of the tool, and the pipette's start of Pixlupe. Offscreen, on simulated displays.

#include "correction/TestTableControls.h"
#include "cms/TTestImagePanel.h"
#include "cms/TestTablePlacement.h"
#include "cms/TestTableWindow.h"
#include "correction/CorrectionWindow.h"
#include "correction/TestTableTool.h"

#include "CorrectionWindowFixture.h"
#include "RowName.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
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

using test::PrintTo;

class CorrectionTestTables : public test::CorrectionWindowFixture
{
protected:
    // A known target gamma at every point: the user's own, typed as free text.
    void beforeShow() override
    {
        for (int Mon = 0; Mon < 2; ++Mon) {
            settings(Mon).ColorSpaceName = "Пользовательское";
            settings(Mon).CustomGamma = 2.2;
        }
    }

    CorrectionWindow* tool() const { return toolOf(0); }
    void closeTool()
    {
        tool()->closeWithoutAsking();
        QApplication::processEvents();
    }
    // Buttons are found by object name, "ButtonTable" followed by the 1-based number, so button(5)
    // looks for "ButtonTable5"; a renamed button makes this return null.
    QToolButton* button(int number) const
    {
        return tool()->findChild<QToolButton*>(QString("ButtonTable%1").arg(number));
    }
    // Table numbers here are 1-based while the tool's list is 0-based, so table(1) reads index 0.
    // A closed table reads as null, which the tests use to check that a button closed its table.
    TestTableWindow* table(int number) const { return tool()->testTables().tables().table(number - 1); }
    // Bit n-1 stands for table n, so 0b10001 means tables 1 and 5 are open.
    uint16_t openTables() const { return tool()->testTables().tables().openTables(); }
    // Items are matched by their exact visible text. A missing item records a failure and returns
    // null.
    QAction* menuItem(const QString& text) const
    {
        for (QAction* action : tool()->testTables().menu()->actions())
            if (action->text() == text)
                return action;
        ADD_FAILURE() << "no menu item " << text.toStdString();
        return nullptr;
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        CorrectionWindowFixture::key(tool(), key, modifiers);
    }
    double mark(const char* title) const { return CorrectionWindowFixture::mark(tool(), title); }
    // The series is looked up by name in the chart named "Chart", and a name not found there
    // counts as hidden.
    bool markShown(const char* title) const
    {
        for (QAbstractSeries* series : tool()->findChild<QChartView*>("Chart")->chart()->series())
            if (series->name() == title)
                return series->isVisible();
        return false;
    }
    // The monitor's rectangle as the tables place themselves on it.
    ScreenRect monitor() const
    {
        // This is the screen's whole geometry, not its available area, so the expected grid places
        // below are measured from the monitor's true edges.
        const QRect area = tool()->screen()->geometry();
        return {area.x(), area.y(), area.width(), area.height()};
    }
};

TEST_F(CorrectionTestTables, TheToolOpensTableOneWhichFollowsThePointAndTheMarksShowItsStripes)
{
    // As first installed: table 1 remembered as open, open tables remembered.
    CorrectionWindow* opened = openTool();
    ASSERT_TRUE(opened);
    ASSERT_TRUE(table(1));
    EXPECT_TRUE(button(1)->isChecked());
    EXPECT_EQ(table(1)->windowTitle(), "Тестовая таблица 1");
    EXPECT_EQ(form->monitorWindows()[0].TestTables[0], table(1));
    EXPECT_TRUE(opened->findChild<QSpinBox*>("EditDeltaY")->isEnabled()) << "the first redraw enables ΔY";

    // "." puts the point at 129, so the table must draw grey 129 with the stripe pair computed for
    // 129 at gamma 2.2 and the default stripe parameters.
    key(Qt::Key_Period);
    const StripePair expected = computeStripePair(129, 2.2, StripeParameters{});
    const auto& drawn = table(1)->TestImagePanel()->drawnLevels();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->G, 129);
    EXPECT_EQ(drawn->pair.roundedX1, expected.roundedX1);
    EXPECT_EQ(drawn->pair.roundedX2, expected.roundedX2);
    // With no channel key pressed, the layout is stripes on brightness.
    EXPECT_EQ(drawn->layout, (TestLayout{TestLayoutKind::Stripes, TestChannel::Brightness}));
    EXPECT_EQ(mark("X1"), expected.roundedX1);
    EXPECT_EQ(mark("X2"), expected.roundedX2);
    EXPECT_EQ(mark("GrayCol"), 129);

    // "Табл." hides the stripe marks only, and is kept in the monitor's settings.
    auto* check = opened->findChild<QCheckBox*>("CheckTableMarks");
    // The box starts checked, so one click unchecks it and hides X1 and X2 while the grey column
    // mark stays.
    check->click();
    EXPECT_FALSE(markShown("X1"));
    EXPECT_FALSE(markShown("X2"));
    EXPECT_TRUE(markShown("GrayCol"));
    closeTool();
    // SeriesTest holds the box's state once the tool has closed, and the reopened tool reads it
    // back from there.
    EXPECT_FALSE(settings().SeriesTest);
    openTool();
    EXPECT_FALSE(tool()->findChild<QCheckBox*>("CheckTableMarks")->isChecked());
    EXPECT_FALSE(markShown("X1"));
}

struct LayoutRow
{
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Qt::Key pointKey; // Ctrl+"," (point 0), Ctrl+"." (point 255) or "." (point 129)
    Qt::KeyboardModifiers pointModifiers;
    TestLayout layout;
    int deltaYMaximum;
};

class TableLayoutFromTheTool : public CorrectionTestTables, public testing::WithParamInterface<LayoutRow>
{
};

TEST_P(TableLayoutFromTheTool, ChannelKeysAndPointGiveTheLayoutAndTheDeltaYRange)
{
    const LayoutRow& row = GetParam();
    ASSERT_TRUE(openTool());
    // The channel key is pressed first and the point key second, and the drawn layout is read only
    // after both.
    key(row.key, row.modifiers);
    key(row.pointKey, row.pointModifiers);
    const auto& drawn = table(1)->TestImagePanel()->drawnLevels();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->layout, row.layout);
    // In these rows the ΔY limit follows the layout: 128 for stripes, and 36 for black-point or
    // white-point bars.
    EXPECT_EQ(tool()->findChild<QSpinBox*>("EditDeltaY")->maximum(), row.deltaYMaximum);
}

constexpr auto S = TestLayoutKind::Stripes;
constexpr auto BP = TestLayoutKind::BlackPointBars;
constexpr auto WP = TestLayoutKind::WhitePointBars;
// Shift with "!", "\"" or "#" picks red, green or blue, and adding Alt asks for the brightness
// table. The blue row shows that at point 0 (Ctrl+",") the black-point bars stay on the channel's
// own blue.
INSTANTIATE_TEST_SUITE_P(Keys, TableLayoutFromTheTool,
                         testing::Values(LayoutRow{"red",
                                                   Qt::Key_Exclam,
                                                   Qt::ShiftModifier,
                                                   Qt::Key_Period,
                                                   Qt::NoModifier,
                                                   {S, TestChannel::Red},
                                                   128},
                                         LayoutRow{"red_with_brightness_table",
                                                   Qt::Key_Exclam,
                                                   Qt::ShiftModifier | Qt::AltModifier,
                                                   Qt::Key_Period,
                                                   Qt::NoModifier,
                                                   {S, TestChannel::Brightness},
                                                   128},
                                         LayoutRow{"blue_with_brightness_table_keeps_its_black_point_bars",
                                                   Qt::Key_NumberSign,
                                                   Qt::ShiftModifier | Qt::AltModifier,
                                                   Qt::Key_Comma,
                                                   Qt::ControlModifier,
                                                   {BP, TestChannel::Blue},
                                                   36},
                                         LayoutRow{"green_white_point_bars",
                                                   Qt::Key_QuoteDbl,
                                                   Qt::ShiftModifier,
                                                   Qt::Key_Period,
                                                   Qt::ControlModifier,
                                                   {WP, TestChannel::Green},
                                                   36}),
                         test::RowName());

// "Цветовой реверс" re-runs a left click on the channel button that is down: a channel chosen
// with the brightness table (Shift+Alt) gets its own table back.
TEST_F(CorrectionTestTables, ColourReverseGivesTheChannelItsOwnTableAsALeftClickDoes)
{
    ASSERT_TRUE(openTool());
    key(Qt::Key_Exclam, Qt::ShiftModifier | Qt::AltModifier);
    key(Qt::Key_Period);
    // drawn is a reference to the panel's stored levels, so after the later redraw it shows the
    // newest ones.
    const auto& drawn = table(1)->TestImagePanel()->drawnLevels();
    ASSERT_TRUE(drawn);
    ASSERT_EQ(drawn->layout, (TestLayout{S, TestChannel::Brightness}));
    // Ctrl+Shift+Space turns on "Цветовой реверс", which the next lines check.
    key(Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
    QCheckBox* reverse = nullptr;
    for (QCheckBox* check : tool()->findChildren<QCheckBox*>())
        if (check->text() == "Цветовой реверс")
            reverse = check;
    ASSERT_TRUE(reverse && reverse->isChecked());
    key(Qt::Key_Period);
    ASSERT_TRUE(drawn);
    // After the reverse, the same "." gives red stripes instead of brightness, as a plain left
    // click on the red button would.
    EXPECT_EQ(drawn->layout, (TestLayout{S, TestChannel::Red}));
}

TEST_F(CorrectionTestTables, ButtonsOpenOnTheGridCloseIntoTheirSlotsAndTheToolRemembersThem)
{
    ASSERT_TRUE(openTool());
    button(5)->click();
    ASSERT_TRUE(table(5));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(table(5)));
    // Middle of the monitor: the client area 4 x 50 wide, 3 x 50 + 20 high, in its frame.
    const ScreenRect area = monitor();
    // With the default 50x50 squares, the client area is 4 x 50 = 200 wide and 3 x 50 + 20 = 170
    // high.
    EXPECT_EQ(table(5)->size(), QSize(200, 170));
    const QSize outer = table(5)->frameGeometry().size();
    // The outer frame is centred on the monitor. For example, a 1024-wide monitor and a 210-wide
    // frame give an x offset of 512 - 105 = 407.
    EXPECT_EQ(table(5)->pos(), QPoint(area.left + int(std::lround(area.width / 2.0 - outer.width() / 2.0)),
                                      area.top + int(std::lround(area.height / 2.0 - outer.height() / 2.0))));
    // Table 1 opened with the tool, and table 5 was added by the button.
    EXPECT_EQ(openTables(), 0b10001);
    EXPECT_TRUE(table(5)->TestImagePanel()->drawnLevels()) << "a table opens drawn";

    table(5)->move(area.left + 30, area.top + 40);
    button(5)->click();
    EXPECT_FALSE(table(5));
    EXPECT_EQ(settings().TestTables[4].Left, area.left + 30);
    EXPECT_EQ(settings().TestTables[4].Top, area.top + 40);

    // A table's own close box releases its button.
    button(9)->click();
    button(3)->click();
    // Tables 9 and 3 stay open, so only table 1's button and monitor slot should change.
    table(1)->close();
    EXPECT_FALSE(button(1)->isChecked());
    EXPECT_EQ(form->monitorWindows()[0].TestTables[0], nullptr);

    closeTool();
    // Tables 9 and 3 were open when the tool closed, so bits 8 and 2 are kept, and the closed
    // tables 1 and 5 leave no bits.
    EXPECT_EQ(settings().TestsShownig, (1u << 8) | (1u << 2));

    // Positions remembered: table 5 reopens where it was left, table 3 (none stored) on its grid place.
    form->settings().toolWindows.MemPosTests = true;
    settings().TestsShownig = (1u << 4) | (1u << 2);
    // Clearing slot 2 removes table 3's stored position, so table 3 falls back to its grid place
    // in the monitor's top-right corner.
    settings().TestTables[2] = TTestTable{};
    openTool();
    EXPECT_EQ(openTables(), (1u << 4) | (1u << 2));
    EXPECT_TRUE(button(5)->isChecked());
    EXPECT_EQ(table(5)->pos(), QPoint(area.left + 30, area.top + 40));
    EXPECT_EQ(table(3)->pos(), QPoint(area.left + area.width - outer.width(), area.top));
}

TEST_F(CorrectionTestTables, WithoutRememberingTheToolOpensTableOneOrTheTableInsideItsChart)
{
    // With Open off, the remembered bits 0b110 are ignored, and only table 1 opens in its separate
    // window.
    form->settings().toolWindows.Open = false;
    settings().TestsShownig = 0b110;
    openTool();
    EXPECT_EQ(openTables(), 1u);
    closeTool();

    // With MainTestTable off, no table window opens. The table becomes a panel inside the chart at
    // (42, 0), and it follows the point just as table 1 does.
    form->settings().toolWindows.MainTestTable = false; // the table inside the tool window
    openTool();
    EXPECT_EQ(openTables(), 0u);
    TTestImagePanel* inner = tool()->testTables().tables().innerTable();
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->parentWidget(), tool()->findChild<QChartView*>("Chart"));
    EXPECT_EQ(inner->pos(), QPoint(42, 0));
    key(Qt::Key_Period);
    ASSERT_TRUE(inner->drawnLevels());
    EXPECT_EQ(inner->drawnLevels()->G, 129);
}

TEST_F(CorrectionTestTables, MenuSizesReopenTheOpenTablesAndTheOtherItemsOpenCloseAndPlaceThemAll)
{
    ASSERT_TRUE(openTool());
    button(2)->click();
    QMenu* menu = tool()->testTables().menu();
    // aboutToShow is emitted by hand so that the menu updates its checked size without being
    // shown.
    emit menu->aboutToShow();
    EXPECT_TRUE(menuItem("Включить размер квадрата 50x50")->isChecked());
    EXPECT_FALSE(menuItem("Включить размер квадрата 100x100")->isChecked());

    // Choosing 100x100 reopens the open tables 1 and 2 at 4 x 100 by 3 x 100 + 20 = 400 x 320.
    menuItem("Включить размер квадрата 100x100")->trigger();
    EXPECT_EQ(form->settings().TableSize, (TTableSize{100, 100}));
    EXPECT_EQ(openTables(), 0b11);
    for (int number : {1, 2}) {
        EXPECT_EQ(table(number)->size(), QSize(400, 320));
        EXPECT_TRUE(button(number)->isChecked());
        EXPECT_EQ(table(number)->TestImagePanel()->WidthImages(), 100);
    }
    emit menu->aboutToShow();
    EXPECT_TRUE(menuItem("Включить размер квадрата 100x100")->isChecked());

    menuItem("Открыть все таблицы")->trigger();
    // 0x1ff sets all nine bits, one for each table.
    EXPECT_EQ(openTables(), 0x1ff);
    table(9)->move(monitor().left + 5, monitor().top + 5);
    // Restoring moves table 9 back to its grid place in the bottom-right corner and also stores
    // that place in slot 8.
    menuItem("Восстановить расположение таблиц")->trigger();
    const ScreenRect area = monitor();
    const QSize outer = table(9)->frameGeometry().size();
    EXPECT_EQ(table(9)->pos(),
              QPoint(area.left + area.width - outer.width(), area.top + area.height - outer.height()));
    EXPECT_EQ(settings().TestTables[8].Left, area.left + area.width - outer.width());

    menuItem("Закрыть все таблицы")->trigger();
    EXPECT_EQ(openTables(), 0u);
    for (int number = 1; number <= 9; ++number)
        EXPECT_FALSE(button(number)->isChecked());

    // The last item asks the main window for the settings dialog's third page.
    int page = -1;
    QObject::connect(form.get(), &MainWindow::settingsPageRequested, [&](int asked) { page = asked; });
    menuItem("Открыть настройки тестовых таблиц")->trigger();
    // The third page is index 2, counting from zero.
    EXPECT_EQ(page, 2);
    EXPECT_TRUE(form->findChild<QAbstractButton*>("ButtonSettings")->isChecked());
}

TEST_F(CorrectionTestTables, PipetteStartsPixlupeBesideTheToolWithItsPositionAsSeparateWords)
{
    ASSERT_TRUE(openTool());
    // Without the program file nothing happens.
    EXPECT_TRUE(test::answeringMessageBoxes([&] { key(Qt::Key_I); }).empty());

    // A stand-in that writes its parameters, one a line.
    const std::string probe = program.file("Pixlupe");
    const std::string written = program.file("parameters.txt");
    {
        std::ofstream script(probe);
        script << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << written << ".part' && mv '" << written
               << ".part' '" << written << "'\n";
    }
    namespace fs = std::filesystem;
    // owner_all makes the script executable, so the tool can start it.
    fs::permissions(probe, fs::perms::owner_all);
    const QRect frame = tool()->frameGeometry();
    // The expected spot comes from the same probePosition function, fed with the tool's outer
    // frame and the monitor.
    const ScreenPoint at = probePosition({frame.x(), frame.y(), frame.width(), frame.height()}, monitor());
    key(Qt::Key_I, Qt::ControlModifier);
    // Waits up to 10 seconds for the started program to write its file.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(written); }, 10000));
    std::ifstream lines(written);
    std::vector<std::string> parameters;
    for (std::string line; std::getline(lines, line);)
        parameters.push_back(line);
    EXPECT_EQ(parameters, (std::vector<std::string>{"-x", std::to_string(at.x), "-y", std::to_string(at.y)}));

    // A program file that may not be run is said with its path.
    fs::permissions(probe, fs::perms::owner_read | fs::perms::owner_write);
    const std::vector<std::string> messages =
        test::answeringMessageBoxes([&] { tool()->testTables().pipetteButton()->click(); });
    EXPECT_EQ(messages, (std::vector<std::string>{"Доступ к файлу запрещён системой: " + probe}));
}

} // namespace
} // namespace rampello
