/*
 * Tests the bundled help pages in both languages, the hot-key page against the key tables, and the
 * version texts for the libraries. Each page is loaded by its address, its links are resolved
 * against that address, and every target that is not on the web must itself load. The library
 * tests cover reading versions from file names, the lcms encoded number and the live list on this
 * system.
 */
#include "HelpPages.h"
#include "LibraryVersions.h"
#include "MainWindowKeys.h"
#include "correction/CorrectionKeys.h"

#include "RowName.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace rampello {
namespace {

// The parameter chooses the Russian pages when true and the English pages when false, as the
// instantiation's row names show.
class HelpPagesInLanguage : public testing::TestWithParam<bool>
{
};

TEST_P(HelpPagesInLanguage, EveryLinkLeadsToAPageOrTheWeb)
{
    // Captures each double-quoted href value up to its closing quote.
    const QRegularExpression links(QStringLiteral("href=\"([^\"]*)\""));
    for (const QString& name : HelpPages::names()) {
        const QUrl page = HelpPages::address(name, GetParam());
        const QString html = HelpPages::html(page);
        ASSERT_FALSE(html.isEmpty()) << page.toString().toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("background-color:#ffffe8"))) << "one style for every page";
        int count = 0;
        for (const QRegularExpressionMatch& link : links.globalMatch(html)) {
            ++count;
            // Relative links resolve against the page's own address, so a bare file name stays in
            // that page's language folder.
            const QUrl target = page.resolved(QUrl(link.captured(1)));
            // Web links are not followed; only targets inside the program are required to load.
            if (target.scheme() == QLatin1String("http") || target.scheme() == QLatin1String("https"))
                continue;
            EXPECT_FALSE(HelpPages::html(target).isEmpty())
                << name.toStdString() << " links to " << link.captured(1).toStdString();
        }
        // A page with no links at all also fails, so every page leads somewhere.
        EXPECT_GT(count, 0) << name.toStdString() << " links nowhere";
    }
}

TEST_P(HelpPagesInLanguage, TheStartPageLinksToEveryOtherPage)
{
    const QString html = HelpPages::html(HelpPages::address(QStringLiteral("HELP"), GetParam()));
    for (const QString& name : HelpPages::names()) {
        if (name != QLatin1String("HELP")) {
            // The start page must link to each page by its bare file name in double quotes, in
            // exactly this form.
            EXPECT_TRUE(html.contains(QStringLiteral("href=\"%1.html\"").arg(name))) << name.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpPagesInLanguage, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& row) { return std::string(row.param ? "russian" : "english"); });

TEST(HelpPages, AnAddressOutsideThePagesGivesNothing)
{
    // An unknown page name in the Russian folder, a web address and a local system file all give
    // empty text, so html returns text only for its own pages.
    EXPECT_TRUE(HelpPages::html(QUrl(QStringLiteral("qrc:/help/ru/NOPAGE.html"))).isEmpty());
    EXPECT_TRUE(HelpPages::html(QUrl(QStringLiteral("https://example.org/HELP.html"))).isEmpty());
    EXPECT_TRUE(HelpPages::html(QUrl::fromLocalFile(QStringLiteral("/etc/passwd"))).isEmpty());
}

TEST(HotKeyPage, ListsEveryKeyOfTheMainWindowTable)
{
    const QString html = HelpPages::html(HelpPages::address(QStringLiteral("HOTKEYS"), true));
    // Each sequence of each key is looked for in portable text and HTML-escaped, as it appears in
    // the page's markup.
    for (const MainWindowKey& key : mainWindowKeys())
        for (const QKeySequence& sequence : key.keys)
            EXPECT_TRUE(html.contains(sequence.toString(QKeySequence::PortableText).toHtmlEscaped()))
                << sequence.toString().toStdString();
}

TEST(HotKeyPage, ListsEveryCommandOfTheCorrectionWindowsKeyMap)
{
    // A command the page misses would be one whose keys the page's search does not try.
    const std::vector<HelpPages::HotKey> keys = HelpPages::correctionWindowKeys();
    QSet<QString> described;
    for (const HelpPages::HotKey& key : keys) {
        EXPECT_FALSE(key.keys.isEmpty());
        EXPECT_FALSE(key.what.isEmpty()) << key.keys.toStdString();
        described.insert(key.what);
    }
    // Duplicate descriptions collapse in the set, so equal sizes mean that no command is listed
    // twice.
    EXPECT_EQ(std::size_t(described.size()), keys.size()) << "each command once, with all its keys";
    // The count is the enum value of ResetBend plus one, plus three keys of the test table.
    EXPECT_EQ(keys.size(), std::size_t(CorrectionCommand::ResetBend) + 1 + 3) << "every command and test-table key";
    const QString html = HelpPages::html(HelpPages::address(QStringLiteral("HOTKEYS"), false));
    // A sample of key spellings that must appear on the English page as written.
    for (const QString& expected : {QStringLiteral("Shift+~"), QStringLiteral("Ctrl+Shift+Space"),
                                    QStringLiteral("Ctrl+Shift+5"), QStringLiteral("Ctrl+Alt+Y")})
        EXPECT_TRUE(html.contains(expected)) << expected.toStdString();
}

struct FileVersionCase
{
    const char* name;
    const char* file;
    const char* version;
    // Prints only the row name when gtest shows a failing parameter.
    friend std::ostream& operator<<(std::ostream& out, const FileVersionCase& row) { return out << row.name; }
};

class LibraryFileVersions : public testing::TestWithParam<FileVersionCase>
{
};

TEST_P(LibraryFileVersions, AreTheNumbersAfterSo)
{
    // Only the numbers after ".so" at the end of the file name count. A ".so" inside a folder name
    // gives nothing, as the last row shows.
    EXPECT_EQ(versionOfLibraryFile(QString::fromLatin1(GetParam().file)).toStdString(), GetParam().version);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LibraryFileVersions,
    testing::Values(FileVersionCase{"three_numbers", "/usr/lib/x86_64-linux-gnu/libalglib.so.3.19.0", "3.19.0"},
                    FileVersionCase{"one_number", "libz.so.1", "1"},
                    FileVersionCase{"no_version", "/usr/lib/libalglib.so", ""},
                    FileVersionCase{"no_file", "", ""},
                    FileVersionCase{"version_in_the_folder_only", "/opt/lib.so.2/libx.so", ""}),
    test::RowName());

TEST(LibraryVersions, LcmsEncodedVersionsReadAsMajorMinor)
{
    // The encoded number is major × 1000 + minor × 10, so 2140 reads as 2.14 and 2090 as 2.9. Zero
    // gives empty text.
    EXPECT_EQ(lcmsVersionText(2140).toStdString(), "2.14");
    EXPECT_EQ(lcmsVersionText(2090).toStdString(), "2.9");
    EXPECT_EQ(lcmsVersionText(0).toStdString(), "");
}

TEST(LibraryVersions, EveryLibraryOfThisSystemSaysItsVersion)
{
    const std::vector<LibraryVersion> versions = libraryVersions();
    // This system has exactly five libraries; the first is Qt, and its version must equal the
    // runtime qVersion().
    ASSERT_EQ(versions.size(), 5u);
    const QRegularExpression number(QStringLiteral("^\\d+\\.\\d+"));
    for (const LibraryVersion& library : versions) {
        // Each version must begin with digits, a dot and digits, and each address must use https.
        EXPECT_TRUE(number.match(library.version).hasMatch())
            << library.name.toStdString() << ": \"" << library.version.toStdString() << "\"";
        EXPECT_TRUE(library.address.startsWith(QLatin1String("https://"))) << library.name.toStdString();
    }
    EXPECT_EQ(versions[0].version, QString::fromLatin1(qVersion()));
}

} // namespace
} // namespace rampello
