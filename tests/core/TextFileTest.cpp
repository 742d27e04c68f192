/*
 * Tests the text-file helpers: decoding bytes as UTF-8 or else Windows-1251, UTF-8 validity, line
 * splitting, reading a file's bytes, and writeFileAtomically. The atomic-write tests check that
 * the target is replaced whole and that no temporary stays in any folder. They also check that a
 * failed write keeps the old file and names the target in the error, and that a replaced file
 * keeps its mode. Symbolic links, including chained and dangling ones, stay links while their
 * target is written. A new file gets its mode under the process umask.
 */
#include "TextFile.h"

#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace rampello {
namespace {

using test::TemporaryFolder;

TEST(TextDecoding, ValidUtf8StaysAsItIs)
{
    EXPECT_EQ(decodeText("Кр."), "Кр.");
    // A leading UTF-8 byte-order mark is removed, not kept as a character.
    EXPECT_EQ(decodeText("\xEF\xBB\xBFКр."), "Кр.") << "the byte-order mark is dropped";
}

TEST(TextDecoding, OtherBytesAreWindows1251)
{
    // "Кр. №" in Windows-1251.
    EXPECT_EQ(decodeText("\xCA\xF0. \xB9"), "Кр. №");
    EXPECT_EQ(decodeText("\xB8\xA8"), "ёЁ");
}

TEST(TextDecoding, Utf8ValidityRejectsOverlongAndSurrogateForms)
{
    EXPECT_TRUE(isValidUtf8("plain ascii"));
    EXPECT_TRUE(isValidUtf8("\xF0\x9F\x98\x80"));
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));         // overlong '/'
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));     // a surrogate
    EXPECT_FALSE(isValidUtf8("\xD0"));             // cut short
    EXPECT_FALSE(isValidUtf8("\xF4\x90\x80\x80")); // past U+10FFFF
}

TEST(TextLines, LfAndCrLfEndLines)
{
    EXPECT_EQ(splitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    // A final line ending does not start another line, so "a\r\n\r\n" gives two lines, not three.
    EXPECT_EQ(splitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    // Empty text gives no lines at all, not one empty line.
    EXPECT_EQ(splitLines(""), std::vector<std::string>{});
}

TEST(TextFileReading, RefusesWhatIsNotAReadableFile)
{
    TemporaryFolder folder;
    EXPECT_THROW(readFileBytes(folder.file("missing")), FileError);
    EXPECT_THROW(readFileBytes(folder.path()), FileError) << "a folder";
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
    // A blocking open of a FIFO waits for a writer, so this row also guards against readFileBytes
    // hanging.
    EXPECT_THROW(readFileBytes(folder.file("pipe")), FileError) << "a named pipe without a writer";
    if (::geteuid() != 0) { // root reads files whatever their mode
        writeFileAtomically(folder.file("locked"), "x");
        ::chmod(folder.file("locked").c_str(), 0);
        // Mode 0 leaves no read permission for the owner, so the read must fail.
        EXPECT_THROW(readFileBytes(folder.file("locked")), FileError);
    }
}

TEST(AtomicWrite, ReplacesTheWholeFileAndLeavesNoTemporaryBehind)
{
    TemporaryFolder folder;
    const std::string path = folder.file("curve.crv3");
    // The first content is longer, so an in-place overwrite without truncation would leave a tail
    // after "second".
    writeFileAtomically(path, "first version, rather long");
    writeFileAtomically(path, "second");
    EXPECT_EQ(readFileBytes(path), "second");
    // The folder holds a single entry, the target itself, so no temporary remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(AtomicWrite, AFailedWriteKeepsTheOldFileAndNamesTheTarget)
{
    TemporaryFolder folder;
    // A folder in the place of the target makes the final rename fail after the data is written.
    const std::string blocked = folder.file("blocked");
    std::filesystem::create_directory(blocked);
    std::filesystem::create_directory(blocked + "/inside"); // a non-empty folder is never replaced
    try {
        writeFileAtomically(blocked, "data");
        FAIL() << "no exception";
    } catch (const FileError& error) {
        // The error text must contain the target path, not only the temporary's.
        EXPECT_NE(std::string(error.what()).find(blocked), std::string::npos) << error.what();
    }
    EXPECT_TRUE(directoryExists(blocked + "/inside"));
    // The one entry left is "blocked", so the temporary was removed after the rename failed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "temporary left";

    // A missing parent folder fails before anything can be written.
    EXPECT_THROW(writeFileAtomically(folder.file("no/such/folder/file"), "x"), FileError);
}

TEST(AtomicWrite, KeepsThePermissionsOfTheReplacedFile)
{
    TemporaryFolder folder;
    const std::string path = folder.file("settings.ini");
    writeFileAtomically(path, "a");
    ::chmod(path.c_str(), 0640);
    // The second write must carry over 0640 from the file it replaces rather than using a new
    // file's mode.
    writeFileAtomically(path, "b");
    struct stat info
    {
    };
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(AtomicWrite, ThroughASymbolicLinkTheLinkStaysAndItsTargetIsReplaced)
{
    // Dotfiles kept elsewhere and linked in: a relative link, an absolute one, and a chain.
    TemporaryFolder home;
    TemporaryFolder dotfiles;
    const std::string target = dotfiles.file("Rampello.ini");
    writeFileAtomically(target, "old");
    ::chmod(target.c_str(), 0600);
    // A chain is built: chained.ini points at absolute.ini, which points at the target by absolute
    // path.
    std::filesystem::create_symlink(target, home.file("absolute.ini"));
    std::filesystem::create_symlink("absolute.ini", home.file("chained.ini"));

    // Written through both links.
    writeFileAtomically(home.file("chained.ini"), "new");

    EXPECT_TRUE(std::filesystem::is_symlink(home.file("chained.ini")));
    EXPECT_TRUE(std::filesystem::is_symlink(home.file("absolute.ini")));
    EXPECT_EQ(readFileBytes(target), "new");
    struct stat info
    {
    };
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the target keeps its mode";
    // The target's folder keeps only the target, with no temporary beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dotfiles.path()), {}), 1) << "temporary left";
    // Home still holds just the two links; neither was replaced by a regular file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 2);

    // A link whose target does not exist yet: the target is created, the link stays.
    std::filesystem::create_symlink("later.ini", home.file("dangling.ini"));
    // The link's relative target resolves inside home, which is where the new file must appear.
    writeFileAtomically(home.file("dangling.ini"), "created");
    EXPECT_TRUE(std::filesystem::is_symlink(home.file("dangling.ini")));
    EXPECT_EQ(readFileBytes(home.file("later.ini")), "created");
}

TEST(AtomicWrite, ANewFileGetsTheUsualModeLessTheUmask)
{
    TemporaryFolder folder;
    // umask returns the previous mask, which is restored right after the write so later tests keep
    // the process's own mask.
    const mode_t mask = ::umask(022);
    writeFileAtomically(folder.file("new.crv3"), "x");
    ::umask(mask);
    struct stat info
    {
    };
    ASSERT_EQ(::stat(folder.file("new.crv3").c_str(), &info), 0);
    // Under the 022 mask the new file must come out as 0644.
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

} // namespace
} // namespace rampello
