/*
 * Tests the error log: the time-stamp format, appending stamped lines after whatever the file
 * already holds, and failing to append into a folder that does not exist without creating it.
 */
#include "ErrorLog.h"

#include "ProgramRun.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <regex>

namespace rampello {
namespace {

TEST(ErrorLog, StampsTheTimeWithTwoDigitFieldsAndTheLocaleSeparator)
{
    std::tm time{};
    time.tm_year = 2024 - 1900;
    // tm_mon counts from zero, so 2 is March, stamped as 03.
    time.tm_mon = 2;
    time.tm_mday = 5;
    time.tm_hour = 7;
    time.tm_min = 4;
    time.tm_sec = 9;
    EXPECT_EQ(ErrorLog::timeStamp(time, ":"), "2024.03.05 - 07:04:09 ");
    // The separator argument changes only the time fields; the date keeps its full stops in both
    // cases.
    EXPECT_EQ(ErrorLog::timeStamp(time, "."), "2024.03.05 - 07.04.09 ");
}

TEST(ErrorLog, AppendsOneStampedLinePerEntryAndKeepsWhatWasThere)
{
    test::TemporaryFolder folder;
    // The folder is passed with a trailing slash and the file name is appended directly to it.
    const ErrorLog log(folder.path() + "/", ":");
    EXPECT_EQ(log.path(), folder.file("RampelloErrorLog.txt"));
    writeFileAtomically(log.path(), "earlier entry\n");

    ASSERT_TRUE(log.append("Внимание! первая"));
    ASSERT_TRUE(log.append("second"));

    const std::vector<std::string> lines = readTextLines(log.path());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "earlier entry");
    // A stamp is the date, " - ", the time and one space; the capture is the message itself,
    // checked to come through unchanged in Cyrillic.
    const std::regex stamped(R"(\d{4}\.\d{2}\.\d{2} - \d{2}:\d{2}:\d{2} (.*))");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[1], match, stamped)) << lines[1];
    EXPECT_EQ(match[1], "Внимание! первая");
    ASSERT_TRUE(std::regex_match(lines[2], match, stamped)) << lines[2];
    EXPECT_EQ(match[1], "second");
}

TEST(ErrorLog, NeverCreatesTheSettingsFolder)
{
    test::TemporaryFolder folder;
    const std::string missing = folder.file("Vortanov/Rampello/");
    // Two folder levels are missing, so append must report false instead of creating them.
    const ErrorLog log(missing);
    EXPECT_FALSE(log.append("lost"));
    EXPECT_FALSE(directoryExists(folder.file("Vortanov")));
}

} // namespace
} // namespace rampello
