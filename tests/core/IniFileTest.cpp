/*
 * Tests IniFile, which reads its file at construction (a missing file reads as empty) and answers
 * typed reads from that text. It applies writes to the text in place and touches the disk only on
 * save(). Sections and keys match without regard to case, the first of repeated sections or keys
 * wins, and lines it cannot parse are kept verbatim. Several cases check that a saved file reads
 * back to the same text, and that refused writes and failed saves leave both the text and the file
 * unchanged.
 */
#include "IniFile.h"

#include "FileSizeLimit.h"
#include "ProgramRun.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

namespace rampello {
namespace {

using test::TemporaryFolder;

// An INI file with the given text, read back.
class IniFileWithText
{
public:
    // The text is written first and then opened, so each IniFile sees exactly that text.
    // decimalSeparator is passed on for readFloat and writeFloat.
    explicit IniFileWithText(const std::string& text, const std::string& decimalSeparator = ".")
    {
        writeFileAtomically(path(), text);
        m_file = std::make_unique<IniFile>(path(), decimalSeparator);
    }
    std::string path() const { return m_folder.file("test.ini"); }
    IniFile& operator*() { return *m_file; }
    IniFile* operator->() { return m_file.get(); }

private:
    TemporaryFolder m_folder;
    // Declared after m_folder, so it is destroyed before the folder holding its file.
    std::unique_ptr<IniFile> m_file;
};

TEST(IniFile, SectionsAndKeysMatchWithoutRegardToCase)
{
    // Blanks around the key and the value are ignored when reading, so "  Delay = 25  " gives 25;
    // a write keeps the key's spelling from the file.
    IniFileWithText file("[Loader]\nisdelay=1\n  Delay = 25  \n");
    EXPECT_TRUE(file->readBool("LOADER", "IsDelay", false));
    EXPECT_EQ(file->readInteger("loader", "DELAY", 0), 25);
    EXPECT_FALSE(file->valueExists("LOADER", "Count"));
    EXPECT_EQ(file->readString("APP", "IsDelay", "none"), "none");

    file->writeInteger("LOADER", "ISDELAY", 0);
    EXPECT_EQ(file->text(), "[Loader]\nisdelay=0\n  Delay = 25  \n");
}

TEST(IniFile, UpdatesKeepTheirPlaceAndNewKeysCloseTheirSection)
{
    // An updated key stays on its line. A new key goes after its section's last key, before the
    // blank line, and a new section is appended after a blank line.
    IniFileWithText file("; made by hand\n[A]\nx=1\ny=2\n\n; about B\n[B]\nz=3\n");
    file->writeString("A", "x", "10");
    file->writeString("A", "new", "n");
    file->writeString("B", "w", "4");
    file->writeString("C", "c", "5");
    EXPECT_EQ(file->text(),
              "; made by hand\n[A]\nx=10\ny=2\nnew=n\n\n; about B\n[B]\nz=3\nw=4\n\n[C]\nc=5\n");
}

TEST(IniFile, ANewFileListsItsKeysInWriteOrder)
{
    TemporaryFolder folder;
    // For a file that does not exist yet, sections appear in the order first written, separated by
    // blank lines, with keys in write order.
    IniFile file(folder.file("new.ini"));
    file.writeInteger("LOADER", "Count", 0);
    file.writeInteger("TABELS", "WidthTestSquare", 50);
    file.writeInteger("LOADER", "Delay", 60);
    file.writeInteger("APP", "Locale", 0);
    file.writeInteger("LOADER", "Count", 2); // an update, in place
    file.save();
    EXPECT_EQ(readFileBytes(folder.file("new.ini")),
              "[LOADER]\nCount=2\nDelay=60\n\n[TABELS]\nWidthTestSquare=50\n\n[APP]\nLocale=0\n");
}

TEST(IniFile, EverythingItDoesNotUnderstandSurvivesAWrite)
{
    const std::string garbage = "\x01\x02\xff\xfe binary \x7f";
    // Lines without "=", raw bytes, a key-less "=", a second [A], an empty section name and an
    // unclosed "[A" must all come back out of save().
    IniFileWithText file("[A]\nno equals sign here\n" + garbage +
                         "\n=no key\n[A]\nx=second section\n[]\nq=1\n"
                         "[A\nunclosed=1\n");
    EXPECT_EQ(file->readString("A", "x", "none"), "none") << "of repeated sections the first counts";
    EXPECT_EQ(file->readInteger("A", "unclosed", 0), 0)
        << "'[A' opens another copy of A, which does not count";
    file->writeString("A", "x", "first");
    file->save();

    // Reopening shows the write went to the first [A], while the second copy kept its own x.
    IniFile again(file.path());
    EXPECT_EQ(again.readString("A", "x", ""), "first");
    const std::string text = readFileBytes(file.path());
    EXPECT_NE(text.find("no equals sign here\n"), std::string::npos);
    EXPECT_NE(text.find(" binary "), std::string::npos);
    EXPECT_NE(text.find("=no key\n"), std::string::npos);
    EXPECT_NE(text.find("[A]\nx=second section\n"), std::string::npos);
    EXPECT_NE(text.find("[]\nq=1\n"), std::string::npos);
}

// Found by fuzz/IniRoundTripFuzzer.cpp: a line ending in CR CR LF lost one CR at every save.
TEST(IniFile, ASavedFileReadsBackToTheSameText)
{
    // text() turns each line end, with any CRs before its LF, into one LF, and treats a lone CR as
    // a line end, so x CR y becomes two lines.
    IniFileWithText file("\xfd\r\r\n[A]\r\r\nk=1\r\r\r\n\r\r\nx\ry\r\n");
    EXPECT_EQ(file->text(), "\xd1\x8d\n[A]\nk=1\n\nx\ny\n")
        << "CRs before a line end are part of it, a lone CR ends a line";
    EXPECT_EQ(file->readInteger("A", "k", 0), 1);
    file->save();
    EXPECT_EQ(IniFile(file.path()).text(), file->text());
}

// Found by fuzz/IniRoundTripFuzzer.cpp: of two byte order marks the second stayed in the text, and
// the next read dropped it, so a saved file did not read back the same.
TEST(IniFile, RepeatedByteOrderMarksAreAllDropped)
{
    // Both marks at the start are dropped from text(), so the saved file reopens to the same text.
    IniFileWithText file("\xEF\xBB\xBF\xEF\xBB\xBF[A]\nk=1\n");
    EXPECT_EQ(file->text(), "[A]\nk=1\n");
    EXPECT_EQ(file->readInteger("A", "k", 0), 1);
    file->save();
    EXPECT_EQ(IniFile(file.path()).text(), file->text());
}

// Found by fuzz/SettingsFileFuzzer.cpp: a lone CR inside a value was read into it, and the value
// could then never be written back, so every save of the settings failed.
TEST(IniFile, ALoneCrEndsALineSoEveryValueReadCanBeWrittenBack)
{
    // The lone CR splits "Param0=x.crv3 " from "m2", and the trailing blank is trimmed. The value
    // holds no line break, so writeString accepts it back.
    IniFileWithText file("[LOADER]\r\nParam0=x.crv3 \rm2\r\nCount=1\r\n");
    EXPECT_EQ(file->readString("LOADER", "Param0", ""), "x.crv3");
    EXPECT_EQ(file->readInteger("LOADER", "Count", 0), 1);
    file->writeString("LOADER", "Param0", file->readString("LOADER", "Param0", ""));
    EXPECT_NO_THROW(file->save());
    EXPECT_EQ(IniFile(file.path()).readString("LOADER", "Param0", ""), "x.crv3");
}

// Found by fuzz/IniRoundTripFuzzer.cpp: one value that was not UTF-8 made the whole saved file
// read as Windows-1251, garbling every Cyrillic value in it.
TEST(IniFile, AValueThatIsNotUtf8KeepsTheFileUtf8)
{
    IniFileWithText file("[APP]\nName=Пользовательское\n");
    // The single byte written as a value reads back converted, and the Cyrillic value already in
    // the file survives the save unchanged.
    file->writeString("LOADER", "Count", "\x95");
    EXPECT_EQ(file->readString("LOADER", "Count", ""), "\xe2\x80\xa2") << "read as Windows-1251";
    file->save();
    const IniFile again(file.path());
    EXPECT_EQ(again.readString("APP", "Name", ""), "Пользовательское");
    EXPECT_EQ(again.readString("LOADER", "Count", ""), "\xe2\x80\xa2");
}

TEST(IniFile, OfRepeatedKeysTheFirstCountsAndIsTheOneUpdated)
{
    // k=2 stays in the text but is never read or updated; the write keeps the file's lower-case
    // key.
    IniFileWithText file("[A]\nk=1\nk=2\n");
    EXPECT_EQ(file->readInteger("A", "k", 0), 1);
    file->writeInteger("A", "K", 3);
    EXPECT_EQ(file->text(), "[A]\nk=3\nk=2\n");
}

TEST(IniFile, ValuesAreReturnedUpTo2047Characters)
{
    // 3000 two-byte letters make a 6000-byte value. The cap of 2047 counts characters, so 4094
    // bytes come back.
    std::string letters;
    for (int i = 0; i < 3000; ++i)
        letters += "ж";
    const std::string tenMegabytes(10u << 20, '7');
    IniFileWithText file("[A]\nlong=" + letters + "\nhuge=" + tenMegabytes + "\nafter=1\n");

    const std::string longValue = file->readString("A", "long", "");
    EXPECT_EQ(longValue.size(), 2047u * 2) << "2047 characters, not bytes";
    EXPECT_EQ(file->readString("A", "huge", "").size(), 2047u);
    // The capped 2047-digit text is no valid integer, so the default comes back, and the key after
    // the long line still reads.
    EXPECT_EQ(file->readInteger("A", "huge", -1), -1);
    EXPECT_EQ(file->readInteger("A", "after", 0), 1);

    // Saving after an unrelated write must not cut either long value in the file.
    file->writeInteger("A", "after", 2);
    file->save();
    EXPECT_EQ(IniFile(file.path()).readString("A", "long", ""), longValue);
    EXPECT_NE(readFileBytes(file.path()).find("huge=" + tenMegabytes + "\n"), std::string::npos)
        << "the long value is kept whole in the file";
}

using test::PrintTo;

struct IntegerCase
{
    const char* name;
    const char* text;
    int32_t expected; // the default is -99
    friend std::ostream& operator<<(std::ostream& out, const IntegerCase& row) { return out << row.name; }
};

class IniIntegers : public testing::TestWithParam<IntegerCase>
{
};

// Decimal text must fit int32. 0x or 0X introduces at most eight hex digits taken as a bit
// pattern, so 0xFFFFFFFF reads as -1, while 0x100000000 and 2147483648 give the default.
TEST_P(IniIntegers, ReadAsDecimalOrHexAfter0x)
{
    IniFileWithText file(std::string("[S]\nk=") + GetParam().text + "\n");
    EXPECT_EQ(file->readInteger("S", "k", -99), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniIntegers,
    testing::Values(IntegerCase{"decimal", "31", 31}, IntegerCase{"negative", "-2147483648", INT32_MIN},
                    IntegerCase{"hex_0x1F", "0x1F", 31}, IntegerCase{"hex_any_case", "0X1f", 31},
                    IntegerCase{"hex_all_bits_is_minus_one", "0xFFFFFFFF", -1},
                    IntegerCase{"hex_digits_without_0x", "1F", -99}, IntegerCase{"bare_0x", "0x", -99},
                    IntegerCase{"hex_too_long", "0x100000000", -99},
                    IntegerCase{"too_large", "2147483648", -99}, IntegerCase{"empty", "", -99},
                    IntegerCase{"trailing_text", "12abc", -99}, IntegerCase{"decimal_point", "1.0", -99}),
    test::RowName());

TEST(IniFile, BoolsAreIntegersAndAnyNonZeroIsTrue)
{
    // readBool parses an integer the way readInteger does, so 2 and 0x10 are true and "true" gives
    // the default.
    IniFileWithText file("[S]\none=1\ntwo=2\nhex=0x10\nzero=0\nword=true\n");
    EXPECT_TRUE(file->readBool("S", "one", false));
    EXPECT_TRUE(file->readBool("S", "two", false));
    EXPECT_TRUE(file->readBool("S", "hex", false));
    EXPECT_FALSE(file->readBool("S", "zero", true));
    EXPECT_TRUE(file->readBool("S", "word", true)) << "unparsable gives the default";
    EXPECT_FALSE(file->readBool("S", "word", false));
    file->writeBool("S", "one", false);
    file->writeBool("S", "zero", true);
    EXPECT_EQ(file->text(), "[S]\none=0\ntwo=2\nhex=0x10\nzero=1\nword=true\n");
}

TEST(IniFile, FloatsUseTheGivenDecimalSeparator)
{
    // With "," as separator, a value using "." gives the default and an exponent is accepted.
    // Writes use ",", with no fraction for whole numbers: 2 is written as "2".
    IniFileWithText comma("[S]\nk=0,299\npoint=0.299\nempty=\nexp=1,5e-3\n", ",");
    EXPECT_DOUBLE_EQ(comma->readFloat("S", "k", 1), 0.299);
    EXPECT_DOUBLE_EQ(comma->readFloat("S", "point", 1), 1) << "written under another separator";
    EXPECT_DOUBLE_EQ(comma->readFloat("S", "empty", 1), 1);
    EXPECT_DOUBLE_EQ(comma->readFloat("S", "exp", 1), 0.0015);
    comma->writeFloat("S", "k", 2.1992);
    comma->writeFloat("S", "whole", 2);
    EXPECT_EQ(comma->readString("S", "k", ""), "2,1992");
    EXPECT_EQ(comma->readString("S", "whole", ""), "2");

    IniFileWithText point("[S]\nk=0,299\n");
    EXPECT_DOUBLE_EQ(point->readFloat("S", "k", 1), 1);
    // With ".", writeFloat writes enough digits that the read returns the very same double, so 0.1
    // + 0.2 does not come back as 0.3.
    for (const double value : {0.1 + 0.2, 1e-300, -123456.789, 2.5}) {
        point->writeFloat("S", "v", value);
        EXPECT_EQ(point->readFloat("S", "v", 0), value) << "written and read back exactly";
    }
}

// One refused write: a line break in the section, the key or the value.
struct LineBreakCase
{
    const char* name;
    std::string section;
    std::string key;
    std::string value;
};

class IniLineBreaks : public testing::TestWithParam<LineBreakCase>
{
};

TEST_P(IniLineBreaks, AreRefusedAndChangeNothing)
{
    // Linux file names may hold line breaks; written as they are, they would add a section and
    // a key and move the keys after them.
    IniFileWithText file("[LOADER]\nCount=1\nParam0=/curves/a.crv3\n");
    const std::string before = file->text();
    const LineBreakCase& row = GetParam();
    // writeString throws IniValueError, whose message starts with the sentence and the path.
    // text() and the saved file must still equal the original.
    try {
        file->writeString(row.section, row.key, row.value);
        FAIL() << "written";
    } catch (const IniValueError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("Unable to write to " + file.path()))
            << error.what();
    }
    EXPECT_EQ(file->text(), before);
    file->save();
    EXPECT_EQ(readFileBytes(file.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniLineBreaks,
    testing::Values(LineBreakCase{"lf_in_a_value", "LOADER", "Param0", "curves/a\n[APP]\nIniDir=1"},
                    LineBreakCase{"cr_in_a_value", "LOADER", "Param0", "curves/a\rIniDir=1"},
                    LineBreakCase{"crlf_at_the_end", "LOADER", "Param1", "/b.crv3\r\n"},
                    LineBreakCase{"lf_in_a_key", "LOADER", "Param\nIniDir", "1"},
                    LineBreakCase{"lf_in_a_section", "NEW\n[APP", "IniDir", "1"}),
    test::RowName());

// Constructing on a missing path creates nothing; the file first appears on save().
TEST(IniFile, AMissingFileIsEmptyAndIsCreatedBySave)
{
    TemporaryFolder folder;
    IniFile file(folder.file("missing.ini"));
    EXPECT_EQ(file.text(), "");
    EXPECT_FALSE(fileExists(folder.file("missing.ini")));
    file.writeString("A", "k", "v");
    file.save();
    EXPECT_EQ(readFileBytes(folder.file("missing.ini")), "[A]\nk=v\n");
}

TEST(IniFile, AFailedSaveNamesTheFileAndLeavesTheOldOneWhole)
{
    TemporaryFolder folder;
    const std::string path = folder.file("Rampello.ini");
    const std::string old = "[A]\nk=old\n";
    writeFileAtomically(path, old);

    IniFile file(path);
    // A 65536-byte value makes the file too large for the limit that fullDisk holds during save().
    file.writeString("A", "k", std::string(1 << 16, 'n'));
    std::string message;
    try {
        const test::FileSizeLimit fullDisk(4096);
        file.save();
    } catch (const IniWriteError& error) {
        message = error.what();
    }

    // The message is exactly the sentence and the path. The old content stays, and the folder
    // holds only Rampello.ini afterwards.
    EXPECT_EQ(message, "Unable to write to " + path);
    EXPECT_EQ(readFileBytes(path), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "no temporary file is left behind";

    IniFile inMissingFolder(folder.file("gone/Rampello.ini"));
    inMissingFolder.writeBool("A", "k", true);
    // The inner catch checks the message for a missing folder and rethrows, so EXPECT_THROW still
    // sees IniWriteError.
    EXPECT_THROW(
        try { inMissingFolder.save(); } catch (const IniWriteError& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + folder.file("gone/Rampello.ini"));
            throw;
        },
        IniWriteError);
}

} // namespace
} // namespace rampello
