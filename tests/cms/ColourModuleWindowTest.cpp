/*
 * Exercises ColourModuleWindow purely through its widgets: profile filters, stored selections,
 * language switches, the device-link rules, feeding transform 1's output into transform 2,
 * keyboard keys, intents and storing the settings on close. The fixture writes four made profiles
 * into a temporary folder, makes that folder the only one searched, and builds each window with a
 * Host whose callbacks hand out the fixture's TCMM and count apply and toggle calls, so tests read
 * their results from cmm and from those counters. Message boxes and dialogs the window opens are
 * answered through the helpers in WidgetTestApplication.h, and TearDown closes whatever window is
 * still open.
 */
#include "cms/ColourModuleWindow.h"
#include "cms/ProfileFolders.h"
#include "cms/ProfileFoldersDialog.h"

#include "LanguageFiles.h"
#include "ProgramRun.h"
#include "TestProfiles.h"
#include "WidgetTestApplication.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace rampello {
namespace {

using test::answeringMessageBoxes;
using test::TemporaryFolder;

// The module window of one monitor over a folder of made profiles: sRGB and a display (monitor
// class, RGB), a grey display (monitor class, GRAY) and a device link.
class ModuleWindow : public testing::Test
{
protected:
    // The application object has to exist before any widget is built. Both system-profile switches
    // are turned off so that each page works from the named profile files.
    void SetUp() override
    {
        test::widgetApplication();
        ASSERT_TRUE(test::makeSrgbProfile(srgb));
        ASSERT_TRUE(test::makeDisplayProfile(display));
        ASSERT_TRUE(test::makeGrayProfile(gray));
        ASSERT_TRUE(test::makeDeviceLink(link));
        // Only the temporary folder is searched, so the lists can show nothing but the four
        // profiles made here.
        ListDirProfiles = writeProfileFolderList({folder.path()});
        cmm.systemProfile1 = false;
        cmm.systemProfile2 = false;
    }

    void TearDown() override
    {
        // The window may already have been closed or deleted by the test itself; processing events
        // afterwards lets the close run before the next test starts.
        if (window)
            window->close();
        QApplication::processEvents();
    }

    // Builds and shows a window for monitor 0 whose callbacks record into the fixture. monitorArea
    // is fixed and systemFolders is empty, so placement and search results do not depend on the
    // machine. Events are processed after showing so the initial search and selections are already
    // in place when the test looks.
    ColourModuleWindow& open()
    {
        ColourModuleWindow::Host host;
        host.Mon = 0;
        host.cmm = [this]() -> TCMM& { return cmm; };
        host.ListDirProfiles = &ListDirProfiles;
        host.systemProfile = [] { return SystemProfile{}; };
        host.apply = [this] { ++applied; };
        host.toggleModule = [this] { ++moduleToggles; };
        host.toggleWindow = [this] { ++windowToggles; };
        host.monitorArea = [] { return QRect(0, 0, 1280, 1024); };
        host.systemFolders = [] { return std::vector<std::string>{}; };
        window = new ColourModuleWindow(nullptr, std::move(host));
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        return *window;
    }

    // The part of each item's text before the first ';' is the file name, so "d-link.icc;..."
    // reads as "d-link.icc".
    static std::vector<std::string> listed(QComboBox* list)
    {
        std::vector<std::string> names;
        for (int i = 0; i < list->count(); ++i)
            names.push_back(list->itemText(i).section(';', 0, 0).toStdString());
        return names;
    }

    // Items carry the full path as their data. setCurrentIndex alone does not emit activated, so
    // the signal is emitted by hand to run the window's handler as a user's pick would.
    static void choose(QComboBox* list, const std::string& path)
    {
        const int item = list->findData(QString::fromStdString(path));
        ASSERT_GE(item, 0) << path;
        list->setCurrentIndex(item);
        emit list->activated(item);
    }

    // Declared first because the path members below are built from it, and members are initialised
    // in declaration order.
    TemporaryFolder folder;
    std::string srgb = folder.file("a-srgb.icc");
    std::string display = folder.file("b-display.icc");
    std::string gray = folder.file("c-gray.icc");
    std::string link = folder.file("d-link.icc");
    std::string ListDirProfiles;
    TCMM cmm;
    int applied = 0;
    int moduleToggles = 0;
    int windowToggles = 0;
    // Becomes null by itself if the window is deleted, which TearDown relies on.
    QPointer<ColourModuleWindow> window;
};

TEST_F(ModuleWindow, FiltersListByClassAndColourSpaceAndSelectAllListsEverything)
{
    ColourModuleWindow& module = open();
    ColourModuleWindow::ProfileGroup& input = module.page(0).input;
    // Stored defaults: monitors, "RGB ".
    EXPECT_EQ(listed(input.profiles), (std::vector<std::string>{"a-srgb.icc", "b-display.icc"}));

    // A filter change takes effect only when search is clicked: turning on every colour space adds
    // the grey profile, and turning on every class below adds the device link.
    input.signatureAll->click();
    EXPECT_FALSE(input.signatures->isEnabled());
    input.search->click();
    EXPECT_EQ(listed(input.profiles),
              (std::vector<std::string>{"a-srgb.icc", "b-display.icc", "c-gray.icc"}));

    input.classAll->click();
    EXPECT_FALSE(input.classes->isEnabled());
    input.search->click();
    EXPECT_EQ(listed(input.profiles),
              (std::vector<std::string>{"a-srgb.icc", "b-display.icc", "c-gray.icc", "d-link.icc"}));
    input.classAll->click();
    EXPECT_TRUE(input.classes->isEnabled());

    // Links only.
    input.classes->setCurrentIndex(3);
    input.search->click();
    EXPECT_EQ(listed(input.profiles), std::vector<std::string>{"d-link.icc"});
    EXPECT_TRUE(input.profiles->itemText(0).startsWith("d-link.icc;"));
}

// Stored paths select their items and the tooltip names the class and colour space in the default
// language. elsewhere.icc is not in the searched folder, so nothing is selected and closing stores
// an empty path, while a path that was found is kept.
TEST_F(ModuleWindow, StoredPathsAreSelectedAndTheHintNamesClassAndSpace)
{
    cmm.inProfileFilename1 = srgb;
    cmm.outProfileFilename1 = display;
    cmm.outProfileFilename2 = folder.file("elsewhere.icc");
    ColourModuleWindow& module = open();
    EXPECT_EQ(module.page(0).input.profiles->currentData().toString().toStdString(), srgb);
    EXPECT_EQ(module.page(0).output.profiles->currentData().toString().toStdString(), display);
    EXPECT_EQ(module.page(0).output.profiles->toolTip(),
              "Профиль мониторного класса<br>Цветовое пространство RGB ");
    // A stored path the search does not find: no selection, and closing stores it empty.
    EXPECT_EQ(module.page(1).output.profiles->currentIndex(), -1);
    module.close();
    QApplication::processEvents();
    EXPECT_EQ(cmm.outProfileFilename2, "");
    EXPECT_EQ(cmm.inProfileFilename1, srgb);
}

TEST_F(ModuleWindow, ALanguageSwitchKeepsEachWindowsClassSelectionsAndRebuildsItsHints)
{
    cmm.outProfileFilename1 = display;
    ColourModuleWindow& first = open();
    // A second window for monitor 1, given no apply or toggle callbacks, so the switch has to
    // reach two windows at once.
    ColourModuleWindow::Host host;
    host.cmm = [this]() -> TCMM& { return cmm; };
    host.ListDirProfiles = &ListDirProfiles;
    host.systemProfile = [] { return SystemProfile{}; };
    host.monitorArea = [] { return QRect(0, 0, 1280, 1024); };
    host.systemFolders = [] { return std::vector<std::string>{}; };
    host.Mon = 1;
    QPointer<ColourModuleWindow> second = new ColourModuleWindow(nullptr, std::move(host));
    second->show();
    // Different entries in each window's four class lists.
    const auto lists = [](ColourModuleWindow& module) {
        return std::array{module.page(0).input.classes, module.page(0).output.classes, module.page(1).input.classes,
                          module.page(1).output.classes};
    };
    // The first window's lists take entries 0 to 3 and the second's take 6 down to 3, so every
    // list holds a different entry and a mix-up between windows would show.
    for (int n = 0; n < 4; ++n) {
        lists(first)[n]->setCurrentIndex(n);
        lists(*second)[n]->setCurrentIndex(6 - n);
    }
    second->page(0).performance->setCurrentIndex(3);
    const QString program = QStringLiteral(RAMPELLO_PROGRAM_FOLDER "/");

    // Loading with false switches to English text and loading with true back to Russian, as the
    // texts checked after each load show. Each list must keep its index while its text, tooltips
    // and window title are rebuilt.
    ASSERT_TRUE(LanguageFiles::load(false, program));
    QApplication::processEvents();
    const char* const english[] = {"Input (scanners, digital cameras)", "Display (monitors)",
                                   "Output (printers, plotters, proofers)", "Device links or \"colorizers\"",
                                   "Abstract", "Colour spaces", "Named colours"};
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(lists(first)[n]->currentIndex(), n);
        EXPECT_EQ(lists(first)[n]->currentText().toStdString(), english[n]);
        EXPECT_EQ(lists(*second)[n]->currentIndex(), 6 - n);
        EXPECT_EQ(lists(*second)[n]->currentText().toStdString(), english[6 - n]);
    }
    EXPECT_EQ(second->page(0).performance->currentText(), "Strong optimisation");
    EXPECT_EQ(second->page(0).performance->itemData(3, Qt::ToolTipRole).toString(),
              "Low quality, but fast and uses little memory");
    EXPECT_EQ(first.page(0).output.profiles->toolTip(), "Profile of the display class<br>Colour space RGB ");
    EXPECT_EQ(first.windowTitle(), "Colour management module");

    ASSERT_TRUE(LanguageFiles::load(true, program));
    QApplication::processEvents();
    // The second window's first list sits at index 6, the last class name, now read back in
    // Russian.
    EXPECT_EQ(lists(*second)[0]->currentText(), "Именованные цвета");
    EXPECT_EQ(first.page(0).output.profiles->toolTip(), "Профиль мониторного класса<br>Цветовое пространство RGB ");
    second->close();
    // It has no parent, so it is deleted here by hand.
    delete second.data();
}

TEST_F(ModuleWindow, DeviceLinkInputHidesTheOutputAndIsRefusedAsOutput)
{
    // Every class is listed for input and output alike, so the device link can be picked in both
    // lists.
    cmm.deviceClassInAll1 = true;
    cmm.deviceClassOutAll1 = true;
    ColourModuleWindow& module = open();
    ColourModuleWindow::Page& first = module.page(0);
    ColourModuleWindow::Page& second = module.page(1);
    second.fromOut->setChecked(true);
    first.priority->setChecked(false);

    // With the embedded-profile priority off, a device link as input hides transform 1's output,
    // so transform 2 can no longer take that output: its fromOut check is cleared and disabled.
    choose(first.input.profiles, link);
    EXPECT_TRUE(first.output.box->isHidden());
    EXPECT_FALSE(second.fromOut->isChecked());
    EXPECT_FALSE(second.fromOut->isEnabled());
    EXPECT_EQ(first.input.profiles->toolTip(), "Профиль связи с устройством<br>Цветовое пространство RGB ");

    // With the embedded profile first, the output is needed for the pictures: it shows.
    first.priority->setChecked(true);
    EXPECT_FALSE(first.output.box->isHidden());
    EXPECT_TRUE(second.fromOut->isEnabled());
    first.priority->setChecked(false);
    EXPECT_TRUE(first.output.box->isHidden());

    // Choosing the link as output is refused with a message box, and the list is left with no
    // selection and a tooltip asking for a profile.
    choose(first.input.profiles, srgb);
    EXPECT_FALSE(first.output.box->isHidden());
    const std::vector<std::string> messages =
        answeringMessageBoxes([&] { choose(first.output.profiles, link); });
    EXPECT_EQ(messages, std::vector<std::string>{
                            "Профиль связи с устройством может быть установлен только вместо входного "
                            "профиля!"});
    EXPECT_EQ(first.output.profiles->currentIndex(), -1);
    EXPECT_EQ(first.output.profiles->toolTip(), "Выберите профиль");
}

TEST_F(ModuleWindow, OutputOfTransformOneFeedsTransformTwo)
{
    // Every input class is listed; the output list keeps its stored filter, which still includes
    // the display profile.
    cmm.deviceClassInAll1 = true;
    ColourModuleWindow& module = open();
    ColourModuleWindow::Page& first = module.page(0);
    ColourModuleWindow::Page& second = module.page(1);
    choose(first.input.profiles, srgb);
    choose(first.output.profiles, display);
    // While transform 2 takes transform 1's output, all of its input controls are disabled;
    // applying stores the output path of transform 1 as transform 2's input together with the
    // flag.
    second.fromOut->click();
    EXPECT_TRUE(second.fromOut->isChecked());
    for (QWidget* control :
         std::initializer_list<QWidget*>{second.input.profiles, second.priority, second.input.search,
                                         second.input.folders, second.input.classes, second.input.classAll})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    module.applyButton()->click();
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(cmm.inProfileFilename2FromOut);
    EXPECT_EQ(cmm.inProfileFilename2, display);

    second.fromOut->click();
    EXPECT_TRUE(second.input.profiles->isEnabled());
    EXPECT_TRUE(second.input.classes->isEnabled());

    // Transform 1 holds a device link: its output cannot feed transform 2.
    first.priority->setChecked(false);
    choose(first.input.profiles, link);
    ASSERT_TRUE(first.output.box->isHidden());
    // fromOut was disabled when the link hid the output; it is enabled by hand so the click
    // reaches the handler, which refuses with a message and leaves it unchecked.
    second.fromOut->setEnabled(true);
    const std::vector<std::string> messages = answeringMessageBoxes([&] { second.fromOut->click(); });
    EXPECT_EQ(messages,
              std::vector<std::string>{"В трансформации 1 выбран связующий профиль, поэтому профиль на "
                                       "выходе там отсутствует"});
    EXPECT_FALSE(second.fromOut->isChecked());
}

TEST_F(ModuleWindow, EscAndEnterApplyAndTheToolKeysReachTheTool)
{
    ColourModuleWindow& module = open();
    // enableTransform(1) is the switch of the second transform, stored as UseTransform2.
    module.enableTransform(1)->setChecked(true);
    module.page(0).performance->setCurrentIndex(1);
    module.page(0).blackPoint->setChecked(true);
    QWidget* focus = module.page(0).input.profiles;
    focus->setFocus();
    // Escape applies the settings without closing the window; performance index 1 with black-point
    // compensation is stored as the high-resolution precalculation flag plus black-point
    // compensation. Return applies too, Ctrl+Y toggles the module and Ctrl+Alt+Y toggles the
    // window.
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(module.isVisible()) << "Esc applies, it does not close";
    EXPECT_TRUE(cmm.UseTransform2);
    EXPECT_EQ(cmm.transformFlags1, uint32_t(cmsFLAGS_HIGHRESPRECALC | cmsFLAGS_BLACKPOINTCOMPENSATION));
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_EQ(applied, 2);
    QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(moduleToggles, 1);
    QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(windowToggles, 1);
}

TEST_F(ModuleWindow, IntentsComeFromTheEngineAndAdaptationOnlyForAbsolute)
{
    // Stored intent 3 selects the item whose data is 3, for which adaptation is enabled; transform
    // 2, left at 0, gets none. Flags 0x800 select performance index 3 on page 1, while flags 0
    // give index 0.
    cmm.renderingMode1 = 3;
    cmm.transformFlags2 = 0x800;
    ColourModuleWindow& module = open();
    EXPECT_GE(module.page(0).intent->count(), 4);
    EXPECT_EQ(module.page(0).intent->currentData().toInt(), 3);
    EXPECT_TRUE(module.page(0).adaptation->isEnabled());
    EXPECT_EQ(module.page(1).intent->currentIndex(), 0);
    EXPECT_FALSE(module.page(1).adaptation->isEnabled());
    EXPECT_EQ(module.page(1).performance->currentIndex(), 3);
    EXPECT_EQ(module.page(0).performance->currentIndex(), 0);
    EXPECT_FALSE(module.page(0).performance->itemData(0, Qt::ToolTipRole).toString().isEmpty());
    // Picking intent 1 disables adaptation again, as it is only on for the absolute intent.
    module.page(0).intent->setCurrentIndex(module.page(0).intent->findData(1));
    EXPECT_FALSE(module.page(0).adaptation->isEnabled());
}

TEST_F(ModuleWindow, ClosingStoresFiltersAndPlacement)
{
    cmm.deviceClassInFlags1 = 0; // not a single known bit: no class selected, nothing found
    ColourModuleWindow& module = open();
    EXPECT_EQ(module.page(0).input.classes->currentIndex(), -1);
    EXPECT_EQ(module.page(0).input.profiles->count(), 0);
    // Class index 3 is stored as flag value 8, one bit per index (1 << 3), and colour-space index
    // 6 is stored as the index itself.
    module.page(0).output.classes->setCurrentIndex(3);
    module.page(1).input.signatures->setCurrentIndex(6);
    module.page(1).output.signatureAll->setChecked(true);
    module.page(1).useSystem->setChecked(true);
    module.move(40, 60);
    QApplication::processEvents();
    const QRect frame = module.geometry();
    module.close();
    QApplication::processEvents();
    EXPECT_EQ(cmm.deviceClassInFlags1, 0u);
    EXPECT_EQ(cmm.deviceClassOutFlags1, 8u);
    EXPECT_EQ(cmm.colorSpaceInIndex2, 6);
    EXPECT_TRUE(cmm.colorSpaceOutAll2);
    EXPECT_TRUE(cmm.systemProfile2);
    // The stored placement matches the frame geometry read just before closing.
    EXPECT_EQ(cmm.WinPlace.left, frame.left());
    EXPECT_EQ(cmm.WinPlace.right - cmm.WinPlace.left, frame.width());
    EXPECT_EQ(applied, 0) << "closing stores without the tool's check";
}

TEST_F(ModuleWindow, FolderDialogEditsTheSearchedFolders)
{
    // The quoted entry keeps its ';' inside the folder name, so the string holds two folders, "/a"
    // and "/b;c".
    ProfileFoldersDialog dialog(nullptr, "/a;\"/b;c\"");
    ASSERT_EQ(dialog.folderList()->count(), 2);
    EXPECT_EQ(dialog.folderList()->item(1)->text(), "/b;c");
    dialog.folderEdit()->setText(QString::fromStdString(folder.path()));
    dialog.addButton()->click();
    // Selecting a row fills the edit with that folder, and remove drops the selected row; after
    // adding twice the list holds the temporary folder twice.
    dialog.addButton()->click(); // twice is allowed
    dialog.folderList()->setCurrentRow(0);
    EXPECT_EQ(dialog.folderEdit()->text(), "/a");
    dialog.removeButton()->click();
    EXPECT_EQ(dialog.folders(), (std::vector<std::string>{"/b;c", folder.path(), folder.path()}));
    EXPECT_EQ(readProfileFolderList(dialog.ListDirProfiles()), dialog.folders());

    // The window's "..." takes the edited list over, Esc included.
    ColourModuleWindow& module = open();
    // Cleared first, so the list read afterwards can only come from the dialog's edit.
    ListDirProfiles = "";
    test::answeringModalDialogs([&] { module.page(0).input.folders->click(); },
                                [&](QWidget* shown) {
                                    auto* folders = qobject_cast<ProfileFoldersDialog*>(shown);
                                    ASSERT_NE(folders, nullptr);
                                    folders->folderEdit()->setText(QString::fromStdString(folder.path()));
                                    folders->addButton()->click();
                                    QTest::keyClick(folders, Qt::Key_Escape);
                                });
    EXPECT_EQ(readProfileFolderList(ListDirProfiles), std::vector<std::string>{folder.path()});
    // With the default filters, the search in the added folder finds the two RGB display-class
    // profiles.
    module.page(0).input.search->click();
    EXPECT_EQ(module.page(0).input.profiles->count(), 2);
}

} // namespace
} // namespace rampello
