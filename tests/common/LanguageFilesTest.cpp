// Loading the language files and switching open windows between Russian and English.

#include "LanguageFiles.h"

#include "ProgramRun.h"
#include "WidgetTestApplication.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QVBoxLayout>

#include "RowName.h"

#include <gtest/gtest.h>

namespace rampello {
namespace {

// Every call passes the folder with a trailing slash.
const QString kProgramFolder = QStringLiteral(RAMPELLO_PROGRAM_FOLDER "/");

// A small window with texts from tr() of a real context: a caption, a hint and a list with a
// selection.
struct Window
{
    // The texts go through translate() with their Russian sources in real contexts. The tests then
    // check that a language switch rewrites them in an open window.
    Window()
    {
        window.setWindowTitle(QCoreApplication::translate("rampello::SettingsDialog", "Настройки"));
        auto* layout = new QVBoxLayout(&window);
        label = new QLabel(QCoreApplication::translate("rampello::SettingsDialog", "Язык"));
        label->setToolTip(QCoreApplication::translate("rampello::SettingsDialog", "Включить подсказки"));
        list = new QComboBox;
        for (const char* item : {"Ввод (сканеры, цифровые камеры)", "Отображение (мониторы)", "Абстрактные"})
            list->addItem(QCoreApplication::translate("ColourModuleWindow", item));
        layout->addWidget(label);
        layout->addWidget(list);
        window.show();
    }
    QWidget window;
    QLabel* label;
    QComboBox* list;
};

class LanguageSwitch : public testing::Test
{
protected:
    void SetUp() override
    {
        test::widgetApplication();
        // Each test starts from Russian, with the resulting events processed. TearDown loads
        // Russian again even after a failed test, so later tests in the process do not start in
        // English.
        ASSERT_TRUE(LanguageFiles::load(true, kProgramFolder)) << "the build makes rampello.ru.qm";
        QApplication::processEvents();
    }
    void TearDown() override
    {
        LanguageFiles::load(true, kProgramFolder);
        QApplication::processEvents();
    }
};

TEST_F(LanguageSwitch, OpenWindowsTakeEnglishAndBackKeepingListSelections)
{
    Window first;
    Window second;
    first.list->setCurrentIndex(1);
    second.list->setCurrentIndex(2);

    // Passing false to load selects English. processEvents lets the change reach the open windows
    // before their texts are checked.
    ASSERT_TRUE(LanguageFiles::load(false, kProgramFolder));
    QApplication::processEvents();
    EXPECT_FALSE(LanguageFiles::russianShown());
    EXPECT_EQ(first.window.windowTitle(), "Settings");
    EXPECT_EQ(first.label->text(), "Language");
    EXPECT_EQ(first.label->toolTip(), "Show hints");
    // The item texts are replaced, but each list keeps its selected index.
    EXPECT_EQ(first.list->currentIndex(), 1);
    EXPECT_EQ(first.list->currentText(), "Display (monitors)");
    EXPECT_EQ(second.list->currentIndex(), 2);
    EXPECT_EQ(second.list->currentText(), "Abstract");

    ASSERT_TRUE(LanguageFiles::load(true, kProgramFolder));
    QApplication::processEvents();
    EXPECT_EQ(first.label->text(), "Язык");
    EXPECT_EQ(second.list->currentText(), "Абстрактные");
    EXPECT_EQ(second.list->currentIndex(), 2);
}

TEST_F(LanguageSwitch, WindowsMadeAfterASwitchAreInTheNewLanguage)
{
    ASSERT_TRUE(LanguageFiles::load(false, kProgramFolder));
    // No events are processed here: a window made after the switch reads the new language at once.
    Window made;
    EXPECT_EQ(made.label->text(), "Language");
}

struct BadFile
{
    const char* name;
    QByteArray content; // empty: no file at all
    friend std::ostream& operator<<(std::ostream& out, const BadFile& row) { return out << row.name; }
};

// Reuses the Russian setup and teardown for each bad file.
class BrokenEnglishFile : public LanguageSwitch, public testing::WithParamInterface<BadFile>
{
};

TEST_P(BrokenEnglishFile, KeepsRussianAndSaysNothing)
{
    test::TemporaryFolder folder;
    // Empty content writes no file, which covers the missing-file case.
    if (!GetParam().content.isEmpty()) {
        QFile file(QString::fromStdString(folder.file("rampello.en.qm")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().content);
    }
    Window window;
    // A failed load returns false and leaves the Russian texts in place, including the list's
    // current item.
    EXPECT_FALSE(LanguageFiles::load(false, QString::fromStdString(folder.path()) + "/"));
    QApplication::processEvents();
    EXPECT_TRUE(LanguageFiles::russianShown());
    EXPECT_EQ(window.label->text(), "Язык");
    EXPECT_EQ(window.list->currentText(), "Ввод (сканеры, цифровые камеры)");
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenEnglishFile,
                         testing::Values(BadFile{"missing", {}}, BadFile{"not_a_language_file", "[Form1]\nCaption=x\n"}),
                         test::RowName());

TEST_F(LanguageSwitch, LooksInTheGivenProgramFolderNotTheCurrentOne)
{
    // The current folder holds the build's files; a folder without them loads nothing.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(kProgramFolder));
    test::TemporaryFolder empty;
    const bool loaded = LanguageFiles::load(false, QString::fromStdString(empty.path()) + "/");
    // The current folder is restored before any check, so a failure cannot leave it changed. The
    // load must fail even though the current folder holds the language files.
    QDir::setCurrent(previous);
    EXPECT_FALSE(loaded);
}

TEST_F(LanguageSwitch, QtsOwnButtonsFollowTheInterfaceLanguage)
{
    // Russian from Qt's translations (qt6-translations-l10n), English without them.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Отмена"));
    // Qt's own button texts come from the QPlatformTheme context and switch back to English with
    // the program's language.
    ASSERT_TRUE(LanguageFiles::load(false, kProgramFolder));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
}

} // namespace
} // namespace rampello
