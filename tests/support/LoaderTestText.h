#pragma once
// Texts of the loader tests: parameters and expected entries that name the test's files by
// placeholders ("FIRST"), and the entries of Rampello's error log.

#include "TextFile.h"

#include <map>
#include <string>
#include <vector>

namespace rampello::test {

// `text` with each placeholder, a key of `files`, replaced by its path.
inline std::string withFiles(const std::string& text, const std::map<std::string, std::string>& files)
{
    std::string result = text;
    for (const auto& [name, path] : files)
        for (size_t at = result.find(name); at != std::string::npos; at = result.find(name, at + path.size()))
            result.replace(at, name.size(), path);
    return result;
}

inline std::vector<std::string> withFiles(const std::vector<std::string>& texts,
                                          const std::map<std::string, std::string>& files)
{
    std::vector<std::string> result;
    for (const std::string& text : texts)
        result.push_back(withFiles(text, files));
    return result;
}

// The entries of the error log at `path` without their time stamps ("yyyy.mm.dd - hh:mm:ss ");
// none when there is no log.
inline std::vector<std::string> errorLogEntries(const std::string& path)
{
    constexpr size_t kTimeStamp = 22;
    std::vector<std::string> entries;
    if (fileExists(path))
        for (const std::string& line : readTextLines(path))
            entries.push_back(line.size() >= kTimeStamp ? line.substr(kTimeStamp) : line);
    return entries;
}

} // namespace rampello::test
