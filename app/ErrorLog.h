#pragma once
// Rampello's error log: "RampelloErrorLog.txt" in the settings folder, one line per entry, each
// beginning with the time stamp "yyyy.mm.dd - hh:mm:ss ". The file only grows.

#include <ctime>
#include <functional>
#include <string>

namespace rampello {

class ErrorLog
{
public:
    static constexpr char kFileName[] = "RampelloErrorLog.txt";

    // `settingsFolder` ends with '/'. `timeSeparator` separates hours, minutes and seconds.
    explicit ErrorLog(const std::string& settingsFolder, std::string timeSeparator = systemTimeSeparator());
    // The separator asked for at the first entry: a run that logs nothing never asks.
    ErrorLog(const std::string& settingsFolder, std::function<std::string()> timeSeparator);

    // The time separator of the user's locale, normally ":" (Qt's locale data, so defined with
    // the Qt layer's texts).
    static std::string systemTimeSeparator();

    // Appends one entry stamped with the current local time. The log never creates its folder:
    // false when the folder is missing or the file cannot be written.
    bool append(const std::string& log) const;

    // "yyyy.mm.dd - hh:mm:ss " for `time`.
    static std::string timeStamp(const std::tm& time, const std::string& timeSeparator);

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    mutable std::string m_timeSeparator;
    mutable std::function<std::string()> m_askTimeSeparator;
};

} // namespace rampello
