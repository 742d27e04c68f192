#include "FileStamp.h"

#include <algorithm>
#include <sys/stat.h>
#include <time.h>

namespace rampello {
namespace {

constexpr int64_t kNsPerSecond = 1000000000;
// Far more than any file system's timestamp granularity.
constexpr int64_t kSettledNs = 2 * kNsPerSecond;

int64_t nanoseconds(const timespec& time)
{
    return int64_t(time.tv_sec) * kNsPerSecond + time.tv_nsec;
}

} // namespace

std::optional<FileStamp> fileStamp(const std::string& path)
{
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    FileStamp stamp;
    stamp.device = uint64_t(info.st_dev);
    stamp.inode = uint64_t(info.st_ino);
    stamp.size = int64_t(info.st_size);
    stamp.modifiedNs = nanoseconds(info.st_mtim);
    stamp.changedNs = nanoseconds(info.st_ctim);
    stamp.regularFile = S_ISREG(info.st_mode);
    // A clock set back makes every stamp look recent: the files are then read each time, as
    // they were before stamps.
    stamp.recent = nanoseconds(now) - std::max(stamp.modifiedNs, stamp.changedNs) < kSettledNs;
    return stamp;
}

} // namespace rampello
