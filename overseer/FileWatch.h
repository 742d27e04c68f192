#pragma once
// Tells when files may have changed, without looking at them: the folders that hold them are
// watched (inotify), so a file written in place, replaced by a rename, created or deleted is
// heard of. A file whose folder does not exist (yet) is watched through the nearest folder above
// it that does, and a file reached through a symbolic link also in the folder of its target.
//
// Watching other files keeps the watch of every folder still needed, so news that came in the
// meantime (a file written while the overseer was reading it) is not lost with it. A file is
// watched before it is read: a change before the watch began is then read.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace rampello {

class FileWatch
{
public:
    FileWatch();
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // Watches these files from now on, in place of those before. False when one of them cannot
    // be watched (no inotify, or the system's limit of watches reached): its changes then go
    // unheard.
    bool watch(const std::vector<std::string>& files);
    // Becomes readable when one of the files may have changed; -1 without inotify.
    int signal() const { return m_fd; }
    // Takes what the signal brought, without waiting: true when a watched file may have changed
    // since the last call.
    bool takeNews();

private:
    int m_fd = -1;
    std::vector<std::string> m_files;               // as last asked for
    std::map<int, std::set<std::string>> m_watched; // per watched folder, the names that matter
    bool m_complete = false;                        // every file of m_files is watched
    bool m_stale = false;                           // a watched folder went away: watch() must look again
};

} // namespace rampello
