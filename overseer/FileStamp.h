#pragma once
// What tells a file's versions apart without reading it: device, inode, size, modification and
// change times. The overseer reads its start-up entry and curve files again only when the stamp
// changed.

#include <cstdint>
#include <optional>
#include <string>

namespace rampello {

struct FileStamp
{
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    int64_t changedNs = 0;
    // The file was last changed so shortly before the stamp was taken that a write in the same
    // tick of the file system's clock could still follow unseen: such a stamp is not trusted.
    bool recent = false;
    bool regularFile = false; // not a folder or a device

    bool operator==(const FileStamp& other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               modifiedNs == other.modifiedNs && changedNs == other.changedNs;
    }
};

// The stamp of the file `path` names (links followed); nothing when it cannot be looked at.
std::optional<FileStamp> fileStamp(const std::string& path);

// Whether a file read when it had `before` is still the same file now, with `now`.
inline bool unchangedSince(const std::optional<FileStamp>& before, const std::optional<FileStamp>& now)
{
    return before && now && !before->recent && *before == *now;
}

} // namespace rampello
