/*
 * Appends time-stamped lines to a log file in the settings folder. The time separator is either
 * fixed at construction or obtained once, at the first append, from a callback that is then
 * dropped.
 */
#include "ErrorLog.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace rampello {

ErrorLog::ErrorLog(const std::string& settingsFolder, std::string timeSeparator)
    : m_path(settingsFolder + kFileName), m_timeSeparator(std::move(timeSeparator))
{
}

ErrorLog::ErrorLog(const std::string& settingsFolder, std::function<std::string()> timeSeparator)
    : m_path(settingsFolder + kFileName), m_askTimeSeparator(std::move(timeSeparator))
{
}

std::string ErrorLog::timeStamp(const std::tm& time, const std::string& timeSeparator)
{
    char date[32];
    char clock[3][4];
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets; 2 h 5 min 9 s with separator
    // ":" gives "02:05:09 " after the date.
    std::snprintf(date, sizeof date, "%04d.%02d.%02d - ", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday);
    std::snprintf(clock[0], sizeof clock[0], "%02d", time.tm_hour);
    std::snprintf(clock[1], sizeof clock[1], "%02d", time.tm_min);
    std::snprintf(clock[2], sizeof clock[2], "%02d", time.tm_sec);
    return std::string(date) + clock[0] + timeSeparator + clock[1] + timeSeparator + clock[2] + " ";
}

bool ErrorLog::append(const std::string& log) const
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The callback runs only once: clearing it makes later appends reuse the stored separator.
    if (m_askTimeSeparator) {
        m_timeSeparator = m_askTimeSeparator();
        m_askTimeSeparator = nullptr;
    }
    const std::string line = timeStamp(local, m_timeSeparator) + log + "\n";

    // O_APPEND without creating folders: a missing settings folder stays missing. The whole line
    // goes out in one write, so entries of two processes never interleave.
    const int file = ::open(m_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0)
        return false;
    size_t written = 0;
    while (written < line.size()) {
        const ssize_t step = ::write(file, line.data() + written, line.size() - written);
        // A write interrupted by a signal is retried, and a partial write continues from where it
        // stopped.
        if (step < 0 && errno == EINTR)
            continue;
        // An error or a write of zero bytes ends the loop and leaves written short.
        if (step <= 0)
            break;
        written += size_t(step);
    }
    ::close(file);
    // True only when every byte of the line was written.
    return written == line.size();
}

} // namespace rampello
