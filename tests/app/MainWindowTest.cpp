// The main window on simulated displays, driven through its buttons, keys and table as a user
// drives it.

#include "MainWindow.h"
#include "AccessibleAction.h"
#include "AutostartEntry.h"
#include "CalibrationFile.h"
#include "CalibrationFiles.h"
#include "CorrectionToolPart.h"
#include "CurveFileDialogs.h"
#include "HelpWindow.h"
#include "LanguageFiles.h"
#include "SettingsDialog.h"
#include "LutChart.h"
#include "PrivateBus.h"
#include "ProgramParts.h"
#include "RowName.h"
#include "SimulatedDisplays.h"
#include "StandInColord.h"
#include "StandInCompositor.h"
#include "TextFile.h"
#include "WidgetTestApplication.h"
#include "correction/CorrectionWindowTool.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTableView>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

namespace rampello {
namespace {

using test::sampleRamp;

// A display profile (header and an empty tag table) that holds no calibration.
std::string calibrationlessProfile()
{
    // Byte 3 is set to 132, the string's own length. "mntr" at offset 12 and "acsp" at offset 36
    // are the ICC header's device class and file signature. Every other byte stays zero.
    std::string bytes(132, '\0');
    bytes[3] = char(132);
    bytes.replace(12, 4, "mntr");
    bytes.replace(36, 4, "acsp");
    return bytes;
}

// Each test gets its own home and program folders and two simulated monitors, whose ramps are
// samples 1 and 2. This lets reads and writes be told apart per monitor. Only open() creates the
// window, so a test can first set the layout or stored settings it needs.
class MainWindowTest : public testing::Test
{
protected:
    test::TemporaryFolder home;    // the user's data and configuration folders
    test::TemporaryFolder program; // the program folder
    test::SimulatedDisplays displays{test::SimulatedDisplays::kTwoMonitors};
    // Declared before form: members are destroyed in reverse order, so the window built on this
    // backend goes first.
    std::unique_ptr<DisplayGamma> backend;
    std::unique_ptr<MainWindow> form;

    void SetUp() override
    {
        // Creates the shared QApplication before any widget. The XDG variables then point the
        // window's data and configuration into the temporary home.
        test::widgetApplication();
        ::setenv("XDG_DATA_HOME", home.file("data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
        // Under the Russian locale the expected texts are Russian and decimals use a comma ("γ =
        // 2,1992"). TearDown sets the C locale back for later tests.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        displays.setRamp("one", sampleRamp(1));
        displays.setRamp("two", sampleRamp(2));
    }
    void TearDown() override
    {
        // The window is destroyed while the test's locale still holds, before the default is
        // reset.
        form.reset();
        QLocale::setDefault(QLocale::c());
    }

    // Creates the window on the displays and runs its first display.
    void open(const std::string& layout = {})
    {
        // An empty layout keeps the two-monitor default given in the member initialiser.
        if (!layout.empty())
            displays.setLayout(layout);
        // The backend reads the simulated displays from their folder, so layout and ramps must be
        // set before this call.
        backend = openSimulatedDisplayGamma(displays.folder());
        form = std::make_unique<MainWindow>(*backend, ProgramPaths{program.path() + "/", "Rampello"});
        form->setCorrectionTools(CorrectionWindowTool::open); // the tool linked in, not the program's part
        // FirstDisplay fills the tabs, names, table and chart, and the tests that check those rely
        // on it having run.
        form->FirstDisplay();
    }
    // Shows the window and makes it the active one, so that its keys work.
    void showActive()
    {
        // Key sequences reach only the active window; waiting for activation keeps the first
        // keystroke of a test from being lost.
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    template <typename Widget> Widget* child(const char* name) const
    {
        // When the widget is not found, the test is marked failed but null is still returned, so a
        // caller that dereferences it fails at that point.
        auto* widget = form->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    QTableView* table() const { return child<QTableView>("LutTable"); }
    QComboBox* colorSpaceBox() const { return child<QComboBox>("ComboColorSpace"); }

    QString cell(int point, Channel channel) const
    {
        // The channel's integer value is its column.
        return table()->model()->index(point, int(channel)).data().toString();
    }
    void type(int point, Channel channel, const QString& text) const
    {
        // setData writes the text through the model without opening an editor. The window takes
        // the table over only later, on a write, a cell selection, a save or an export.
        table()->model()->setData(table()->model()->index(point, int(channel)), text);
    }
    // The table's values as a LUT; nothing where a cell is not a number.
    tramparray tableRamp() const
    {
        tramparray ramp{};
        // toInt gives 0 for text that is no number, and the cast keeps the low 16 bits. A bad or
        // empty cell therefore shows up as 0 rather than failing here.
        for (int i = 0; i < kRampPoints; ++i)
            for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue})
                rampValue(ramp, channel, i) = uint16_t(cell(i, channel).toInt());
        return ramp;
    }
    bool tableEmpty() const
    {
        // Returns false at the first cell with text, so true means every cell of every channel is
        // empty, as on a test tab.
        for (int i = 0; i < kRampPoints; ++i)
            for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue})
                if (!cell(i, channel).isEmpty())
                    return false;
        return true;
    }
    // An empty span when the tab has no curve, as on the test tabs.
    std::span<const uint16_t> chartCurve(int index) const { return child<LutChart>("Chart")->curve(index); }
    void selectTab(int tab) const { child<QTabBar>("MonitorTabs")->setCurrentIndex(tab); }
};

TEST_F(MainWindowTest, FirstDisplayShowsMonitorZeroWithItsColourSpaceAndTheCursorOnTheFirstCell)
{
    open();
    showActive();
    EXPECT_EQ(form->windowTitle().toStdString(),
              "Rampello v.4.2 (сборка " + std::to_string(RAMPELLO_TEST_BUILD) + ")");
    EXPECT_EQ(child<QTabBar>("MonitorTabs")->count(), 2);
    EXPECT_EQ(child<QTabBar>("MonitorTabs")->tabText(1).toStdString(), "Монитор 2");
    EXPECT_EQ(child<QLineEdit>("NameVideocard")->text().toStdString(), "Card One");
    EXPECT_EQ(child<QLineEdit>("NameMonitor")->text().toStdString(), "Monitor One");
    EXPECT_EQ(child<QLineEdit>("NameMonitor")->toolTip().toStdString(), "Монитор 1: <br><b>Monitor One</b>");
    EXPECT_EQ(tableRamp(), sampleRamp(1));
    // Column 0's header reads "Кр." and each row header carries its point number, 255 for the last
    // row.
    EXPECT_EQ(table()->model()->headerData(0, Qt::Horizontal).toString().toStdString(), "Кр.");
    EXPECT_EQ(table()->model()->headerData(255, Qt::Vertical).toInt(), 255);

    ASSERT_EQ(chartCurve(LutChart::Red).size(), 256);
    EXPECT_EQ(child<LutChart>("Chart")->accessibleName(), child<QLabel>("LabelChartTitle")->text());
    EXPECT_EQ(chartCurve(LutChart::Green)[10], rampValue(sampleRamp(1), Channel::Green, 10));
    // The default colour space was written to the program folder and is the monitor's.
    EXPECT_TRUE(fileExists(program.file("ColorSpaces/Adobe_RGB.csp")));
    EXPECT_EQ(colorSpaceBox()->currentText().toStdString(), "Adobe RGB");
    // The tool tip formats the gamma with the Russian decimal comma set in SetUp.
    EXPECT_TRUE(colorSpaceBox()->toolTip().contains("γ = 2,1992"));
    // Brightness with the colour space's primaries: the Y values of Adobe RGB.
    EXPECT_EQ(form->MyMonitors()[0].origramparrayX,
              brightnessCurve(sampleRamp(1), BrightnessWeights{0.31111, 0.62567, 0.06322}));

    // The cursor starts on point 0, red, with focus in the table or in its open cell editor.
    EXPECT_EQ(table()->currentIndex(), table()->model()->index(0, 0));
    EXPECT_TRUE(table()->hasFocus() || table()->isAncestorOf(QApplication::focusWidget()));
    EXPECT_FALSE(child<QWidget>("AutoloadWarning")->isVisible());
}

TEST_F(MainWindowTest, SwitchesMonitorsAndTheTestTabsOfferNoVideoCard)
{
    open();
    showActive();
    selectTab(1);
    // NewTabGlobal reports the tab now shown.
    EXPECT_EQ(form->NewTabGlobal(), 1);
    EXPECT_EQ(tableRamp(), sampleRamp(2));
    EXPECT_EQ(child<QLineEdit>("NameVideocard")->text().toStdString(), "Card Two");

    QTest::keySequence(form.get(), QKeySequence("Shift+Ctrl+Alt+I"));
    auto* tabs = child<QTabBar>("MonitorTabs");
    ASSERT_EQ(tabs->count(), 5);
    EXPECT_EQ(tabs->tabText(4).toStdString(), "Монитор 5");
    EXPECT_EQ(form->NewTabGlobal(), 0) << "the refresh shows tab 0";

    // Tab 3 is a test tab with no monitor, so the table, the names and the chart are empty and the
    // video-card buttons are off.
    selectTab(3);
    EXPECT_TRUE(tableEmpty());
    EXPECT_TRUE(child<QLineEdit>("NameVideocard")->text().isEmpty());
    EXPECT_EQ(chartCurve(LutChart::Red).size(), 0);
    EXPECT_EQ(chartCurve(LutChart::Brightness).size(), 0);
    for (const char* name : {"ButtonFromLUT", "ButtonToLUT", "ButtonReset"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    EXPECT_FALSE(child<QWidget>("CorrectionPanel")->isVisible());
    EXPECT_FALSE(button("ButtonCorrection")->isChecked());
    EXPECT_FALSE(colorSpaceBox()->isEnabled());
    EXPECT_TRUE(colorSpaceBox()->currentText().isEmpty());
    // Their keys do nothing either.
    QTest::keySequence(form.get(), QKeySequence("Ctrl+Alt+R"));
    EXPECT_TRUE(tableEmpty());

    // Back on a monitor tab, the buttons and the correction panel return, and the table holds that
    // monitor's ramp again.
    selectTab(0);
    for (const char* name : {"ButtonFromLUT", "ButtonToLUT", "ButtonReset", "ButtonCorrection"})
        EXPECT_TRUE(button(name)->isEnabled()) << name;
    EXPECT_TRUE(child<QWidget>("CorrectionPanel")->isVisible());
    EXPECT_EQ(tableRamp(), sampleRamp(1));
}

TEST_F(MainWindowTest, ReadsWritesAndResetsTheVideoCard)
{
    open();
    showActive();
    displays.setRamp("one", sampleRamp(5)); // another program changed it
    // A plain click reads once, so the checkable button does not stay down.
    QTest::mouseClick(button("ButtonFromLUT"), Qt::LeftButton);
    EXPECT_EQ(tableRamp(), sampleRamp(5));
    EXPECT_FALSE(button("ButtonFromLUT")->isChecked());

    // Only green at point 10 differs from the card, so the write must carry the typed cell and
    // leave monitor two alone.
    type(10, Channel::Green, "12345");
    QTest::mouseClick(button("ButtonToLUT"), Qt::LeftButton);
    // Expected card contents: sample 5 as just read, with the one typed value.
    tramparray written = sampleRamp(5);
    rampValue(written, Channel::Green, 10) = 12345;
    EXPECT_EQ(displays.ramp("one"), written);
    EXPECT_EQ(displays.ramp("two"), sampleRamp(2));

    // The reset changes the table and graphs, not the video card.
    QTest::keySequence(form.get(), QKeySequence("Ctrl+Alt+R"));
    // The reset puts the identity ramp in the table; blue at point 255 reads 255 × 256 = 65280 in
    // the chart.
    EXPECT_EQ(tableRamp(), identityRamp());
    EXPECT_EQ(chartCurve(LutChart::Blue)[255], 255 * 256);
    EXPECT_EQ(displays.ramp("one"), written);

    // The keys of the commands: Shift+Ctrl+S writes the identity, Shift+Ctrl+O reads it back.
    QTest::keySequence(form.get(), QKeySequence("Shift+Ctrl+S"));
    EXPECT_EQ(displays.ramp("one"), identityRamp());
    // A new ramp on the display shows that the read key reads the card rather than echoing the
    // table.
    displays.setRamp("one", sampleRamp(6));
    QTest::keySequence(form.get(), QKeySequence("Shift+Ctrl+O"));
    EXPECT_EQ(tableRamp(), sampleRamp(6));
}

TEST_F(MainWindowTest, ACellBeingEditedIsWrittenAsTyped)
{
    open();
    showActive();
    table()->setFocus();
    // Selecting a cell opens its editor at once, so the focus widget is the editor's line edit.
    table()->setCurrentIndex(table()->model()->index(5, 0));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "the current cell has its editor open";
    editor->selectAll();
    QTest::keyClicks(editor, "4321");
    // Home moves the cursor to the start, so the typed 1 lands in front: 14321.
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClicks(editor, "1");
    EXPECT_EQ(editor->text().toStdString(), "14321") << "the cursor stays where the user put it";

    // The write key takes the editor's text as it stands, without the editor being closed first,
    // so 14321 reaches point 5, red.
    QTest::keySequence(form.get(), QKeySequence("Shift+Ctrl+S"));
    EXPECT_EQ(rampValue(displays.ramp("one"), Channel::Red, 5), 14321);
}

TEST_F(MainWindowTest, ANonIntegerCellStopsTheWriteAndLeavesTheCardAlone)
{
    open();
    showActive();
    // "12a" is no integer, so the take-over stops at point 3, blue, before the card is written.
    type(3, Channel::Blue, "12a");
    std::vector<std::string> messages =
        test::answeringMessageBoxes([&] { QTest::mouseClick(button("ButtonToLUT"), Qt::LeftButton); });
    EXPECT_EQ(messages, std::vector<std::string>{"Некорректное значение в таблице!"});
    EXPECT_EQ(displays.ramp("one"), sampleRamp(1));

    // After the message the cursor goes to the cell that stopped the take-over.
    EXPECT_EQ(table()->currentIndex(), table()->model()->index(3, int(Channel::Blue))) << "the bad cell";

    // Selecting a cell takes the table over too, says the same once, and goes back to the cell.
    messages =
        test::answeringMessageBoxes([&] { table()->setCurrentIndex(table()->model()->index(200, 1)); });
    EXPECT_EQ(messages, std::vector<std::string>{"Некорректное значение в таблице!"});
    EXPECT_EQ(table()->currentIndex(), table()->model()->index(3, int(Channel::Blue)));
    const QRect shown = table()->visualRect(table()->currentIndex());
    EXPECT_TRUE(table()->viewport()->rect().intersects(shown)) << "scrolled into view";
}

TEST_F(MainWindowTest, TheCellEditorTakesOnlyWholeNumbers)
{
    open();
    showActive();
    table()->setCurrentIndex(table()->model()->index(4, 0));
    // The editor may be the cell's index widget or just a child of the view, so both places are
    // tried.
    auto* editor = qobject_cast<QLineEdit*>(table()->indexWidget(table()->currentIndex()));
    if (!editor)
        editor = table()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // The editor drops the letters as they are typed, so "1a2b3" becomes "123" and the cell holds
    // 123.
    QTest::keyClicks(editor, "1a2b3");
    EXPECT_EQ(editor->text(), "123");
    EXPECT_EQ(cell(4, Channel::Red), "123");
}

TEST_F(MainWindowTest, TheTableColumnsShow65535WholeInTheFontAndScaleInForce)
{
    // Run at QT_SCALE_FACTOR 1 and 2 (a CTest case of its own).
    open();
    showActive();
    // 65535 is the widest value a 16-bit cell can hold.
    type(0, Channel::Red, "65535");
    type(0, Channel::Green, "65535");
    type(0, Channel::Blue, "65535");
    // The delegate's size hint is computed with the table's own font, so the check follows the
    // font and scale factor in force.
    const QFontMetrics metrics(table()->font());
    for (int column = 0; column < 3; ++column) {
        QStyleOptionViewItem option;
        option.initFrom(table());
        option.font = table()->font();
        option.fontMetrics = metrics;
        const QSize needed = table()->itemDelegate()->sizeHint(option, table()->model()->index(0, column));
        EXPECT_GE(table()->columnWidth(column), needed.width()) << "column " << column;
        // Strictly wider than the bare text, so the digits are not drawn against the cell's edges.
        EXPECT_GT(table()->columnWidth(column), metrics.horizontalAdvance("65535")) << "column " << column;
        EXPECT_GE(table()->rowHeight(0), metrics.height()) << "row height";
    }
    // The row header must fit a three-digit point number such as 255.
    EXPECT_GE(table()->verticalHeader()->width(), metrics.horizontalAdvance("255"));
    // The whole table fits its panel: no horizontal scrolling is needed to see a value.
    EXPECT_LE(table()->horizontalHeader()->length(), table()->viewport()->width());
}

TEST_F(MainWindowTest, TheTableHeadingsFitTheirTextAndSelectTheirRowOrColumn)
{
    // Run at QT_SCALE_FACTOR 1 and 2 (a CTest case of its own).
    open();
    showActive();
    QHeaderView* rows = table()->verticalHeader();
    QHeaderView* columns = table()->horizontalHeader();
    const QFontMetrics metrics(table()->font());
    // Fonts are compared as strings, so a header that keeps a default font different from the
    // table's is caught.
    EXPECT_EQ(rows->font().toString().toStdString(), table()->font().toString().toStdString());
    EXPECT_EQ(columns->font().toString().toStdString(), table()->font().toString().toStdString());
    EXPECT_GE(columns->height(), metrics.height());
    for (int column = 0; column < 3; ++column)
        EXPECT_GT(columns->sectionSize(column),
                  metrics.horizontalAdvance(table()->model()->headerData(column, Qt::Horizontal).toString()))
            << "column " << column;
    ASSERT_EQ(rows->count(), 256);
    EXPECT_GE(rows->sectionSize(0), metrics.height());
    // Every row has one height, so the last row's matches the first's.
    EXPECT_EQ(rows->sectionSize(255), rows->sectionSize(0));

    const int row = 7;
    // Clicks the middle of row 7's header section; clicking a header section selects its whole
    // row, and a column header its whole column.
    QTest::mouseClick(
        rows->viewport(), Qt::LeftButton, {},
        QPoint(rows->width() / 2, rows->sectionViewportPosition(row) + rows->sectionSize(row) / 2));
    EXPECT_TRUE(table()->selectionModel()->isRowSelected(row, {}));
    QTest::mouseClick(
        columns->viewport(), Qt::LeftButton, {},
        QPoint(columns->sectionViewportPosition(1) + columns->sectionSize(1) / 2, columns->height() / 2));
    EXPECT_TRUE(table()->selectionModel()->isColumnSelected(1, {}));
}

// Ctrl+F1: the versions box, its library names linking to their sites in the skin's own text
// colour (the palette's link blue is unreadable on the dark skin).
TEST_F(MainWindowTest, CtrlF1ShowsTheVersionsWithLinksReadableOnTheSkin)
{
    open();
    showActive();
    ASSERT_FALSE(qApp->styleSheet().isEmpty());
    // Counts the labels that hold a link; each is then checked pixel by pixel.
    int links = 0;
    std::vector<std::string> unreadable;
    const std::vector<std::string> titles = test::answeringModalDialogs(
        [&] { QTest::keySequence(form.get(), QKeySequence("Ctrl+F1")); },
        [&](QWidget* dialog) {
            for (QLabel* label : dialog->findChildren<QLabel*>()) {
                if (!label->text().contains("<a href="))
                    continue;
                ++links;
                // The link as drawn: no pixel of the palette's dark link blue.
                const QImage image = label->grab().toImage();
                bool blue = false;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) {
                        const QRgb pixel = image.pixel(x, y);
                        // A pixel counts as link blue when its blue exceeds both its red and its
                        // green by more than 100.
                        blue = blue || qBlue(pixel) - std::max(qRed(pixel), qGreen(pixel)) > 100;
                    }
                if (blue)
                    unreadable.push_back(label->accessibleName().toStdString());
            }
            // Closing the dialog ends the modal loop, so answeringModalDialogs can return its
            // title.
            dialog->close();
        });
    ASSERT_EQ(titles, std::vector<std::string>{"Версии программ и компонентов:"});
    // At least five links are expected.
    EXPECT_GE(links, 5) << "the compiler and the libraries";
    EXPECT_EQ(unreadable, std::vector<std::string>{});
}

// The built-in skin is on unless the settings turn it off. Its colours reach the window, and a
// checked box carries the white mark (an image of the skin's own) on the skin's blue.
TEST_F(MainWindowTest, TheSkinColoursTheWindowAndMarksCheckedBoxes)
{
    // Run at QT_SCALE_FACTOR 1 and 2 (a CTest case of its own).
    open();
    showActive();
    ASSERT_FALSE(qApp->styleSheet().isEmpty());
    // Collects every colour the widget draws, with the alpha byte masked off so that colours
    // compare as RGB.
    const auto colours = [](QWidget* widget) {
        const QImage image = widget->grab().toImage();
        std::set<QRgb> found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                found.insert(image.pixel(x, y) & 0xffffff);
        return found;
    };
    // The skin's colours by role; each must appear in the grab of the widget it belongs to.
    const QRgb window = 0x262b33, box = 0x1b1f25, checkedBox = 0x3d6fa8, mark = 0xffffff;
    EXPECT_TRUE(colours(form.get()).count(window));
    // Red starts checked and brightness unchecked, so one box shows each state.
    ASSERT_TRUE(child<QCheckBox>("CheckRed")->isChecked());
    const std::set<QRgb> checked = colours(child<QCheckBox>("CheckRed"));
    EXPECT_TRUE(checked.count(checkedBox));
    EXPECT_TRUE(checked.count(mark)) << "no check mark";
    ASSERT_FALSE(child<QCheckBox>("CheckBrightness")->isChecked());
    const std::set<QRgb> unchecked = colours(child<QCheckBox>("CheckBrightness"));
    EXPECT_TRUE(unchecked.count(box));
    EXPECT_FALSE(unchecked.count(checkedBox));
    EXPECT_FALSE(unchecked.count(mark));
}

TEST_F(MainWindowTest, AStoredPlacementFromALargerDesktopOrScaleOpensOnTheScreen)
{
    // Run at QT_SCALE_FACTOR 1 and 2: the stored place of a scale-1 session on a wide desktop.
    const std::string folder = home.file("data/Vortanov/Rampello/");
    createFolders(folder);
    writeFileAtomically(folder + "Rampello.ini", "[APP_WINDOW]\nPlacement_TL_X=700\nPlacement_TL_Y=500\n"
                                                 "Placement_BR_X=1200\nPlacement_BR_Y=856\n");
    open();
    // The top-left corner must lie inside the free area. Right and bottom are checked only when
    // the window is no larger than that area, since a larger one cannot fit whole.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect placed = form->geometry();
    EXPECT_GE(placed.left(), area.left());
    EXPECT_GE(placed.top(), area.top());
    if (placed.width() <= area.width()) {
        EXPECT_LE(placed.right(), area.right());
    }
    if (placed.height() <= area.height()) {
        EXPECT_LE(placed.bottom(), area.bottom());
    }
}

TEST_F(MainWindowTest, HelpOpensBelowTheWindowAndReopensInThisRunWhereItWasClosed)
{
    open();
    // A known placement makes the help window's frame predictable: same left and width, with its
    // top just below the main window's frame.
    form->setGeometry(100, 50, 700, 400);
    form->show();
    QApplication::processEvents();
    auto* helpButton = child<QToolButton>("ButtonHelp");
    const QRect frame = form->frameGeometry();
    // The help window opens as a child of the main window, which is how findChild finds it.
    helpButton->click();
    auto* help = form->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->frameGeometry().left(), frame.left());
    EXPECT_EQ(help->frameGeometry().top(), frame.top() + frame.height());
    EXPECT_EQ(help->frameGeometry().width(), frame.width());
    EXPECT_TRUE(help->view()->source().toString().endsWith("/HELP.html"));
    EXPECT_FALSE(help->view()->toPlainText().isEmpty());

    help->setGeometry(300, 200, 600, 350);
    const QRect moved = help->geometry();
    // Escape closes the help window. Once events are processed, it is gone from the main window's
    // children and the help button is released.
    QTest::keyClick(help, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(helpButton->isChecked()) << "closing the help window releases the button";
    EXPECT_EQ(form->findChild<HelpWindow*>(), nullptr);

    // Reopened in the same run, the help window takes the geometry it had when closed, not the
    // place below the main window.
    helpButton->click();
    help = form->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->geometry(), moved);
    // Clicking the checked button again closes the help window.
    helpButton->click();
    QApplication::processEvents();
    EXPECT_EQ(form->findChild<HelpWindow*>(), nullptr) << "released, the button closes it";
}

TEST_F(MainWindowTest, HelpPagesLinkInsideAndLeaveWebAddressesToTheBrowser)
{
    open();
    child<QToolButton>("ButtonHelp")->click();
    auto* help = form->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    // A relative link opens inside the help and adds a step to its history.
    help->follow(QUrl("TOOLS.html"));
    EXPECT_TRUE(help->view()->source().toString().endsWith("/TOOLS.html"));
    EXPECT_TRUE(help->view()->isBackwardAvailable());
    // The offscreen platform opens no browser; the page stays either way.
    help->follow(QUrl("https://www.littlecms.com/"));
    EXPECT_TRUE(help->view()->source().toString().endsWith("/TOOLS.html"));
    help->view()->backward();
    EXPECT_TRUE(help->view()->source().toString().endsWith("/HELP.html"));
}

// The main window with the build's language files in its program folder.
class MainWindowLanguage : public MainWindowTest
{
protected:
    // Copies the built translation files into the program folder, where the window looks for them.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        for (const char* file : {"rampello.ru.qm", "rampello.en.qm"})
            std::filesystem::copy_file(std::string(RAMPELLO_PROGRAM_FOLDER "/") + file, program.file(file));
    }
    void TearDown() override
    {
        // Loads the language files again from the build folder and lets the change reach open
        // widgets, before the window is destroyed and the locale is reset.
        LanguageFiles::load(true, QStringLiteral(RAMPELLO_PROGRAM_FOLDER "/"));
        QApplication::processEvents();
        MainWindowTest::TearDown();
    }
};

TEST_F(MainWindowLanguage, SwitchesAtRunTimeRebuildingCaptionTabsAndHints)
{
    open();
    form->show();
    // setLanguage retranslates through events, so each change is followed by processEvents.
    form->settings().setLanguage(LanguageChoice::Russian);
    QApplication::processEvents();
    EXPECT_EQ(button("ButtonFromLUT")->text(), "Из LUT");
    // Kept to check that switching back rebuilds the same caption, build number included.
    const QString russianCaption = form->windowTitle();

    form->settings().setLanguage(LanguageChoice::English);
    QApplication::processEvents();
    EXPECT_EQ(button("ButtonFromLUT")->text(), "From LUT");
    EXPECT_TRUE(form->windowTitle().contains("(build ")) << form->windowTitle().toStdString();
    EXPECT_EQ(child<QTabBar>("MonitorTabs")->tabText(1), "Monitor 2");
    EXPECT_TRUE(child<QLineEdit>("NameMonitor")->toolTip().startsWith("Monitor 1:"));

    form->settings().setLanguage(LanguageChoice::Russian);
    QApplication::processEvents();
    EXPECT_EQ(button("ButtonFromLUT")->text(), "Из LUT");
    EXPECT_EQ(form->windowTitle(), russianCaption);
    EXPECT_EQ(child<QTabBar>("MonitorTabs")->tabText(1), "Монитор 2");
}

// Texts with a number in them are built again: a test table's title and its button's name.
TEST_F(MainWindowLanguage, NumberedTextsOfTheToolAndItsTablesFollowTheLanguage)
{
    open();
    form->show();
    QTest::mouseClick(button("ButtonCorrection"), Qt::LeftButton);
    // The correction window can appear only after events have run, so the test waits for it for up
    // to 5 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->monitorWindows().correctionWindow(0) != nullptr; }, 5000));
    QWidget* tool = form->monitorWindows().correctionWindow(0);
    auto* tableButton = tool->findChild<QToolButton*>("ButtonTable1");
    ASSERT_NE(tableButton, nullptr);
    if (!tableButton->isChecked()) // the tool opens table 1 as first installed
        tableButton->click();
    // The test table also opens through events, so it is waited for too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->monitorWindows()[0].TestTables[0] != nullptr; }, 5000));
    QWidget* table = form->monitorWindows()[0].TestTables[0];

    // Both texts carry the table's number 1, so they have to be built again in each language and
    // not just translated once.
    for (const auto& [language, name] : {std::pair{LanguageChoice::English, "Test table 1"},
                                         std::pair{LanguageChoice::Russian, "Тестовая таблица 1"}}) {
        form->settings().setLanguage(language);
        QApplication::processEvents();
        EXPECT_EQ(table->windowTitle().toStdString(), name);
        EXPECT_EQ(tableButton->accessibleName().toStdString(), name);
    }
}

// Captions of buttons, check boxes, labels and tabs that do not fit their control, as
// "name: text".
std::vector<std::string> clippedCaptions(QWidget* window)
{
    // Each entry reads "objectName: caption".
    std::vector<std::string> clipped;
    const auto note = [&](QWidget* widget, const QString& text) {
        // Digits and signs on small buttons are drawn as designed; captions are words.
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
            clipped.push_back(widget->objectName().toStdString() + ": " + text.toStdString());
    };
    // Only visible widgets are measured; hidden ones have no final size.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // A button is clipped when it is narrower than its size hint asks.
            if (!button->text().isEmpty() && button->width() < button->sizeHint().width())
                note(button, button->text());
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A caption of several lines is as wide as its widest line.
            int widest = 0;
            for (const QString& line : label->text().split('\n'))
                widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
            // Word-wrapped and rich-text labels are skipped, since their width is not that of one
            // line's advance.
            if (!label->wordWrap() && label->textFormat() != Qt::RichText && label->contentsRect().width() < widest)
                note(label, label->text());
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            // On a vertical tab bar the text runs along the tab's height, so that is the length
            // compared.
            const bool vertical = tabs->shape() == QTabBar::RoundedWest || tabs->shape() == QTabBar::RoundedEast ||
                                  tabs->shape() == QTabBar::TriangularWest || tabs->shape() == QTabBar::TriangularEast;
            for (int i = 0; i < tabs->count(); ++i) {
                const QRect tab = tabs->tabRect(i);
                if ((vertical ? tab.height() : tab.width()) < tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)))
                    note(tabs, tabs->tabText(i));
            }
        }
    }
    return clipped;
}

TEST_F(MainWindowLanguage, EnglishCaptionsFitTheirControls)
{
    open();
    // English is set before the window is shown, so the first layout is computed with the English
    // texts.
    form->settings().setLanguage(LanguageChoice::English);
    showActive();
    QApplication::processEvents();
    ASSERT_EQ(button("ButtonFromLUT")->text(), "From LUT");
    EXPECT_EQ(clippedCaptions(form.get()), std::vector<std::string>{}) << "main window";

    // Only the current page's widgets are visible, so the settings dialog is checked page by page.
    SettingsDialog dialog(*form);
    dialog.show();
    auto* pages = dialog.findChild<QTabWidget*>("Pages");
    ASSERT_NE(pages, nullptr);
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QApplication::processEvents();
        EXPECT_EQ(clippedCaptions(&dialog), std::vector<std::string>{}) << "settings page " << page;
    }
    dialog.close();

    QTest::mouseClick(button("ButtonCorrection"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->monitorWindows().correctionWindow(0) != nullptr; }, 5000));
    QWidget* tool = form->monitorWindows().correctionWindow(0);
    QApplication::processEvents();
    EXPECT_EQ(clippedCaptions(tool), std::vector<std::string>{}) << "correction window";

    // The expert settings (Ctrl+Alt+Z), a window of fixed width, page by page.
    QTest::keyClick(tool->findChild<QSpinBox*>("EditPoint"), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    auto* expert = tool->findChild<QWidget*>("ExpertSettingsWindow");
    ASSERT_NE(expert, nullptr);
    QApplication::processEvents();
    auto* expertPages = expert->findChild<QTabWidget*>();
    ASSERT_NE(expertPages, nullptr);
    for (int page = 0; page < expertPages->count(); ++page) {
        expertPages->setCurrentIndex(page);
        QApplication::processEvents();
        EXPECT_EQ(clippedCaptions(expert), std::vector<std::string>{}) << "expert settings page " << page;
    }
}

TEST_F(MainWindowTest, EnglishWithoutItsFileStaysRussianAndSaysNothing)
{
    open(); // the program folder holds no language files
    form->show();
    // No .qm file can be found, so the language stays Russian and no message box is raised.
    const std::vector<std::string> messages = test::answeringMessageBoxes([&] {
        form->settings().setLanguage(LanguageChoice::English);
        QApplication::processEvents();
    });
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(button("ButtonFromLUT")->text(), "Из LUT");
}

TEST_F(MainWindowTest, AReadTheDisplayRefusesSaysWhichMonitorAndWhy)
{
    // A one-monitor layout whose last field, "read", makes reading that display fail.
    open("adapter\tA\t1\tCard One\nmonitor\tone\t3\tMonitor One\tread\n");
    showActive();
    const std::vector<std::string> messages =
        test::answeringMessageBoxes([&] { QTest::mouseClick(button("ButtonFromLUT"), Qt::LeftButton); });
    ASSERT_EQ(messages.size(), 1u);
    // The message names the monitor by number, then its name and card in brackets.
    EXPECT_TRUE(messages[0].starts_with("Не удалось прочитать LUT монитора 1 (Monitor One, Card One)"))
        << messages[0];
}

TEST_F(MainWindowTest, SelectingACellTakesTheTableOverAndRedrawsTheGraphs)
{
    open();
    // The typed cell is not yet taken over. Selecting another cell is what copies the table into
    // the monitor's record and redraws the chart.
    type(20, Channel::Red, "60000");
    table()->setCurrentIndex(table()->model()->index(40, 2));
    // origramparray is the monitor's recorded LUT, updated from the table.
    EXPECT_EQ(rampValue(form->MyMonitors()[0].origramparray, Channel::Red, 20), 60000);
    EXPECT_EQ(chartCurve(LutChart::Red)[20], 60000);
    EXPECT_EQ(displays.ramp("one"), sampleRamp(1)) << "only the table and graphs change";
}

TEST_F(MainWindowTest, TabWalksTheCellsAndCtrlTabLeavesTheTable)
{
    open();
    showActive();
    QTableView* view = table();
    view->setFocus();
    view->setCurrentIndex(view->model()->index(40, 1));
    const auto inTable = [view] {
        QWidget* focus = QApplication::focusWidget();
        return focus == view || view->isAncestorOf(focus);
    };
    ASSERT_TRUE(inTable());

    // Inside the table, Tab moves to the next cell of the row, here from column 1 to column 2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(inTable()) << "Tab moves to the next cell";
    EXPECT_EQ(view->currentIndex().column(), 2);

    // Ctrl+Tab leaves the table for the next control of the window's focus chain.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_FALSE(inTable()) << "Ctrl+Tab goes on to the window's next control";
    EXPECT_EQ(view->currentIndex().column(), 2) << "and leaves the current cell alone";

    QWidget* next = QApplication::focusWidget();
    // Shift+Tab from that control returns focus to the table.
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(inTable()) << "Shift+Tab comes back";

    // Ctrl+Shift+Tab leaves backwards, to a control other than the one Ctrl+Tab reached.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(inTable()) << "Ctrl+Shift+Tab leaves backwards";
    EXPECT_NE(QApplication::focusWidget(), next);
}

TEST_F(MainWindowTest, AWriteTheDisplayRefusesShowsTheErrorCode)
{
    // The monitor's last field, "write", makes writing that display fail.
    open("adapter\tA\t1\tCard\nmonitor\tone\t3\tMonitor\twrite\n");
    const std::vector<std::string> messages =
        test::answeringMessageBoxes([&] { QTest::mouseClick(button("ButtonToLUT"), Qt::LeftButton); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].starts_with("ERROR ")) << messages[0];
    // The text after "ERROR " starts with the error code, which must be a positive number.
    EXPECT_GT(std::stoi(messages[0].substr(6)), 0);
}

// A screen reader toggles a checkable button without a click: the buttons act as on a click.
TEST_F(MainWindowTest, ItsCheckableButtonsActOnTheAccessibilityActions)
{
    open();
    showActive();
    // Checkable buttons offer the toggle action alone; each is driven twice over.
    const QString way = QAccessibleActionInterface::toggleAction();
    // Two rounds with different samples, so the second read can only pass by reading the card
    // again.
    for (const int sample : {7, 8}) {
        displays.setRamp("one", sampleRamp(sample));
        // doAccessibleAction runs the named action on the button's accessible interface and
        // reports whether it could.
        ASSERT_TRUE(test::doAccessibleAction(button("ButtonFromLUT"), way));
        EXPECT_TRUE(QTest::qWaitFor([&] { return tableRamp() == displays.ramp("one"); }, 2000))
            << "read once";
        EXPECT_FALSE(button("ButtonFromLUT")->isChecked());

        // The settings button tells the settings dialog; the help button opens its window itself.
        auto* settings = form->findChild<QAbstractButton*>("ButtonSettings");
        // The spy records each emission together with its argument, the new checked state: true on
        // the first toggle, false on the second.
        QSignalSpy toggled(form.get(), &MainWindow::settingsButtonToggled);
        ASSERT_TRUE(test::doAccessibleAction(settings, way));
        EXPECT_TRUE(QTest::qWaitFor([&] { return toggled.count() == 1; }, 2000));
        ASSERT_TRUE(test::doAccessibleAction(settings, way));
        EXPECT_TRUE(QTest::qWaitFor([&] { return toggled.count() == 2; }, 2000));
        EXPECT_EQ(toggled.value(0).value(0).toBool(), true);
        EXPECT_EQ(toggled.value(1).value(0).toBool(), false);

        auto* help = form->findChild<QAbstractButton*>("ButtonHelp");
        // True while a visible help window exists.
        const auto helpShown = [&] {
            const HelpWindow* window = form->findChild<HelpWindow*>();
            return window && window->isVisible();
        };
        ASSERT_TRUE(test::doAccessibleAction(help, way));
        EXPECT_TRUE(QTest::qWaitFor(helpShown, 2000));
        ASSERT_TRUE(test::doAccessibleAction(help, way));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !helpShown(); }, 2000));
        EXPECT_FALSE(help->isChecked());

        // The tool opens, and closes again without a question when nothing was changed.
        ASSERT_TRUE(test::doAccessibleAction(button("ButtonCorrection"), way));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return form->monitorWindows().correctionWindow(0) != nullptr; }, 5000));
        EXPECT_TRUE(button("ButtonCorrection")->isChecked());
        ASSERT_TRUE(test::doAccessibleAction(button("ButtonCorrection"), way));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return form->monitorWindows().correctionWindow(0) == nullptr; }, 5000));
        EXPECT_FALSE(button("ButtonCorrection")->isChecked());
    }
}

TEST_F(MainWindowTest, CyclicReadingOnTwoMonitorsAndReleasingOne)
{
    open();
    showActive();
    // Alt+click starts cyclic reading on monitor 1, so the button stays down.
    QTest::mouseClick(button("ButtonFromLUT"), Qt::LeftButton, Qt::AltModifier);
    EXPECT_TRUE(button("ButtonFromLUT")->isChecked());
    selectTab(1);
    EXPECT_FALSE(button("ButtonFromLUT")->isChecked()) << "the button follows the monitor";
    // Shift+Ctrl+Alt+O is the key for an Alt press on From LUT, here for monitor 2.
    QTest::keySequence(form.get(), QKeySequence("Shift+Ctrl+Alt+O"));
    EXPECT_TRUE(button("ButtonFromLUT")->isChecked());

    displays.setRamp("one", sampleRamp(11));
    displays.setRamp("two", sampleRamp(12));
    // The timer reads both monitors. The table shows tab 1's monitor, and monitor 1's record
    // follows its card.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tableRamp() == sampleRamp(12); }, 10000));
    EXPECT_EQ(form->MyMonitors()[0].origramparray, sampleRamp(11)) << "the other monitor reads as well";

    // Released on monitor 2, monitor 1 keeps reading.
    QTest::mouseClick(button("ButtonFromLUT"), Qt::LeftButton);
    EXPECT_FALSE(button("ButtonFromLUT")->isChecked());
    displays.setRamp("one", sampleRamp(13));
    displays.setRamp("two", sampleRamp(14));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return form->MyMonitors()[0].origramparray == sampleRamp(13); }, 10000));
    // Monitor 2 stopped reading, so its table still holds sample 12 although its card now holds
    // 14.
    EXPECT_EQ(tableRamp(), sampleRamp(12));

    selectTab(0);
    EXPECT_TRUE(button("ButtonFromLUT")->isChecked());
    QTest::mouseClick(button("ButtonFromLUT"), Qt::LeftButton);
    displays.setRamp("one", sampleRamp(15));
    // Waits 1.3 s. Had any monitor still been reading, monitor 1's record would have moved to
    // sample 15.
    QTest::qWait(1300);
    EXPECT_EQ(form->MyMonitors()[0].origramparray, sampleRamp(13)) << "no monitor reads any more";
}

TEST_F(MainWindowTest, ColourSpaceBoxTakesAGammaInTheUsersFormatAndRefusesLetters)
{
    open();
    showActive();
    QLineEdit* edit = colorSpaceBox()->lineEdit();
    // Pastes through the clipboard into the box's line edit, replacing the whole text, as a user
    // would.
    const auto paste = [&](const QString& text) {
        QApplication::clipboard()->setText(text);
        edit->setFocus();
        edit->selectAll();
        QTest::keySequence(edit, QKeySequence::Paste);
    };

    // "0,5" is shown as 1 with the cursor after it, and is taken as gamma 1.0 for the user entry
    // "Пользовательское" without an error mark.
    paste("0,5");
    EXPECT_EQ(edit->text().toStdString(), "1");
    EXPECT_EQ(edit->cursorPosition(), 1);
    EXPECT_FALSE(form->colorSpaceBoxInError());
    const TVisCalVal& settings = form->MyMonitors()[0].VisCalVal;
    EXPECT_EQ(settings.ColorSpaceName, "Пользовательское");
    EXPECT_DOUBLE_EQ(settings.CustomGamma, 1.0);

    paste("2,4");
    EXPECT_DOUBLE_EQ(settings.CustomGamma, 2.4);
    // The user entry's weights are the monitor's own.
    EXPECT_EQ(
        form->MyMonitors()[0].origramparrayX,
        brightnessCurve(sampleRamp(1), BrightnessWeights{settings.k_Red, settings.k_Green, settings.k_Blue}));

    // Letters put the box in error and keep the last good gamma of 2.4. While in error, the
    // correction tool refuses to open.
    paste("гамма");
    EXPECT_TRUE(form->colorSpaceBoxInError());
    EXPECT_DOUBLE_EQ(settings.CustomGamma, 2.4);
    QTest::mouseClick(button("ButtonCorrection"), Qt::LeftButton);
    EXPECT_FALSE(button("ButtonCorrection")->isChecked()) << "the correction tool refuses to open";
    EXPECT_FALSE(form->MyMonitors()[0].ButtonDown);

    // Choosing an entry of the list clears the error; the tool then opens, and the box is locked.
    colorSpaceBox()->setCurrentIndex(1);
    emit colorSpaceBox()->activated(1);
    EXPECT_FALSE(form->colorSpaceBoxInError());
    EXPECT_EQ(settings.ColorSpaceName, "Adobe RGB");
    QTest::mouseClick(button("ButtonCorrection"), Qt::LeftButton);
    EXPECT_TRUE(button("ButtonCorrection")->isChecked());
    EXPECT_TRUE(form->MyMonitors()[0].ButtonDown);
    // The box is locked on this monitor only while its tool is open; tab 1 shows it enabled, and
    // closing the tool unlocks it.
    EXPECT_FALSE(colorSpaceBox()->isEnabled());
    selectTab(1);
    EXPECT_FALSE(button("ButtonCorrection")->isChecked());
    EXPECT_TRUE(colorSpaceBox()->isEnabled());
    selectTab(0);
    EXPECT_TRUE(button("ButtonCorrection")->isChecked());
    QTest::mouseClick(button("ButtonCorrection"), Qt::LeftButton);
    EXPECT_FALSE(form->MyMonitors()[0].ButtonDown);
    EXPECT_TRUE(colorSpaceBox()->isEnabled());
}

TEST_F(MainWindowTest, ReadingACurveFileOnATestTabCreatesAnEntryWithoutADevice)
{
    open();
    // refreshMonitorList(true) adds the test tabs, so tab 3 exists.
    form->refreshMonitorList(true);
    selectTab(3);
    const std::string curve = home.file("curve.crv3");
    // crv3Text writes the ramp in the three-channel curve format.
    writeFileAtomically(curve, test::crv3Text(sampleRamp(4)));

    // Reading into tab 3 grows the monitor list to four entries; those of tabs 2 and 3 have no
    // device (dc is null).
    ASSERT_TRUE(form->readCurveFileIntoTable(QString::fromStdString(curve)));
    ASSERT_EQ(form->MyMonitors().count(), 4);
    EXPECT_EQ(form->MyMonitors()[3].dc, nullptr);
    EXPECT_EQ(form->MyMonitors()[2].dc, nullptr);
    EXPECT_EQ(tableRamp(), sampleRamp(4));
    EXPECT_EQ(chartCurve(LutChart::Red).size(), 256);
    EXPECT_TRUE(button("ButtonReset")->isEnabled());
    EXPECT_FALSE(button("ButtonFromLUT")->isEnabled());
    EXPECT_FALSE(button("ButtonToLUT")->isEnabled());
    // The folder of the file read becomes the start folder of the next curve file dialog.
    EXPECT_EQ(form->curveStartFolder().toStdString(), home.path() + "/");
    EXPECT_EQ(displays.ramp("one"), sampleRamp(1));
}

TEST_F(MainWindowTest, AOneChannelFileAsksForItsChannel)
{
    open();
    const std::string curve = home.file("curve__g_.crv1");
    // A one-channel curve file: two header lines, then point and value per line, ended by CR LF.
    // The values go up to 255 × 100 = 25500, all within 16 bits.
    std::string text = "Data_Type: curv\r\nCount: 256\r\n";
    for (int i = 0; i < kRampPoints; ++i)
        text += std::to_string(i) + "\t" + std::to_string(i * 100) + "\r\n";
    writeFileAtomically(curve, text);

    bool read = false;
    const std::vector<std::string> titles = test::answeringModalDialogs(
        [&] { read = form->readCurveFileIntoTable(QString::fromStdString(curve)); },
        [](QWidget* dialog) {
            // Choosing green fills only that column; red keeps monitor 1's sample.
            QTest::mouseClick(dialog->findChild<QPushButton*>("buttonGreen"), Qt::LeftButton);
        });
    EXPECT_EQ(titles, std::vector<std::string>{"Выберите канал"});
    ASSERT_TRUE(read);
    for (const int i : {0, 100, 255}) {
        EXPECT_EQ(cell(i, Channel::Green).toInt(), i * 100);
        EXPECT_EQ(cell(i, Channel::Red).toInt(), rampValue(sampleRamp(1), Channel::Red, i));
    }

    // Closing the dialog without a choice fails the read with the program's words.
    std::vector<std::string> messages;
    test::answeringModalDialogs([&] { read = form->readCurveFileIntoTable(QString::fromStdString(curve)); },
                                [&](QWidget* dialog) {
                                    if (auto* box = qobject_cast<QMessageBox*>(dialog))
                                        messages.push_back(box->text().toStdString());
                                    // Closing the dialog without a choice gives no channel, and
                                    // the read fails with the message collected here.
                                    dialog->close();
                                });
    EXPECT_FALSE(read);
    EXPECT_EQ(messages, std::vector<std::string>{"Не удалось корректно прочитать файл \"" + curve +
                                                 "\": Не был указан цветовой канал"});
}

TEST_F(MainWindowTest, SavesTheTableAsItStandsAndReadsItBack)
{
    open();
    type(0, Channel::Red, "77");
    // A crv1 save writes one file per channel, adding _r_, _g_ or _b_ to the name. The dialog
    // afterwards remembers the blue file's name.
    ASSERT_TRUE(form->saveTableToCurveFile({CurveFileKind::Crv1, home.file("mine.crv1")}));
    EXPECT_EQ(form->dialogFileName().toStdString(), home.file("mine_b_.crv1"));
    EXPECT_TRUE(
        readFileBytes(home.file("mine_r_.crv1")).starts_with("Data_Type: curv\r\nCount: 256\r\n0\t77\r\n"));

    ASSERT_TRUE(form->saveTableToCurveFile({CurveFileKind::Crv3, home.file("mine.crv3")}));
    // A crv3 file starts with the card and monitor names, an empty line, and the Russian channel
    // headers, then the rows.
    EXPECT_TRUE(readFileBytes(home.file("mine.crv3"))
                    .starts_with("Card One\r\nMonitor One\r\n\r\n\tКр.\tЗел.\tСин.\r\n0\t77\t"));
    selectTab(1);
    // Read into monitor 2's tab, the file replaces that table with monitor 1's values and the
    // typed 77.
    ASSERT_TRUE(form->readCurveFileIntoTable(QString::fromStdString(home.file("mine.crv3"))));
    tramparray expected = sampleRamp(1);
    rampValue(expected, Channel::Red, 0) = 77;
    EXPECT_EQ(tableRamp(), expected);

    // A save that cannot be written says so and keeps the file that was there.
    const std::vector<std::string> messages = test::answeringMessageBoxes([&] {
        EXPECT_FALSE(form->saveTableToCurveFile({CurveFileKind::Crv3, home.file("no folder/x.crv3")}));
    });
    EXPECT_EQ(messages, std::vector<std::string>{"Не удалось корректно записать файл \"" +
                                                 home.file("no folder/x.crv3") + "\""});
}

TEST_F(MainWindowTest, ExportsTheTableAsAProfileOrCalFileAndImportsThemIntoTheCurrentTab)
{
    open();
    type(0, Channel::Red, "77");
    tramparray expected = sampleRamp(1);
    rampValue(expected, Channel::Red, 0) = 77;

    ASSERT_TRUE(form->exportCalibrationFile(QString::fromStdString(home.file("monitor")))); // ".icc" added
    // readVcgtProfile gets the ramp back from the profile's calibration tag, and it must equal the
    // table as typed.
    EXPECT_EQ(readVcgtProfile(home.file("monitor.icc")), expected);
    ASSERT_TRUE(form->exportCalibrationFile(QString::fromStdString(home.file("monitor.cal"))));
    EXPECT_EQ(readCalFile(home.file("monitor.cal")), expected);

    // Read into monitor 2's table (and its records), not onto its display.
    for (const char* name : {"monitor.icc", "monitor.cal"}) {
        selectTab(1);
        ASSERT_TRUE(form->importCalibrationFile(QString::fromStdString(home.file(name)))) << name;
        EXPECT_EQ(tableRamp(), expected) << name;
        EXPECT_EQ(form->MyMonitors()[1].origramparray, expected) << name;
        // An import uses the fixed brightness weights, not the colour space's.
        EXPECT_EQ(form->MyMonitors()[1].origramparrayX, brightnessCurve(expected, kFixedBrightnessWeights));
        EXPECT_TRUE(button("ButtonReset")->isEnabled());
        EXPECT_EQ(displays.ramp("two"), sampleRamp(2));
        // Restores monitor 2's record and table before the next file, so each import is checked
        // from the same start.
        form->MyMonitors()[1].origramparray = sampleRamp(2);
        form->refillCurrentMonitor();
    }
    // "Из файла" (and so the autoload list's file choice) takes them too.
    ASSERT_TRUE(form->readCurveFileIntoTable(QString::fromStdString(home.file("monitor.cal"))));
    EXPECT_EQ(tableRamp(), expected);
    EXPECT_EQ(form->dialogFileName().toStdString(), home.file("monitor.cal"));
}

TEST_F(MainWindowTest, CalibrationsThatCannotBeWrittenOrReadAreReportedAndChangeNothing)
{
    open();
    // An empty cell makes the table unreadable, so the export writes no file and the cursor goes
    // to row 5.
    type(5, Channel::Blue, "");
    std::vector<std::string> messages = test::answeringMessageBoxes(
        [&] { EXPECT_FALSE(form->exportCalibrationFile(QString::fromStdString(home.file("gap.icc")))); });
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(fileExists(home.file("gap.icc")));
    EXPECT_EQ(table()->currentIndex().row(), 5);
    // Refills the table from the monitor's record, which removes the empty cell before the
    // imports.
    form->refillCurrentMonitor();

    // A profile without the tag, and one of another class.
    writeFileAtomically(home.file("plain.icc"), calibrationlessProfile());
    // 200 bytes of 'x' are no profile at all, and the reader's own message is passed on.
    writeFileAtomically(home.file("printer.icm"), std::string(200, 'x'));
    messages = test::answeringMessageBoxes([&] {
        EXPECT_FALSE(form->importCalibrationFile(QString::fromStdString(home.file("plain.icc"))));
        EXPECT_FALSE(form->importCalibrationFile(QString::fromStdString(home.file("printer.icm"))));
    });
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Не удалось корректно прочитать файл \"" + home.file("plain.icc") +
                               "\": в профиле нет калибровки (тега vcgt)");
    EXPECT_NE(messages[1].find("not an ICC profile"), std::string::npos) << messages[1];
    // Both failed imports leave the table and the record on sample 1.
    EXPECT_EQ(tableRamp(), sampleRamp(1));
    EXPECT_EQ(form->MyMonitors()[0].origramparray, sampleRamp(1));
}

// "Экспорт в ICC…" driven as a user does: the file dialog takes `fileName` in the profiles'
// folder, and each dialog after it goes to `answer`. Returns the titles of the dialogs after the
// file dialog.
std::vector<std::string> exportThrough(QPushButton* exportButton, const QString& path,
                                       const std::function<void(QWidget*)>& answer)
{
    // Only the first file dialog gets the path. Every dialog after it, a file dialog too, goes to
    // answer.
    bool fileChosen = false;
    std::vector<std::string> titles = test::answeringModalDialogs(
        [&] { QTest::mouseClick(exportButton, Qt::LeftButton); },
        [&](QWidget* dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(dialog); files && !fileChosen) {
                fileChosen = true;
                files->selectFile(path);
                // Invoked by name so the dialog finishes with an accepted result, as when its save
                // button is pressed.
                QMetaObject::invokeMethod(files, "accept");
                return;
            }
            answer(dialog);
        });
    EXPECT_TRUE(fileChosen);
    // Drops the file dialog's own title, so callers see only the dialogs that follow it.
    if (!titles.empty())
        titles.erase(titles.begin());
    return titles;
}

// Clicks the button of `box` that has `role`.
void press(QWidget* dialog, QMessageBox::StandardButton which)
{
    auto* box = qobject_cast<QMessageBox*>(dialog);
    // An ASSERT in a void helper returns only from the helper; the calling test goes on.
    ASSERT_NE(box, nullptr);
    box->button(which)->click();
}

// A private bus taken for the system bus, with a stand-in colord knowing the first simulated
// monitor's output, and the second's with a default it may not change. The program keeps its
// system bus connection for the whole run: one bus serves every test, each with a colord of its own.
class MainWindowWithColord : public MainWindowTest
{
protected:
    // Static, so one bus lives from SetUpTestSuite to TearDownTestSuite and every test's window
    // connects to the same address.
    static inline test::PrivateBus* bus = nullptr;
    std::unique_ptr<test::StandInColord> colord;

    static void SetUpTestSuite() { bus = new test::PrivateBus; }
    static void TearDownTestSuite() { delete std::exchange(bus, nullptr); }

    void SetUp() override
    {
        MainWindowTest::SetUp();
        ::setenv("DBUS_SYSTEM_BUS_ADDRESS", bus->address().c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("XDG_SESSION_TYPE");
        colord = std::make_unique<test::StandInColord>(
            bus->address(), std::vector<test::ColordDeviceEntry>{{"\\\\.\\DISPLAY1\\Monitor0", "one", false},
                                                                 {"\\\\.\\DISPLAY2\\Monitor0", "two", true}});
    }
    void TearDown() override
    {
        colord.reset();
        MainWindowTest::TearDown();
    }
};

TEST_F(MainWindowWithColord, AnExportedProfileIsOfferedAsTheMonitorsCalibrationAndColordMakesItTheDefault)
{
    open();
    const QString folder = QString::fromStdString(home.file("data") + "/icc/");
    std::vector<std::string> questions;
    // Returns an answerer that records each message box's text and then presses the given button.
    const auto answerWith = [&](QMessageBox::StandardButton which) {
        return [&, which](QWidget* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                questions.push_back(box->text().toStdString());
            press(dialog, which);
        };
    };

    // "Нет": the profile stays a file, colord hears nothing.
    exportThrough(button("ButtonExportCalibration"), folder + "declined.icc", answerWith(QMessageBox::No));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Сделать этот профиль калибровкой монитора «Monitor One»?\nЦветовые настройки "
                            "рабочего стола (colord, GNOME, KDE) будут загружать её сами.");
    EXPECT_TRUE(fileExists(home.file("data") + "/icc/declined.icc"));
    EXPECT_TRUE(colord->takeCalls().isEmpty());

    // "Да": imported, added and made the default of the monitor's device.
    exportThrough(button("ButtonExportCalibration"), folder + "taken.icc", answerWith(QMessageBox::Yes));
    // The device is found by its XRANDR name, the file is made a profile, and that profile is
    // added to the device and made its default, in this order.
    EXPECT_EQ(colord->takeCalls(),
              QStringList({"FindDeviceByProperty XRANDR_name \\\\.\\DISPLAY1\\Monitor0",
                           "FindProfileByFilename taken.icc", "CreateProfile icc- temp Filename=taken.icc",
                           "one.AddProfile hard new", "one.MakeProfileDefault new"}));

    // A ".cal" file is no profile: nothing is asked.
    questions.clear();
    exportThrough(button("ButtonExportCalibration"), folder + "argyll.cal", answerWith(QMessageBox::Yes));
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(fileExists(home.file("data") + "/icc/argyll.cal"));
}

TEST_F(MainWindowWithColord, ColordsRefusalOrAbsenceIsToldAndTheProfileStays)
{
    open();
    const QString folder = QString::fromStdString(home.file("data") + "/icc/");
    std::vector<std::string> told;
    // Answers Yes to the question, then records the text of any later message box and closes it.
    const auto yesThenTell = [&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        if (box->button(QMessageBox::Yes)) {
            box->button(QMessageBox::Yes)->click();
            return;
        }
        told.push_back(box->text().toStdString());
        box->close();
    };

    selectTab(1); // a device whose default polkit does not let change
    exportThrough(button("ButtonExportCalibration"), folder + "locked.icc", yesThenTell);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("Служба colord отказалась назначить профиль монитору: "
                            "org.freedesktop.ColorManager.Device.NotAuthorized",
                            0),
              0u)
        << told[0];

    // With colord gone from the bus, the profile is still written and the user is told it was not
    // assigned.
    colord->leave();
    told.clear();
    exportThrough(button("ButtonExportCalibration"), folder + "alone.icc", yesThenTell);
    EXPECT_EQ(told, std::vector<std::string>{"Служба управления цветом colord недоступна: профиль сохранён, но не "
                                             "назначен монитору."});
    EXPECT_TRUE(fileExists(home.file("data") + "/icc/alone.icc"));
}

// A KDE Plasma Wayland session: KWin's outputs, offered in the question, take the profile.
class MainWindowOnKde : public MainWindowTest
{
protected:
    test::StandInCompositor kwin{false};

    void SetUp() override
    {
        MainWindowTest::SetUp();
        kwin.addOutput("DP-1", "Dell U2723QE", 0);
        kwin.addOutput("HDMI-A-1", "Eizo CG2700S", 0);
        kwin.offerKdeOutputManagement(12);
        ::setenv("XDG_SESSION_TYPE", "wayland", 1);
        ::setenv("XDG_RUNTIME_DIR", kwin.runtimeFolder().c_str(), 1);
        ::setenv("WAYLAND_DISPLAY", kwin.socketName().c_str(), 1);
        ::unsetenv("RAMPELLO_DISPLAYS");
    }
    void TearDown() override
    {
        ::unsetenv("XDG_SESSION_TYPE");
        ::unsetenv("WAYLAND_DISPLAY");
        MainWindowTest::TearDown();
    }
};

// KDE Plasma's Wayland sessions give the window no monitors: the user brings a calibration in,
// exports it, and picks the output.
TEST_F(MainWindowOnKde, TheProfileBecomesTheChosenOutputsAndRefusalsAreTold)
{
    // openNoDisplay gives a backend without monitors, as the window has in this session.
    backend = openNoDisplay();
    form = std::make_unique<MainWindow>(*backend, ProgramPaths{program.path() + "/", "Rampello"});
    form->FirstDisplay();
    // A .cal file is imported first, so the export has a calibration to write.
    writeCalFile(home.file("argyll.cal"), sampleRamp(3), "2026-12-15");
    ASSERT_TRUE(form->importCalibrationFile(QString::fromStdString(home.file("argyll.cal"))));
    const QString folder = QString::fromStdString(home.path() + "/"); // where the import was
    QStringList offered;
    std::vector<std::string> told;
    // Picks the output `index` in the question, or cancels it with -1; message boxes are read.
    const auto choose = [&](int index) {
        return [&, index](QWidget* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                told.push_back(box->text().toStdString());
                box->close();
                return;
            }
            auto* choice = dialog->findChild<QComboBox*>();
            ASSERT_NE(choice, nullptr);
            EXPECT_EQ(choice->accessibleName().toStdString(), "Монитор");
            offered.clear();
            for (int i = 0; i < choice->count(); ++i)
                offered << choice->itemText(i);
            // Escape cancels the output question.
            if (index < 0) {
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            choice->setCurrentIndex(index);
            QTest::keyClick(dialog, Qt::Key_Return);
        };
    };

    // Index 1 picks the second output, so only HDMI-A-1 takes the profile and DP-1 is never
    // applied.
    exportThrough(button("ButtonExportCalibration"), folder + "kde.icc", choose(1));
    EXPECT_EQ(offered, QStringList({"Stand-in Dell U2723QE (DP-1)", "Stand-in Eizo CG2700S (HDMI-A-1)"}));
    EXPECT_TRUE(told.empty()) << told.front();
    EXPECT_EQ(readVcgtProfile(home.file("kde.icc")), sampleRamp(3));
    EXPECT_EQ(kwin.kdeProfile("HDMI-A-1").path, home.file("kde.icc"));
    EXPECT_EQ(kwin.kdeProfile("HDMI-A-1").source, 1);
    EXPECT_EQ(kwin.kdeProfile("DP-1").applied, 0);

    // Cancelled: nothing more is set.
    exportThrough(button("ButtonExportCalibration"), folder + "kept.icc", choose(-1));
    // After the cancel, HDMI-A-1's applied count stays at one and DP-1's at zero.
    EXPECT_EQ(kwin.kdeProfile("HDMI-A-1").applied, 1);
    EXPECT_EQ(kwin.kdeProfile("DP-1").applied, 0);

    // From here on the compositor refuses configurations with this reason, which the message
    // passes on; the file stays written.
    kwin.refuseKdeConfigurations("the output is in HDR mode");
    exportThrough(button("ButtonExportCalibration"), folder + "refused.icc", choose(0));
    EXPECT_EQ(told, std::vector<std::string>{
                        "KDE Plasma отказалась назначить профиль монитору «DP-1»: the output is in HDR mode"});
    EXPECT_TRUE(fileExists(home.file("refused.icc")));
}

// Their place in the Tab chain: TabGoesThroughTheControlsAsTheyAreRead.
TEST_F(MainWindowTest, TheCalibrationButtonsAndTheirDefaults)
{
    open();
    EXPECT_EQ(button("ButtonImportCalibration")->text().toStdString(), "Импорт из ICC/.cal…");
    EXPECT_EQ(button("ButtonExportCalibration")->text().toStdString(), "Экспорт в ICC…");
    EXPECT_EQ(CalibrationFiles::defaultFolder().toStdString(), home.file("data") + "/icc");
    // Spaces and the slash become underscores, so " / " gives three, and the date follows before
    // ".icc".
    EXPECT_EQ(CalibrationFiles::defaultFileName("Dell U2412M / left", QDate(2026, 12, 14)).toStdString(),
              "Dell_U2412M___left_2026-12-14.icc");
}

TEST_F(MainWindowTest, TheSaveDialogGivesTheTypedNameTheExtensionOfTheChosenFilter)
{
    open();
    const auto dialog = CurveFileDialogs::saveDialog(form.get(), QString::fromStdString(home.path()));
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Сохранение значений LUT");
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    // The name field starts as "curve_" without an extension.
    EXPECT_EQ(name->text().toStdString(), "curve_");

    dialog->selectNameFilter(CurveFileDialogs::saveFilters()[1]);
    // selectNameFilter does not emit filterSelected, so the signal is emitted by hand, as a user's
    // choice of filter would emit it.
    emit dialog->filterSelected(CurveFileDialogs::saveFilters()[1]);
    EXPECT_EQ(name->text().toStdString(), "curve_.crv1");
    dialog->selectNameFilter(CurveFileDialogs::saveFilters()[2]);
    emit dialog->filterSelected(CurveFileDialogs::saveFilters()[2]);
    EXPECT_EQ(name->text().toStdString(), "curve_.txt");

    // "CRV3" in capitals is not taken as crv3, so the chosen filter, the .txt one, decides the
    // kind.
    dialog->selectFile(QString::fromStdString(home.file("table.CRV3")));
    const CurveSaveTarget target = CurveFileDialogs::saveTarget(*dialog);
    EXPECT_EQ(target.kind, CurveFileKind::Txt) << "an extension in capitals leaves the filter to decide";
    EXPECT_EQ(target.path, home.file("table.CRV3"));
}

TEST_F(MainWindowTest, TheAutoloadWarningShowsWhenTheStartUpEntryNamesAnotherProgram)
{
    AutostartEntry entry;
    // The start-up entry names the program at another place, so the warning shows at start.
    ASSERT_TRUE(entry.write(autoloadValue("/old/place/Rampello", {{"/c/a.crv3", true}})));
    open();
    showActive();
    auto* warning = child<QWidget>("AutoloadWarning");
    auto* smallSign = child<QToolButton>("ButtonShowWarning");
    EXPECT_TRUE(warning->isVisible());
    EXPECT_FALSE(smallSign->isVisible());

    // Hiding the warning shows the small sign, and clicking the sign brings the warning back.
    QTest::mouseClick(child<QToolButton>("ButtonHideWarning"), Qt::LeftButton);
    EXPECT_FALSE(warning->isVisible());
    EXPECT_TRUE(smallSign->isVisible());
    QTest::mouseClick(smallSign, Qt::LeftButton);
    EXPECT_TRUE(warning->isVisible());
    EXPECT_FALSE(smallSign->isVisible());

    ASSERT_TRUE(entry.write(autoloadValue(program.path() + "/Rampello", {{"/c/a.crv3", true}})));
    // TestWarningRegPath reads the entry again; it now names this program, so both the warning and
    // the sign hide.
    form->TestWarningRegPath();
    EXPECT_FALSE(warning->isVisible());
    EXPECT_FALSE(smallSign->isVisible());
}

// The warning sign is fetched from the style only when the warning first shows: it must be there
// whether the warning shows at the start or appears later (the settings dialog rechecks the entry).
TEST_F(MainWindowTest, TheAutoloadWarningCarriesItsSignWhetherShownAtTheStartOrLater)
{
    // The reference sign from the same style at 20 × 20, the size both sign widgets are compared
    // at.
    const QImage sign =
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(20, 20).toImage();
    const auto expectSigns = [this, &sign] {
        ASSERT_TRUE(child<QWidget>("AutoloadWarning")->isVisible());
        EXPECT_EQ(child<QLabel>("WarningSign")->pixmap().toImage(), sign);
        // The small sign that stands in for the hidden warning shows the same icon.
        QTest::mouseClick(child<QToolButton>("ButtonHideWarning"), Qt::LeftButton);
        auto* smallSign = child<QToolButton>("ButtonShowWarning");
        ASSERT_TRUE(smallSign->isVisible());
        EXPECT_FALSE(smallSign->icon().isNull());
        EXPECT_EQ(smallSign->icon().pixmap(20, 20).toImage(), sign);
    };
    AutostartEntry entry;

    SCOPED_TRACE("shown at the start");
    ASSERT_TRUE(entry.write(autoloadValue("/old/place/Rampello", {{"/c/a.crv3", true}})));
    open();
    showActive();
    expectSigns();

    SCOPED_TRACE("shown while the window is open");
    ASSERT_TRUE(entry.write(autoloadValue(program.path() + "/Rampello", {{"/c/a.crv3", true}})));
    // A fresh window starts with a matching entry and shows no warning. The entry then changes and
    // is rechecked, so the sign must also be fetched when the warning first shows later.
    form.reset();
    open();
    showActive();
    ASSERT_FALSE(child<QWidget>("AutoloadWarning")->isVisible());
    ASSERT_TRUE(entry.write(autoloadValue("/old/place/Rampello", {{"/c/a.crv3", true}})));
    form->TestWarningRegPath();
    expectSigns();
}

TEST_F(MainWindowTest, ClosingWritesTheSettingsThatTheNextStartReads)
{
    open();
    showActive();
    child<QCheckBox>("CheckBrightness")->click();
    EXPECT_TRUE(child<LutChart>("Chart")->isSeriesVisible(LutChart::Brightness));
    child<QCheckBox>("CheckRed")->click();
    EXPECT_FALSE(child<LutChart>("Chart")->isSeriesVisible(LutChart::Red));
    // close() writes Rampello.ini into the data folder, storing the boxes' states as 1 and 0.
    ASSERT_TRUE(form->close());

    const std::string settings = home.file("data/Vortanov/Rampello/Rampello.ini");
    ASSERT_TRUE(fileExists(settings));
    const std::string text = readFileBytes(settings);
    EXPECT_NE(text.find("Brightness=1"), std::string::npos);
    EXPECT_NE(text.find("Red=0"), std::string::npos);

    // The next window reads the file back, and its boxes and chart series follow it.
    open();
    EXPECT_TRUE(child<QCheckBox>("CheckBrightness")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("CheckRed")->isChecked());
    EXPECT_FALSE(child<LutChart>("Chart")->isSeriesVisible(LutChart::Red));
}

TEST_F(MainWindowTest, AStoredPlacementOfAnySizeOpensAWindowThatFitsTheDesktop)
{
    const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
    ASSERT_GE(desktop.width(), 600);
    ASSERT_GE(desktop.height(), 400);
    // The rows: an ordinary rectangle kept as stored; edges at the int limit, shrunk to the
    // desktop and moved to 0,0; and right and bottom lying before left and top, which gives the
    // 500 × 356 minimum at the stored top-left.
    const struct
    {
        const char* name;
        const char* edges; // left, top, right, bottom
        QRect expected;
    } rows[] = {
        {"as_stored", "10 20 610 420", QRect(10, 20, 600, 400)},
        {"larger_than_the_desktop", "10 20 2147483647 2147483647",
         QRect(QPoint(0, 0), desktop)}, // moved back so that its edges can be reached
        {"right_of_left_and_bottom_above_top", "300 200 -2147483648 100", QRect(300, 200, 500, 356)},
    };
    const std::string folder = home.file("data/Vortanov/Rampello/");
    createFolders(folder);
    for (const auto& row : rows) {
        // Splits the edges so each can be written under its own ini key.
        std::istringstream edges(row.edges);
        std::string left, top, right, bottom;
        edges >> left >> top >> right >> bottom;
        writeFileAtomically(folder + "Rampello.ini",
                            "[APP_WINDOW]\nPlacement_TL_X=" + left + "\nPlacement_TL_Y=" + top +
                                "\nPlacement_BR_X=" + right + "\nPlacement_BR_Y=" + bottom + "\n");
        // open() replaces form and backend each round, so every row starts a fresh window that
        // reads the file just written.
        open();
        // Compared as text, so a failure prints both rectangles readably.
        const auto text = [](const QRect& r) {
            return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
                   "x" + std::to_string(r.height());
        };
        EXPECT_EQ(text(form->geometry()), text(row.expected)) << row.name;
    }
}

TEST_F(MainWindowTest, TheOverseersNoticeReachesTheSettingsButtonAndTheCorrectionWindows)
{
    open();
    std::vector<bool> button;
    std::vector<bool> watching;
    QObject::connect(form.get(), &MainWindow::overseerButtonChanged,
                     [&](bool pressed) { button.push_back(pressed); });
    QObject::connect(form.get(), &MainWindow::overseerWatchingChanged,
                     [&](bool on) { watching.push_back(on); });
    // Three notices give two button changes, pressed then released, and three watching changes, on
    // then off twice. The third notice leaves the button as it is.
    form->OverseerState(1, 0);
    form->OverseerState(0, 1);
    form->OverseerState(2, 1);
    EXPECT_EQ(button, (std::vector<bool>{true, false}));
    EXPECT_EQ(watching, (std::vector<bool>{true, false, false}));
}

// Run at QT_SCALE_FACTOR 1 and 2, on a 1280 x 1024 screen.
TEST_F(MainWindowTest, TheChartTitleAndTheLayoutShowWholeWithTheSkinInForce)
{
    open();
    showActive();
    ASSERT_FALSE(qApp->styleSheet().isEmpty()) << "the built-in skin is on by default";
    auto* title = child<QLabel>("LabelChartTitle");
    // The chart title must fit the label's contents width whole, with the skin's font.
    EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->contentsRect().width())
        << "the title is cut";
    // The window must be at least as large as its layout's minimum, and its own minimum must never
    // fall below 500 × 356.
    const QSize needed = form->layout()->totalMinimumSize();
    EXPECT_GE(form->width(), needed.width());
    EXPECT_GE(form->height(), needed.height());
    EXPECT_GE(form->minimumWidth(), 500) << "never smaller than designed";
    EXPECT_GE(form->minimumHeight(), 356);
}

TEST_F(MainWindowTest, AWindowStoredLargerThanTheFreeAreaOpensWithinIt)
{
    // A whole 1280 x 1024 screen of a scale-1 session: at scale 2 the screen is half as large.
    const std::string folder = home.file("data/Vortanov/Rampello/");
    createFolders(folder);
    writeFileAtomically(folder + "Rampello.ini", "[APP_WINDOW]\nPlacement_TL_X=0\nPlacement_TL_Y=0\n"
                                                 "Placement_BR_X=1280\nPlacement_BR_Y=1024\n");
    open();
    showActive();
    const QRect area = form->screen()->availableGeometry();
    // The frame, with its decorations, must lie inside the screen's free area, and the minimum
    // size must allow that.
    EXPECT_TRUE(area.contains(form->frameGeometry())) << "the window reaches past the screen";
    EXPECT_LE(form->minimumHeight(), area.height());
    EXPECT_LE(form->minimumWidth(), area.width());
}

TEST_F(MainWindowTest, TabGoesThroughTheControlsAsTheyAreRead)
{
    open();
    showActive();
    child<QTabBar>("MonitorTabs")->setFocus();
    std::vector<std::string> visited;
    // At most 30 steps; the walk ends as soon as focus returns to the tab bar.
    for (int step = 0; step < 30; ++step) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // Focus on an unnamed or Qt-internal widget counts for its nearest named parent.
        while (focus->objectName().isEmpty() || focus->objectName().startsWith("qt_"))
            focus = focus->parentWidget(); // a cell editor or the box's line edit
        visited.push_back(focus->objectName().toStdString());
        // In the table Tab moves between the cells; Ctrl+Tab leaves it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        focus == table() ? Qt::ControlModifier : Qt::NoModifier);
        if (QApplication::focusWidget() == child<QTabBar>("MonitorTabs"))
            break;
    }
    const std::vector<std::string> expected{
        "MonitorTabs",     "ButtonFromLUT",   "ButtonReset",     "ButtonToLUT",
        "ButtonFromFile",  "ButtonToFile",    "ButtonImportCalibration", "ButtonExportCalibration",
        "LutTable",        "ButtonCorrection", "ComboColorSpace", "ButtonSettings",
        "ButtonHelp",      "CheckBrightness", "CheckRed",        "CheckGreen",      "CheckBlue"};
    EXPECT_EQ(visited, expected);
}

// The program folder's correction part cannot be had: opening a tool says which file and why, the
// button and the colour-space box are as before, and the main window goes on (a tool that can be
// had opens afterwards).
struct BrokenPartRow
{
    const char* name;
    std::function<void(const std::string& part)> make; // puts what the folder holds at `part`
    const char* reason;                                // part of the loader's reason
};
using test::PrintTo;

class MainWindowWithoutCorrectionPart : public MainWindowTest,
                                        public testing::WithParamInterface<BrokenPartRow>
{
};

TEST_P(MainWindowWithoutCorrectionPart, SaysWhyTheToolDoesNotOpenAndGoesOn)
{
    // The part's path in the program folder; each row puts something different there, or nothing.
    const std::string part = program.file(ProgramPart::kCorrectionPart);
    GetParam().make(part);
    open();
    // Switches from the linked tool to loading the part from the program folder.
    form->setCorrectionTools(CorrectionToolPart::factory(program.path() + "/"));
    showActive();

    for (int attempt = 0; attempt < 2; ++attempt) { // the part is tried once; the reason stays
        const std::vector<std::string> messages = test::answeringMessageBoxes(
            [&] { QTest::mouseClick(button("ButtonCorrection"), Qt::LeftButton); });
        ASSERT_EQ(messages.size(), 1u);
        // The message starts with the part's path and goes on with the loader's reason.
        EXPECT_EQ(messages[0].rfind("Ошибка при создании формы: не удалось загрузить \"" + part + "\": ", 0),
                  0u)
            << messages[0];
        EXPECT_NE(messages[0].find(GetParam().reason), std::string::npos) << messages[0];
        EXPECT_FALSE(button("ButtonCorrection")->isChecked());
        EXPECT_FALSE(form->MyMonitors()[0].ButtonDown);
        EXPECT_TRUE(colorSpaceBox()->isEnabled());
        // No correction window, the button up and the colour-space box enabled: the state before
        // the click.
        EXPECT_EQ(form->monitorWindows().correctionWindow(0), nullptr);
    }

    // With the linked tool back, the button opens a tool whose restore point is monitor 1's ramp.
    form->setCorrectionTools(CorrectionWindowTool::open);
    QTest::mouseClick(button("ButtonCorrection"), Qt::LeftButton);
    EXPECT_TRUE(button("ButtonCorrection")->isChecked());
    CorrectionTool* tool = CorrectionTool::of(form->monitorWindows().correctionWindow(0));
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->restorePoint(), sampleRamp(1));
    // Closing the tool without a question releases the correction button.
    tool->closeWithoutAsking();
    EXPECT_FALSE(button("ButtonCorrection")->isChecked());
}

INSTANTIATE_TEST_SUITE_P(
    Parts, MainWindowWithoutCorrectionPart,
    testing::Values(BrokenPartRow{"missing", [](const std::string&) {}, "No such file"},
                    BrokenPartRow{
                        "not_a_library",
                        [](const std::string& part) { writeFileAtomically(part, std::string(200, 'x')); },
                        "invalid ELF header"},
                    // A library that is none of Rampello's: the C math library, loaded already.
                    BrokenPartRow{"without_the_entry",
                                  [](const std::string& part) {
                                      // A symlink, so the part's name leads to a real library file
                                      // that loads.
                                      std::filesystem::create_symlink("/lib/x86_64-linux-gnu/libm.so.6",
                                                                      part);
                                  },
                                  "rampello_correction_tool"}),
    test::RowName());

} // namespace
} // namespace rampello
