// The settings dialog beside the main window on simulated displays, driven through its buttons
// as a user drives it.

#include "SettingsDialog.h"
#include "AutostartEntry.h"
#include "ErrorLog.h"
#include "FileSizeLimit.h"
#include "LoaderTexts.h"
#include "MainWindow.h"
#include "SimulatedDisplays.h"
#include "TextFile.h"
#include "WidgetTestApplication.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace rampello {
namespace {

using test::sampleRamp;

// Each test gets fresh home, program and curve folders and two simulated monitors. The backend,
// main window and dialog are built only when the test calls open(), so a test can first write an
// autostart entry or create folders for those objects to find.
class SettingsDialogTest : public testing::Test
{
protected:
    test::TemporaryFolder home;    // the user's data and configuration folders
    test::TemporaryFolder program; // the program folder
    test::TemporaryFolder curves;
    test::SimulatedDisplays displays{test::SimulatedDisplays::kTwoMonitors};
    std::unique_ptr<DisplayGamma> backend;
    std::unique_ptr<MainWindow> form;
    std::unique_ptr<SettingsDialog> dialog;

    // The XDG variables point the user's data and configuration folders into the temporary home,
    // so the settings file, the error log and the autostart entry all land there. They are set
    // before any window is built.
    void SetUp() override
    {
        test::widgetApplication();
        ::setenv("XDG_DATA_HOME", home.file("data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
    }
    // The dialog was built on the main window, so it is released first.
    void TearDown() override
    {
        dialog.reset();
        form.reset();
    }

    // This is the program path the autostart entry is expected to name: the temporary program
    // folder plus the program file name that open() passes to ProgramPaths.
    std::string programPath() const { return program.path() + "/Rampello"; }
    AutostartEntry entry() const { return AutostartEntry(home.file("config/autostart/Rampello.desktop")); }
    std::string settingsFile() const { return home.file("data/Vortanov/Rampello/Rampello.ini"); }

    // Builds the gamma backend over the simulated displays' folder, then the main window with the
    // temporary program folder, then the dialog on that window, and finally calls FirstDisplay on
    // the window.
    void open()
    {
        backend = openSimulatedDisplayGamma(displays.folder());
        form = std::make_unique<MainWindow>(*backend, ProgramPaths{program.path() + "/", "Rampello"});
        dialog = std::make_unique<SettingsDialog>(*form);
        form->FirstDisplay();
    }
    // The settings button of the main window, pressed: the dialog shows.
    void showDialog()
    {
        // The dialog is shown by checking the main window's toggle button rather than by calling
        // show(), so each test also covers the link from that button to the dialog.
        child<QToolButton>(form.get(), "ButtonSettings")->setChecked(true);
        ASSERT_TRUE(dialog->isVisible());
    }

    // A missing child fails the current test with its name, but EXPECT_NE lets the test go on, so
    // the caller still receives null.
    template <typename Widget> Widget* child(QWidget* parent, const char* name) const
    {
        auto* widget = parent->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QPushButton* button(const char* name) const { return child<QPushButton>(dialog.get(), name); }
    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    QListWidget* list() const { return child<QListWidget>(dialog.get(), "AutoloadList"); }
    // Renders each autoload row as its tick state followed by the row text. For example, a ticked
    // first row naming /curves/a.crv3 gives "[x] 1. /curves/a.crv3", and an empty row shows "-"
    // after its number.
    std::vector<std::string> shownLines() const
    {
        std::vector<std::string> lines;
        for (int k = 0; k < list()->count(); ++k)
            lines.push_back((list()->item(k)->checkState() == Qt::Checked ? "[x] " : "[ ] ") +
                            list()->item(k)->text().toStdString());
        return lines;
    }
    // The file field takes `path`, then "Заменить" on line `line`.
    void replaceLine(int line, const std::string& path) const
    {
        list()->setCurrentRow(line);
        child<QLineEdit>(dialog.get(), "FileField")->setText(QString::fromStdString(path));
        click("ButtonReplace");
    }
    // Writes a curve file holding sampleRamp(seed) into the curves folder and returns its path, so
    // a monitor's ramp can later be compared with that same sample.
    std::string curveFile(const std::string& name, int seed) const
    {
        const std::string path = curves.file(name);
        writeFileAtomically(path, test::crv3Text(sampleRamp(seed)));
        return path;
    }
};

TEST_F(SettingsDialogTest, CreateChangeAndCancelTheAutoloadEntryAndCloseWritesTheList)
{
    open();
    showDialog();
    // On a fresh start, with no autostart entry, the dialog shows two empty unticked rows and the
    // create caption, and both cancel and load are disabled.
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"[ ] 1. -", "[ ] 2. -"}));
    EXPECT_EQ(button("ButtonCreate")->text().toStdString(), "Создать");
    EXPECT_FALSE(button("ButtonCancel")->isEnabled());
    EXPECT_FALSE(button("ButtonLoad")->isEnabled());

    const std::string left = "/curves/left monitor.crv3";
    replaceLine(0, left);
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"[x] 1. " + left, "[ ] 2. -"}));
    click("ButtonCreate");
    // Creating writes the entry as the program path plus each row's file and tick state. The empty
    // second row is written as "-" and unticked.
    EXPECT_EQ(entry().read(), autoloadValue(programPath(), {{left, true}, {"-", false}}));
    // Once an entry exists, the main button shows its change caption, and cancel and load become
    // usable.
    EXPECT_EQ(button("ButtonCreate")->text().toStdString(), "Изменить");
    EXPECT_TRUE(button("ButtonCancel")->isEnabled());
    EXPECT_TRUE(button("ButtonLoad")->isEnabled());

    // The list moves: the right monitor's file goes first.
    const std::string right = "/curves/right.crv3";
    replaceLine(1, right);
    list()->setCurrentRow(1);
    // Moving row 1 up swaps it with row 0 and keeps it selected. At the top row, the up button is
    // disabled.
    QTest::mouseClick(child<QToolButton>(dialog.get(), "ButtonUp"), Qt::LeftButton);
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_FALSE(child<QToolButton>(dialog.get(), "ButtonUp")->isEnabled());
    click("ButtonCreate");
    EXPECT_EQ(entry().read(), autoloadValue(programPath(), {{right, true}, {left, true}}));

    // Unticking a line writes it as "-"; shown again, the line comes back from the settings file.
    list()->item(1)->setCheckState(Qt::Unchecked);
    click("ButtonCreate");
    EXPECT_EQ(entry().read(), autoloadValue(programPath(), {{right, true}, {"-", false}}));
    // Closing the dialog also releases the main window's settings button and saves the settings
    // file.
    dialog->close();
    EXPECT_FALSE(child<QToolButton>(form.get(), "ButtonSettings")->isChecked());
    const std::string ini = readFileBytes(settingsFile());
    // Each key is searched from the position of the previous match, so a key that is out of order
    // is not found. The unticked second row still stores its file here, with ParamCheck1=0.
    const std::vector<std::string> order = {
        "Count=2",    "IsDelay=",        "Delay=",        "Rampwarden=",    "RampwardenForceLoad=",
        "TimerLoad=", "Param0=" + right, "ParamCheck0=1", "Param1=" + left, "ParamCheck1=0"};
    size_t at = 0;
    for (const std::string& key : order) {
        const size_t found = ini.find(key, at);
        ASSERT_NE(found, std::string::npos) << key << " in order in\n" << ini;
        at = found;
    }
    showDialog();
    // On reopening, the rows come from the settings file, so the unticked second row keeps its
    // path instead of the "-" written to the entry.
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"[x] 1. " + right, "[ ] 2. " + left}));

    // Cancel removes the entry, so reading it gives no value, and the buttons return to their
    // no-entry state.
    click("ButtonCancel");
    EXPECT_EQ(entry().read(), std::nullopt);
    EXPECT_EQ(button("ButtonCreate")->text().toStdString(), "Создать");
    EXPECT_FALSE(button("ButtonCancel")->isEnabled());
    EXPECT_FALSE(button("ButtonLoad")->isEnabled());

    // Released on the main window, the settings button closes the dialog.
    child<QToolButton>(form.get(), "ButtonSettings")->setChecked(false);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(SettingsDialogTest, PathWithALineBreakIsRefusedWithAMessageAndTheEntryStays)
{
    // Written by hand (or by another program): the entry can hold any path.
    ASSERT_TRUE(entry().write(autoloadValue(programPath(), {{"/curves/a\n.crv3", true}})));
    const std::string before = readFileBytes(entry().path());
    open();
    showDialog();
    EXPECT_EQ(button("ButtonCreate")->text().toStdString(), "Изменить");
    // Message boxes are answered automatically and their texts collected. Exactly one must appear,
    // and it must mention the line break.
    const std::vector<std::string> messages = test::answeringMessageBoxes([&] { click("ButtonCreate"); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("перевод строки"), std::string::npos) << messages[0];
    // The refused write leaves the entry file byte for byte as it was, and cancel stays enabled
    // because the entry still exists.
    EXPECT_EQ(readFileBytes(entry().path()), before);
    EXPECT_TRUE(button("ButtonCancel")->isEnabled());
}

TEST_F(SettingsDialogTest, RefusedWriteShowsTheFailureStateAndKeepsThePreviousEntry)
{
    open();
    showDialog();
    replaceLine(0, "/curves/a.crv3");
    click("ButtonCreate");
    const std::string before = readFileBytes(entry().path());
    replaceLine(1, "/curves/b.crv3");
    {
        // A file size limit of 16 is in force only inside this block, so the second create fails
        // to write the entry.
        const test::FileSizeLimit full(16);
        click("ButtonCreate");
    }
    // After the failed write, the buttons show the no-entry state, yet the file on disk keeps the
    // bytes of the first entry.
    EXPECT_FALSE(button("ButtonCancel")->isEnabled());
    EXPECT_FALSE(button("ButtonLoad")->isEnabled());
    EXPECT_EQ(readFileBytes(entry().path()), before);
}

TEST_F(SettingsDialogTest, FileFieldTakesTheFoundFileAndTheMainWindowsCurveFilesAndEscReleasesTheButton)
{
    open();
    showDialog();
    // Its icon is asked of the style only when the dialog first shows.
    EXPECT_FALSE(child<QToolButton>(dialog.get(), "ButtonFind")->icon().isNull());
    QString startedIn;
    // A lambda replaces the file chooser: it records the start folder and returns a fixed path, so
    // no real dialog opens.
    dialog->askCurveFile = [&](QWidget*, const QString& startFolder) {
        startedIn = startFolder;
        return QString("/curves/found.crv3");
    };
    QTest::mouseClick(child<QToolButton>(dialog.get(), "ButtonFind"), Qt::LeftButton);
    // The chooser starts in the main window's curve folder, which here is the program folder with
    // a trailing slash.
    EXPECT_EQ(startedIn, form->curveStartFolder());
    EXPECT_EQ(startedIn.toStdString(), program.path() + "/");
    QLineEdit* field = child<QLineEdit>(dialog.get(), "FileField");
    EXPECT_EQ(field->text().toStdString(), "/curves/found.crv3");

    // A curve file chosen on the main window reaches the dialog as a signal and also fills the
    // field.
    emit form->curveFileChosen("/curves/saved.crv3");
    EXPECT_EQ(field->text().toStdString(), "/curves/saved.crv3");

    // Escape hides the dialog and unchecks the main window's settings button, just as close()
    // does.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(child<QToolButton>(form.get(), "ButtonSettings")->isChecked());
}

TEST_F(SettingsDialogTest, MovedProgramShowsTheWarningUntilChange)
{
    // The entry names a program path other than programPath(), so the main window shows its
    // warning from the start.
    ASSERT_TRUE(entry().write(autoloadValue("/old/place/Rampello", {{"/curves/a.crv3", true}})));
    open();
    QWidget* warning = child<QWidget>(form.get(), "AutoloadWarning");
    EXPECT_TRUE(warning->isVisibleTo(form.get()));
    showDialog();
    EXPECT_EQ(button("ButtonCreate")->text().toStdString(), "Изменить");
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"[x] 1. /curves/a.crv3", "[ ] 2. -"}));
    EXPECT_TRUE(warning->isVisibleTo(form.get()));
    // Change rewrites the entry with the current program path, which hides the warning.
    click("ButtonCreate");
    EXPECT_FALSE(warning->isVisibleTo(form.get()));
    EXPECT_EQ(autoloadProgramPath(*entry().read()), programPath());
}

TEST_F(SettingsDialogTest, LoadNowWritesTheRegisteredFilesAndLogsWhenMonitorsAreFewer)
{
    const std::string one = curveFile("one.crv3", 5);
    const std::string two = curveFile("two.crv3", 6);
    const std::string three = curveFile("three.crv3", 7);
    // Three files are registered but only two monitors are simulated, so the third file has no
    // monitor to go to. The data folders are made by hand so that the error log can be written
    // into them.
    ASSERT_TRUE(entry().write(autoloadValue(programPath(), {{one, true}, {two, true}, {three, true}})));
    ::mkdir(home.file("data").c_str(), 0755);
    ::mkdir(home.file("data/Vortanov").c_str(), 0755);
    ::mkdir(home.file("data/Vortanov/Rampello").c_str(), 0755);
    open();
    showDialog();
    // Before loading, the first monitor must differ from the sample, so the equality checked
    // afterwards shows that the load changed it.
    EXPECT_NE(displays.ramp("one"), sampleRamp(5));
    click("ButtonLoad");
    EXPECT_EQ(displays.ramp("one"), sampleRamp(5));
    EXPECT_EQ(displays.ramp("two"), sampleRamp(6));
    // The main window shows the loaded LUT of its monitor.
    QTableView* table = child<QTableView>(form.get(), "LutTable");
    // Row 10 of the table's red column must show the red value at index 10 of the first file's
    // ramp.
    EXPECT_EQ(table->model()->index(10, int(Channel::Red)).data().toString().toInt(),
              rampValue(sampleRamp(5), Channel::Red, 10));
    // The log holds the fewer-monitors text because the registered files outnumber the monitors.
    const std::string log = readFileBytes(home.file("data/Vortanov/Rampello/RampelloErrorLog.txt"));
    EXPECT_NE(log.find(LoaderTexts::fewerMonitorsText().toStdString()), std::string::npos) << log;

    // Ctrl+Alt+W of the main window does the same.
    displays.setRamp("two", identityRamp());
    // The second monitor was reset to identity, so a matching ramp here shows that the window's
    // load request wrote it again.
    emit form->loadAutoloadFilesRequested();
    EXPECT_EQ(displays.ramp("two"), sampleRamp(6));
}

// Test tabs, and a file read onto one of them, add entries to the main window's table with no
// display behind them: loading now counts the displays.
TEST_F(SettingsDialogTest, LoadNowWithTestTabsShownStillCountsTheDisplays)
{
    const std::string one = curveFile("one.crv3", 5);
    const std::string two = curveFile("two.crv3", 6);
    const std::string three = curveFile("three.crv3", 7);
    ASSERT_TRUE(entry().write(autoloadValue(programPath(), {{one, true}, {two, true}, {three, true}})));
    std::filesystem::create_directories(home.file("data/Vortanov/Rampello"));
    open();
    // The window is shown and made active so that its key shortcuts reach it.
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // This shortcut brings up the test tabs. Tab 2 is then selected and the third file is read
    // onto it, which gives the table three entries although only two displays exist.
    QTest::keySequence(form.get(), QKeySequence("Shift+Ctrl+Alt+I"));
    child<QTabBar>(form.get(), "MonitorTabs")->setCurrentIndex(2);
    ASSERT_TRUE(form->readCurveFileIntoTable(QString::fromStdString(three)));
    ASSERT_EQ(form->MyMonitors().count(), 3) << "the test tab has an entry of its own";

    // Loading must count the two real displays rather than the table's three entries. Both
    // monitors get their ramps, and the log holds the fewer-monitors line alone, with a single
    // newline.
    QTest::keySequence(form.get(), QKeySequence("Ctrl+Alt+W"));
    EXPECT_EQ(displays.ramp("one"), sampleRamp(5));
    EXPECT_EQ(displays.ramp("two"), sampleRamp(6));
    const std::string log = readFileBytes(home.file("data/Vortanov/Rampello/RampelloErrorLog.txt"));
    const std::string warning = LoaderTexts::fewerMonitorsText().toStdString();
    ASSERT_NE(log.find(warning), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << "the warning alone:\n" << log;
}

// The square's sides are 50 to 500: a side typed below 50 is not taken.
TEST_F(SettingsDialogTest, TheTestSquareSidesTakeNothingBelowFifty)
{
    open();
    showDialog();
    // Page 2 holds the test square sides.
    child<QTabWidget>(dialog.get(), "Pages")->setCurrentIndex(2);
    for (const char* name : {"SpinWidth", "SpinHeight"}) {
        SCOPED_TRACE(name);
        QSpinBox* field = child<QSpinBox>(dialog.get(), name);
        field->setFocus(Qt::TabFocusReason);
        // Ctrl+A selects the whole value so that typing "2" replaces it. Return commits the value,
        // and 2 ends as 50 both in the field and in the stored size.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, "2");
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->value(), 50);
        const TTableSize& size = form->settings().TableSize;
        EXPECT_EQ(std::string(name) == "SpinWidth" ? size.WidthTestSquare : size.HeightTestSquare, 50);
        // Pressing the down arrow at the minimum leaves the value at 50.
        QTest::keyClick(field, Qt::Key_Down);
        EXPECT_EQ(field->value(), 50) << "the arrows stop at 50";
    }
}

// The window manager draws the windows' borders here: the option says so and stays as stored.
TEST_F(SettingsDialogTest, TheExtendedBordersOptionSaysTheWindowManagerDrawsTheBorders)
{
    open();
    // The option is stored before the dialog shows, so the check box must pick it up.
    form->settings().setExtendedBorders(true);
    showDialog();
    QCheckBox* borders = child<QCheckBox>(dialog.get(), "CheckExtendedBorders");
    QCheckBox* skins = child<QCheckBox>(dialog.get(), "CheckSkins");
    // Turning skins on, off and on again leaves the borders option disabled each time.
    for (const bool skinsOn : {true, false, true}) {
        skins->setChecked(skinsOn);
        EXPECT_FALSE(borders->isEnabled()) << "skins " << skinsOn;
    }
    EXPECT_TRUE(borders->isChecked()) << "the stored value is shown";
    EXPECT_NE(borders->toolTip().indexOf("оконный менеджер"), -1) << borders->toolTip().toStdString();
    EXPECT_NE(borders->accessibleDescription().indexOf("оконный менеджер"), -1);
    EXPECT_TRUE(form->settings().ExtendedBorders());
}

TEST_F(SettingsDialogTest, OptionsApplyAtOnceAndDefaultsLeaveTheAutoloadEntry)
{
    const std::string value = autoloadValue(programPath(), {{"/curves/a.crv3", true}});
    ASSERT_TRUE(entry().write(value));
    open();
    showDialog();
    SettingsModel& settings = form->settings();

    child<QCheckBox>(dialog.get(), "CheckHints")->setChecked(false);
    EXPECT_FALSE(settings.Hints());
    child<QCheckBox>(dialog.get(), "CheckAxes")->setChecked(false);
    EXPECT_FALSE(settings.Axes());
    child<QCheckBox>(dialog.get(), "CheckSkins")->setChecked(false);
    EXPECT_FALSE(settings.Skins());
    EXPECT_FALSE(child<QWidget>(dialog.get(), "ComboSkin")->isEnabled());
    child<QCheckBox>(dialog.get(), "CheckStayOnTop")->setChecked(false);
    EXPECT_FALSE(settings.toolWindows.StayOnTop);
    child<QRadioButton>(dialog.get(), "RadioInside")->setChecked(true);
    EXPECT_FALSE(settings.toolWindows.MainTestTable);

    QSpinBox* width = child<QSpinBox>(dialog.get(), "SpinWidth");
    // An odd side of 51 is taken as 52 in both the field and the settings, and a height of 0 is
    // raised to the minimum of 50.
    width->setValue(51);
    EXPECT_EQ(settings.TableSize.WidthTestSquare, 52);
    EXPECT_EQ(width->value(), 52);
    child<QSpinBox>(dialog.get(), "SpinHeight")->setValue(0);
    EXPECT_EQ(settings.TableSize.HeightTestSquare, 50);

    dialog->close(); // writes the file
    showDialog();
    // Defaults asks through a message box, which is answered automatically. It restores the
    // options but leaves the autostart entry and the autoload rows as they were.
    test::answeringMessageBoxes([&] { click("ButtonDefaults"); });
    EXPECT_TRUE(settings.Hints());
    EXPECT_TRUE(settings.Axes());
    EXPECT_TRUE(settings.Skins());
    EXPECT_TRUE(settings.toolWindows.StayOnTop);
    EXPECT_TRUE(child<QCheckBox>(dialog.get(), "CheckHints")->isChecked());
    EXPECT_EQ(settings.TableSize.WidthTestSquare, 50);
    EXPECT_EQ(entry().read(), value);
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"[x] 1. /curves/a.crv3", "[ ] 2. -"}));
}

TEST_F(SettingsDialogTest, TheTestTablesPageOpensOnRequestWhetherShownOrNot)
{
    open();
    auto* pages = child<QTabWidget>(dialog.get(), "Pages");
    // Asking for page 2 from the main window shows the dialog and checks the settings button.
    // Asked again while the dialog shows another page, it switches back to page 2.
    form->openSettingsPage(2);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(child<QToolButton>(form.get(), "ButtonSettings")->isChecked());
    EXPECT_EQ(pages->currentIndex(), 2);

    pages->setCurrentIndex(1);
    form->openSettingsPage(2);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(pages->currentIndex(), 2);
}

TEST_F(SettingsDialogTest, LanguageButtonsShowAndSetTheChoiceAndEveryControlIsNamed)
{
    open();
    showDialog();
    for (const char* name : {"RadioLanguageAuto", "RadioLanguageRussian", "RadioLanguageEnglish"}) {
        QRadioButton* language = child<QRadioButton>(dialog.get(), name);
        EXPECT_TRUE(language->isEnabled()) << name;
        EXPECT_FALSE(language->toolTip().isEmpty()) << name;
    }
    // With no language stored, the automatic choice is checked.
    EXPECT_TRUE(child<QRadioButton>(dialog.get(), "RadioLanguageAuto")->isChecked()) << "nothing stored: automatic";
    // The program folder of the test holds no language files: the choice is stored all the same.
    child<QRadioButton>(dialog.get(), "RadioLanguageEnglish")->click();
    EXPECT_EQ(form->settings().language(), LanguageChoice::English);
    // Setting the language in the settings model updates the radio buttons with no call on the
    // dialog.
    form->settings().setLanguage(LanguageChoice::Russian);
    EXPECT_TRUE(child<QRadioButton>(dialog.get(), "RadioLanguageRussian")->isChecked()) << "follows the settings";
    EXPECT_FALSE(child<QRadioButton>(dialog.get(), "RadioLanguageEnglish")->isChecked());
    // Every named button, spin box, line edit or list in the dialog must carry an accessible name.
    // Unnamed widgets and Qt's internal qt_ children are skipped.
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith("qt_"))
            continue;
        if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QSpinBox*>(control) ||
            qobject_cast<QLineEdit*>(control) || qobject_cast<QListWidget*>(control)) {
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
        }
    }
}

} // namespace
} // namespace rampello
