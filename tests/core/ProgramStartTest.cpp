/*
 * Tests startProgram by launching a shell script written into a temporary folder. The script
 * records its parent process id, its session id and each argument on its own line in a report
 * file, and the test polls for that file. The success case checks that arguments arrive verbatim
 * and that the program runs detached. A parameterised suite checks that each kind of launch
 * failure gets its own ProgramStartResult code and a non-empty reason. The script writes a .tmp
 * file and renames it into place, so waitForFile never sees a half-written report.
 */
#include "ProgramStart.h"

#include "ProgramRun.h"
#include "RowName.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace rampello {
namespace {

using namespace std::chrono_literals;

// The text of `path` once it appears, within a few seconds; empty when it never does.
std::string waitForFile(const std::string& path)
{
    // Polls every 20 ms against a 10 s steady-clock deadline, which changes to the wall clock
    // cannot move. A report that never comes yields an empty string, which the caller's
    // ASSERT_FALSE then turns into a failure rather than a hang.
    for (auto deadline = std::chrono::steady_clock::now() + 10s;
         std::chrono::steady_clock::now() < deadline;) {
        // The script renames a finished .tmp file into place, so once the file exists its content
        // is complete.
        if (fileExists(path))
            return readFileBytes(path);
        std::this_thread::sleep_for(20ms);
    }
    return {};
}

// An ASSERT in a void helper only leaves this helper; the test goes on but is marked failed.
// StartFailures passes mode 0644 to get a file without execute bits.
void writeExecutable(const std::string& path, const std::string& content, mode_t mode = 0755)
{
    writeFileAtomically(path, content);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

class StartingPrograms : public testing::Test
{
protected:
    // Must stay declared before report and program, because members initialise in declaration
    // order and both call folder.file().
    test::TemporaryFolder folder;
    std::string report = folder.file("report.txt");
    // The space in the name catches a launcher that splits the path on spaces.
    std::string program = folder.file("a program");

    // The session id is field 5 after the first ')' of /proc/$$/stat, since the fields there read
    // ") S ppid pgrp session". Cutting at ')' first keeps the space in "(a program)" from shifting
    // the fields.
    void SetUp() override
    {
        // Writes its parent, its session and its arguments.
        writeExecutable(
            program,
            "#!/bin/sh\n"
            "{ echo \"$PPID\"; cut -d')' -f2 /proc/$$/stat | cut -d' ' -f5; printf '%s\\n' \"$@\"; } > '" +
                report + ".tmp' && mv '" + report + ".tmp' '" + report + "'\n");
    }
};

TEST_F(StartingPrograms, PassesEachArgumentAsItStandsWithoutAShell)
{
    // Each argument would change under shell expansion or word splitting. The empty one must still
    // arrive as its own empty line.
    const std::vector<std::string> arguments = {"/t1000",         "two words",  "$HOME",
                                                "`id`; rm -rf /", "\"quoted\"", ""};
    const ProgramStartResult result = startProgram(program, arguments);
    EXPECT_TRUE(result.started());
    EXPECT_TRUE(result.reason.empty());

    const std::string text = waitForFile(report);
    ASSERT_FALSE(text.empty());
    const std::vector<std::string> lines = splitLines(text);
    // 2 + 6 = 8 lines: parent, session, then one per argument. The last argument's line is empty,
    // and splitLines keeps it.
    ASSERT_EQ(lines.size(), 2 + arguments.size());
    // Detached: not our child, and in a session of its own.
    EXPECT_NE(lines[0], std::to_string(::getpid()));
    // getsid(0) is this test process's own session.
    EXPECT_NE(lines[1], std::to_string(::getsid(0)));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), arguments);
}

// One failure row. operator<< lets gtest print the row by its name in messages.
struct FailureCase
{
    const char* name;
    std::string program; // relative to the test folder
    int code;
    friend std::ostream& operator<<(std::ostream& out, const FailureCase& row) { return out << row.name; }
};

// Inherits the fixture so each row also has the SetUp script, which file_used_as_folder needs as a
// non-folder path component.
class StartFailures : public StartingPrograms, public testing::WithParamInterface<FailureCase>
{
};

TEST_P(StartFailures, AreNumberedAsTheShellNumbersThem)
{
    writeExecutable(folder.file("not executable"), "#!/bin/sh\n", 0644);
    writeExecutable(folder.file("garbage"), std::string("\x7f"
                                                        "ELF\x01\x02 not really",
                                                        14));
    const ProgramStartResult result = startProgram(folder.file(GetParam().program), {"x"});
    EXPECT_FALSE(result.started());
    EXPECT_EQ(result.code, GetParam().code);
    // Every failure must carry an explanation, not just a code.
    EXPECT_FALSE(result.reason.empty());
}

// Both a missing folder and a regular file used as a folder give kPathNotFound. A non-executable
// file and a folder both give kAccessDenied.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartFailures,
    testing::Values(FailureCase{"missing_file", "Rampello", ProgramStartResult::kFileNotFound},
                    FailureCase{"missing_folder", "no folder/Rampello", ProgramStartResult::kPathNotFound},
                    FailureCase{"file_used_as_folder", "a program/Rampello",
                                ProgramStartResult::kPathNotFound},
                    FailureCase{"not_executable", "not executable", ProgramStartResult::kAccessDenied},
                    FailureCase{"a_folder", "", ProgramStartResult::kAccessDenied},
                    FailureCase{"not_a_program", "garbage", ProgramStartResult::kOtherFailure}),
    test::RowName());

TEST(StartingNothing, AnEmptyPathIsAMissingFile)
{
    // An empty path counts as a missing file, not as a bad path or other failure.
    EXPECT_EQ(startProgram("").code, ProgramStartResult::kFileNotFound);
}

} // namespace
} // namespace rampello
