/*
 * Checks how SettingsFolder chooses where the settings file lives and how perUserSettingsFolder
 * builds the per-user path. A SettingsFolder is built from the program folder and a per-user path.
 * It picks the program folder only when that folder's Rampello.ini sets IniDir to 1, and
 * applyChoice switches the choice and writes or clears that marker. The per-user path comes from
 * XDG_DATA_HOME or HOME, which the parameterised cases set and the fixture restores.
 */
#include "SettingsFolder.h"

#include "IniFile.h"
#include "ProgramRun.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace rampello {
namespace {

using test::TemporaryFolder;

class SettingsFolderChoice : public testing::Test
{
protected:
    std::string programFile() const { return program.path() + "/Rampello.ini"; }
    std::string perUser() const { return user.path() + "/data/Vortanov/Rampello/"; }
    void writeProgramFile(const std::string& text) const { writeFileAtomically(programFile(), text); }

    TemporaryFolder program;
    TemporaryFolder user;
};

TEST_F(SettingsFolderChoice, TheMarkerInTheProgramFolderChooses)
{
    EXPECT_EQ(SettingsFolder(program.path(), perUser()).path(), perUser()) << "no file";
    writeProgramFile("[APP]\nIniDir=0\n");
    EXPECT_EQ(SettingsFolder(program.path(), perUser()).path(), perUser());
    // Section and key names match regardless of case, and the chosen program path gains a trailing
    // slash.
    writeProgramFile("[app]\ninidir=1\n");
    const SettingsFolder chosen(program.path(), perUser());
    EXPECT_EQ(chosen.path(), program.path() + "/");
    EXPECT_TRUE(chosen.inProgramFolder());
    EXPECT_EQ(chosen.file(), program.path() + "/Rampello.ini");
    EXPECT_FALSE(directoryExists(perUser())) << "resolving creates nothing";
}

TEST_F(SettingsFolderChoice, OnSetsTheMarkerInTheProgramFolder)
{
    SettingsFolder folder(program.path(), perUser());
    folder.applyChoice(true);
    EXPECT_EQ(folder.path(), program.path() + "/");
    // Turning the choice on, with no file yet, writes a file that holds only the marker.
    EXPECT_EQ(readFileBytes(programFile()), "[APP]\nIniDir=1\n");
    EXPECT_FALSE(directoryExists(perUser()));

    // A program folder that cannot be written to: the choice stands, silently.
    SettingsFolder unwritable(program.path() + "/missing", perUser());
    EXPECT_NO_THROW(unwritable.applyChoice(true));
    EXPECT_EQ(unwritable.path(), program.path() + "/missing/");
}

TEST_F(SettingsFolderChoice, OffCreatesThePerUserFolderAndClearsAnExistingMarker)
{
    SettingsFolder folder(program.path(), perUser());
    folder.applyChoice(false);
    EXPECT_EQ(folder.path(), perUser());
    EXPECT_TRUE(directoryExists(perUser()));
    EXPECT_FALSE(fileExists(programFile())) << "no program-folder file is created to clear a marker";

    writeProgramFile("[APP]\nIniDir=1\nLocale=1049\n");
    SettingsFolder marked(program.path(), perUser());
    marked.applyChoice(false);
    EXPECT_EQ(marked.path(), perUser());
    // Only IniDir's value changes; other keys such as Locale keep their place.
    EXPECT_EQ(readFileBytes(programFile()), "[APP]\nIniDir=0\nLocale=1049\n");
}

TEST_F(SettingsFolderChoice, APerUserFolderThatCannotBeCreatedIsAnError)
{
    // A regular file named data blocks creation of the per-user folder beneath it.
    writeFileAtomically(user.file("data"), "a file where a folder is needed");
    SettingsFolder folder(program.path(), perUser());
    try {
        folder.applyChoice(false);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("Unable to create directory " + perUser()),
                  std::string::npos)
            << error.what();
    }
}

// One row holds XDG_DATA_HOME and HOME, each unset when nullopt, and the folder expected from
// them.
struct EnvironmentCase
{
    const char* name;
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    std::string expected;
    friend std::ostream& operator<<(std::ostream& out, const EnvironmentCase& row) { return out << row.name; }
};

class PerUserFolder : public testing::TestWithParam<EnvironmentCase>
{
protected:
    // nullopt unsets the variable rather than setting it to an empty value, which the "neither"
    // case relies on.
    static void set(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    static std::optional<std::string> get(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    // Saves both variables so that TearDown can restore exactly what the process had, including a
    // variable's absence.
    void SetUp() override
    {
        m_dataHome = get("XDG_DATA_HOME");
        m_home = get("HOME");
    }
    void TearDown() override
    {
        set("XDG_DATA_HOME", m_dataHome);
        set("HOME", m_home);
    }

private:
    std::optional<std::string> m_dataHome;
    std::optional<std::string> m_home;
};

TEST_P(PerUserFolder, FollowsTheXdgDataFolder)
{
    set("XDG_DATA_HOME", GetParam().dataHome);
    set("HOME", GetParam().home);
    EXPECT_EQ(perUserSettingsFolder(), GetParam().expected);
}

// A relative XDG_DATA_HOME is ignored in favour of HOME/.local/share, and with neither variable
// set the path starts at the root.
INSTANTIATE_TEST_SUITE_P(
    Cases, PerUserFolder,
    testing::Values(EnvironmentCase{"xdg_data_home", "/data/", "/home/u", "/data/Vortanov/Rampello/"},
                    EnvironmentCase{"relative_xdg_data_home_is_ignored", "data", "/home/u",
                                    "/home/u/.local/share/Vortanov/Rampello/"},
                    EnvironmentCase{"home_only", std::nullopt, "/home/u",
                                    "/home/u/.local/share/Vortanov/Rampello/"},
                    EnvironmentCase{"neither", std::nullopt, std::nullopt, "/Vortanov/Rampello/"}),
    test::RowName());

} // namespace
} // namespace rampello
