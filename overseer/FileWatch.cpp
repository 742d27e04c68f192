#include "FileWatch.h"

#include <filesystem>
#include <sys/inotify.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace rampello {
namespace {

// What can change what a file in the folder reads: a write, a touch, a rename in or out, a
// creation or deletion; and the folder itself going away.
constexpr uint32_t kFolderEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO |
                                   IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// The folders to watch for `file`, each with the name in it that leads to the file.
std::vector<std::pair<fs::path, std::string>> placesOf(const std::string& file)
{
    std::vector<std::pair<fs::path, std::string>> places;
    std::error_code error;
    const auto add = [&](const fs::path& path) {
        fs::path name = path.filename();
        fs::path folder = path.parent_path();
        while (!fs::is_directory(folder, error) && folder.has_relative_path()) {
            name = folder.filename();
            folder = folder.parent_path();
        }
        places.emplace_back(folder, name.string());
    };
    const fs::path path = fs::absolute(file, error).lexically_normal();
    if (error || !path.has_filename())
        return places;
    add(path);
    if (const fs::path target = fs::canonical(path, error); !error && target != path)
        add(target);
    return places;
}

} // namespace

FileWatch::FileWatch() : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

FileWatch::~FileWatch()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FileWatch::watch(const std::vector<std::string>& files)
{
    if (m_fd < 0)
        return false;
    if (files == m_files && !m_stale)
        return m_complete;
    m_files = files;
    m_stale = false;
    m_complete = true;
    // A folder already watched keeps its watch (inotify gives back the same descriptor): events
    // still queued for it are taken by the next takeNews() against the names that matter now.
    // Dropping it first would throw those events away with it.
    std::map<int, std::set<std::string>> watched;
    for (const std::string& file : files) {
        const auto places = placesOf(file);
        if (places.empty())
            m_complete = false;
        for (const auto& [folder, name] : places) {
            // A folder reached twice (two files in it, or a link and its target) gets one watch.
            const int watch = inotify_add_watch(m_fd, folder.c_str(), kFolderEvents);
            if (watch < 0) {
                m_complete = false;
                continue;
            }
            watched[watch].insert(name);
        }
    }
    for (const auto& [watch, names] : m_watched)
        if (!watched.contains(watch))
            inotify_rm_watch(m_fd, watch);
    m_watched = std::move(watched);
    return m_complete;
}

bool FileWatch::takeNews()
{
    if (m_fd < 0)
        return false;
    bool news = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (ssize_t offset = 0; offset < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            offset += ssize_t(sizeof(inotify_event) + event->len);
            if (event->mask & IN_Q_OVERFLOW) {
                news = true;
                continue;
            }
            // Events of folders no longer watched (their last words after the watch ended) are old.
            const auto watched = m_watched.find(event->wd);
            if (watched == m_watched.end())
                continue;
            if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT))
                news = true;
            else if (event->len > 0 && watched->second.contains(event->name))
                news = true;
        }
    }
    // A folder may have come or gone, or a link changed its target: the next watch() looks at
    // the paths again.
    if (news)
        m_stale = true;
    return news;
}

} // namespace rampello
