#pragma once
// A part of a program that needs more than the program itself links (Qt's widgets, say): a shared
// library beside the executable in the program folder, loaded by its absolute path (never through
// the library path or the current folder) only when the program first needs it.

#include <string>

namespace rampello {

class PartLibrary
{
public:
    // `programFolder` ends with '/'.
    PartLibrary(const std::string& programFolder, const char* fileName);
    // The library stays loaded to the end of the process: Qt's threads and exit handlers run its
    // code until then.
    ~PartLibrary() = default;
    PartLibrary(const PartLibrary&) = delete;
    PartLibrary& operator=(const PartLibrary&) = delete;

    // The entry `name`, loading the library at the first call; nullptr when the library or the
    // entry cannot be had, with error() saying why.
    void* entry(const char* name);
    const std::string& error() const { return m_error; }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    std::string m_error;
    void* m_library = nullptr;
    bool m_tried = false;
};

} // namespace rampello
