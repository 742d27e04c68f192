#pragma once
// The programs on a test's own X server: the environment that puts them there with a settings
// home of the test's, and xdotool to find and drive their windows.

#include "ProgramRun.h"
#include "XvfbServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace rampello::test {

// The X server rather than simulated displays or another platform; settings and data in `home`;
// the windows in Russian, their design language, whatever the machine's locale.
inline std::map<std::string, std::string> onServer(const XServer& server, const TemporaryFolder& home)
{
    return {{"DISPLAY", server.display()},
            {"LC_ALL", ""},
            {"LC_MESSAGES", "ru_RU.UTF-8"},
            {"RAMPELLO_DISPLAYS", ""},
            {"QT_QPA_PLATFORM", ""},
            {"XDG_DATA_HOME", home.file("data")},
            {"XDG_CONFIG_HOME", home.file("config")}};
}

// xdotool on `display` (":N", or ":N.S" for X screen S); its standard output.
inline std::string xdotool(const std::string& display, const std::vector<std::string>& arguments)
{
    const ProgramResult result =
        runProgram("/usr/bin/xdotool", arguments, {{"DISPLAY", display}}, std::chrono::seconds(20));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return result.out;
}

// The first visible window on `display` whose name matches `name`, waiting up to 20 s for it to
// appear; empty when none did.
inline std::string visibleWindow(const std::string& display, const std::string& name)
{
    for (int attempt = 0; attempt < 200; ++attempt) {
        const ProgramResult found =
            runProgram("/usr/bin/xdotool", {"search", "--onlyvisible", "--name", name},
                       {{"DISPLAY", display}}, std::chrono::seconds(20));
        std::istringstream lines(found.out);
        std::string id;
        if (found.exitCode == 0 && std::getline(lines, id) && !id.empty())
            return id;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
}

} // namespace rampello::test
