#pragma once
// A bus daemon of a test's own on a socket in a fresh folder, for a stand-in service (colord,
// Mutter) that the code under test must reach as the system or the session bus. Ended, and its
// folder removed, on destruction.

#include "ProgramRun.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>

namespace rampello::test {

class PrivateBus
{
public:
    PrivateBus()
        : m_address("unix:path=" + m_folder.file("bus")),
          m_pid(spawnProgram("/usr/bin/dbus-daemon", {"--session", "--nofork", "--nopidfile", "--address=" + m_address},
                             {}, -1, -1))
    {
        for (int i = 0; i < 500 && !std::filesystem::exists(m_folder.file("bus")); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~PrivateBus()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    const std::string& address() const { return m_address; }

private:
    TemporaryFolder m_folder;
    std::string m_address;
    pid_t m_pid;
};

} // namespace rampello::test
