// "Pixlupe.ini": defaults, the keys as written, bad files and a folder that cannot be written.

#include "PixlupeSettings.h"
#include "IniFile.h"
#include "ProgramRun.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace rampello::probe {
namespace {

using test::TemporaryFolder;

TEST(PixlupeSettings, MissingFileGivesTheDefaults)
{
    TemporaryFolder folder;
    // The second argument is the decimal point used for Zoom, here "." since nothing is read.
    const PixlupeSettings settings = readPixlupeSettings(folder.file("Pixlupe.ini"), ".");
    EXPECT_EQ(settings, PixlupeSettings());
    EXPECT_FALSE(settings.onTop);
    EXPECT_FALSE(settings.ShowMag);
    EXPECT_EQ(settings.Zoom, 2);
    EXPECT_TRUE(settings.SlowMouse);
}

TEST(PixlupeSettings, WritesEveryKeyInOrderAndReadsThemBack)
{
    TemporaryFolder folder;
    const std::string path = folder.file("Pixlupe.ini");
    // The fields in order are onTop, HexMode, DecMode, ShowMag, Zoom and SlowMouse, as the written
    // lines show.
    const PixlupeSettings settings{true, true, false, true, 0.5, false};
    writePixlupeSettings(path, ",", settings);
    // Booleans are written as 1 and 0, and Zoom uses the given separator, "0,5". An empty line
    // separates the two sections.
    EXPECT_EQ(readTextLines(path),
              (std::vector<std::string>{"[GENERAL]", "onTop=1", "HexMode=1", "DecMode=0", "", "[MAGNIFIER]",
                                        "ShowMag=1", "Zoom=0,5", "SlowMouse=0"}));
    EXPECT_EQ(readPixlupeSettings(path, ","), settings);
}

TEST(PixlupeSettings, KeepsTheFilesOtherLines)
{
    TemporaryFolder folder;
    const std::string path = folder.file("Pixlupe.ini");
    // The file has CRLF line ends, a comment line, an unknown key and an unknown section, and all
    // of them must survive the write.
    writeFileAtomically(path, "; made by hand\r\n[GENERAL]\r\nColour=blue\r\nonTop=1\r\n[OTHER]\r\nx=1\r\n");
    writePixlupeSettings(path, ".", PixlupeSettings());
    const std::string text = readFileBytes(path);
    EXPECT_NE(text.find("; made by hand"), std::string::npos);
    EXPECT_NE(text.find("Colour=blue"), std::string::npos);
    // The kept section is found with a bare "\n", so lines are written back with LF ends.
    EXPECT_NE(text.find("[OTHER]\nx=1"), std::string::npos);
    EXPECT_NE(text.find("onTop=0"), std::string::npos);
}

TEST(PixlupeSettings, UnreadableValuesTakeTheirDefaults)
{
    TemporaryFolder folder;
    const std::string path = folder.file("Pixlupe.ini");
    // The first line is no key and is skipped. onTop "yes" is not an integer, and an empty DecMode
    // reads as off. "1.5" does not parse with "," as the separator, so Zoom keeps 2. "off" leaves
    // SlowMouse at its default, true.
    writeFileAtomically(path, "\xFF\xFE garbage\n[GENERAL]\nonTop=yes\nHexMode=1\nDecMode=\n[MAGNIFIER]\n"
                              "ShowMag=2\nZoom=1.5\nSlowMouse=off\n");
    const PixlupeSettings settings = readPixlupeSettings(path, ",");
    EXPECT_FALSE(settings.onTop); // not an integer
    EXPECT_TRUE(settings.HexMode);
    EXPECT_FALSE(settings.DecMode);
    EXPECT_TRUE(settings.ShowMag); // non-zero is true
    EXPECT_EQ(settings.Zoom, 2);   // the locale writes "1,5"
    EXPECT_TRUE(settings.SlowMouse);
}

TEST(PixlupeSettings, ZoomOfZeroOrBelowGivesTheDefault)
{
    TemporaryFolder folder;
    const std::string path = folder.file("Pixlupe.ini");
    // Each write replaces the whole file, so only the one Zoom line counts each time.
    writeFileAtomically(path, "[MAGNIFIER]\nZoom=0\n");
    EXPECT_EQ(readPixlupeSettings(path, ".").Zoom, 2);
    writeFileAtomically(path, "[MAGNIFIER]\nZoom=-4\n");
    EXPECT_EQ(readPixlupeSettings(path, ".").Zoom, 2);
    writeFileAtomically(path, "[MAGNIFIER]\nZoom=5\n");
    EXPECT_EQ(readPixlupeSettings(path, ".").Zoom, 5);
}

TEST(PixlupeSettings, FolderThatCannotBeWrittenRaisesTheErrorAndKeepsTheOldFile)
{
    // Root ignores the folder's missing write permission, and the write would succeed.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    TemporaryFolder folder;
    const std::string path = folder.file("Pixlupe.ini");
    writeFileAtomically(path, "[GENERAL]\nonTop=1\n");
    // Read and search only: the file can still be read, but nothing can be created in the folder.
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    try {
        writePixlupeSettings(path, ".", PixlupeSettings());
        ADD_FAILURE() << "no error";
    } catch (const IniWriteError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + path);
    }
    // Restored before the check and before the folder is removed, since removing entries from a
    // folder needs its write permission.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    // The old bytes are unchanged, so the failed write left the file as it was.
    EXPECT_EQ(readFileBytes(path), "[GENERAL]\nonTop=1\n");
}

TEST(PixlupeSettings, AFolderInPlaceOfTheFileIsAWriteErrorAndReadsAsDefaults)
{
    TemporaryFolder folder;
    const std::string path = folder.file("Pixlupe.ini");
    // Makes a folder at the file's path.
    createFolders(path);
    EXPECT_EQ(readPixlupeSettings(path, "."), PixlupeSettings());
    EXPECT_THROW(writePixlupeSettings(path, ".", PixlupeSettings()), IniWriteError);
    // The failed write did not remove the folder.
    EXPECT_TRUE(directoryExists(path));
}

} // namespace
} // namespace rampello::probe
