#include "TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace rampello {
namespace {

std::string systemReason()
{
    return std::strerror(errno);
}

// Closes a file descriptor when it leaves scope.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now, reporting whether the close succeeded (it can report a delayed write error).
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Windows-1251 code points of the bytes 0x80..0xBF; 0xC0..0xFF are А..я in order.
constexpr char16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

} // namespace

namespace {

// The bytes of a regular file; with `limit`, only its first `limit` bytes, whatever its size.
std::string readBytes(const std::string& path, std::optional<size_t> limit)
{
    // Without O_NONBLOCK, opening a named pipe would wait for a writer: a hang, not an error.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        throw FileError("Cannot open file \"" + path + "\": " + systemReason());
    struct stat info
    {
    };
    if (::fstat(fd.get(), &info) != 0)
        throw FileError("Cannot read file \"" + path + "\": " + systemReason());
    if (S_ISDIR(info.st_mode))
        throw FileError("Cannot read file \"" + path + "\": it is a folder");
    if (!S_ISREG(info.st_mode))
        throw FileError("Cannot read file \"" + path + "\": it is not a regular file");
    if (!limit && info.st_size > off_t(kMaxTextFileSize))
        throw FileError("Cannot read file \"" + path + "\": it is too large");

    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw FileError("Cannot read file \"" + path + "\": " + systemReason());
        }
        if (got == 0)
            break;
        if (limit && bytes.size() + size_t(got) >= *limit) {
            bytes.append(buffer, *limit - bytes.size());
            break;
        }
        // Files of /proc and the like report no size and can grow; the check above does not see them.
        if (bytes.size() + size_t(got) > kMaxTextFileSize)
            throw FileError("Cannot read file \"" + path + "\": it is too large");
        bytes.append(buffer, size_t(got));
    }
    return bytes;
}

} // namespace

std::string readFileBytes(const std::string& path)
{
    return readBytes(path, std::nullopt);
}

std::string readFileStart(const std::string& path, size_t limit)
{
    return readBytes(path, limit);
}

bool isValidUtf8(std::string_view bytes)
{
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        size_t length = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > bytes.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
        static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kSmallest[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

std::string windows1251ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            out += c;
        else if (byte < 0xC0)
            appendUtf8(out, kCp1251High[byte - 0x80]);
        else
            appendUtf8(out, char32_t(0x0410 + (byte - 0xC0)));
    }
    return out;
}

std::string decodeText(std::string_view bytes)
{
    if (isValidUtf8(bytes)) {
        // Every leading byte order mark goes (an editor may have added one to a file that had
        // one): a mark left in the text would be dropped by the next read, so a read, save and
        // read would not give the same text.
        while (bytes.starts_with("\xEF\xBB\xBF"))
            bytes.remove_prefix(3);
        return std::string(bytes);
    }
    return windows1251ToUtf8(bytes);
}

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = last ? text.size() : end + 1;
    }
    return lines;
}

std::vector<std::string> readTextLines(const std::string& path)
{
    return splitLines(decodeText(readFileBytes(path)));
}

namespace {

// The file a write of `path` replaces: a symbolic link is followed to its target (relative
// targets count from the link's folder), so that a user whose dotfiles are links keeps them.
std::string writeTarget(const std::string& path)
{
    std::string target = path;
    for (int hop = 0; hop < 40; ++hop) { // the kernel's own limit of links in a row
        struct stat info
        {
        };
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return target;
        std::string link(size_t(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0 || size_t(length) >= link.size())
            return target; // the rename will say what is wrong with it
        link.resize(size_t(length));
        if (link.starts_with('/')) {
            target = link;
        } else {
            const auto slash = target.rfind('/');
            target = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + link;
        }
    }
    return target;
}

// Creates a new file of a fresh name beginning with `prefix`, with `mode` (the process's umask
// applies as to any new file). Returns the descriptor, or -1 with errno set.
int createUniqueFile(const std::string& prefix, mode_t mode, std::string& name)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix;
        for (int i = 0; i < 8; ++i)
            name += kLetters[random() % (sizeof kLetters - 1)];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Makes a rename in `folder` durable.
void syncFolder(const std::string& folder)
{
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get()); // a file system that cannot sync folders has done what it can
}

} // namespace

void writeFileAtomically(const std::string& path, std::string_view content)
{
    const std::string target = writeTarget(path);
    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "./" : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    const auto fail = [&](const std::string& reason) {
        throw FileError("Cannot write file \"" + path + "\": " + reason);
    };

    // The replacement keeps the permissions of the file it replaces; a new file gets the usual
    // 0666 less the umask, which the kernel applies.
    struct stat existing
    {
    };
    const bool replacing = ::stat(target.c_str(), &existing) == 0;
    const mode_t mode = replacing ? (existing.st_mode & 07777) : 0666;
    std::string temporary;
    FileDescriptor fd(createUniqueFile(folder + "." + name + ".", mode, temporary));
    if (fd.get() < 0)
        fail(systemReason());
    // The temporary name is ours until the rename; remove it on every failure.
    struct RemoveUnlessCommitted
    {
        const std::string& file;
        bool committed = false;
        ~RemoveUnlessCommitted()
        {
            if (!committed)
                ::unlink(file.c_str());
        }
    } cleanup{temporary};
    // The umask may have taken bits the replaced file had.
    if (replacing)
        ::fchmod(fd.get(), mode);

    size_t written = 0;
    while (written < content.size()) {
        const ssize_t put = ::write(fd.get(), content.data() + written, content.size() - written);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            fail(systemReason());
        }
        written += size_t(put);
    }
    if (::fsync(fd.get()) != 0 || !fd.close())
        fail(systemReason());
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        fail(systemReason());
    cleanup.committed = true;
    syncFolder(folder);
}

void createFolders(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories reports no error for a path that exists as a file; the check below does.
    if (error || !directoryExists(path))
        throw FileError("Unable to create directory " + path + ": " +
                        (error ? error.message() : std::string("a file of that name is in the way")));
}

std::vector<std::string> filesWithExtension(const std::string& folder, std::string_view extension)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    const auto hasExtension = [&](const std::string& name) {
        return name.size() >= extension.size() &&
               std::equal(extension.begin(), extension.end(), name.end() - std::ptrdiff_t(extension.size()),
                          [&](char a, char b) { return lower(a) == lower(b); });
    };
    const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        if (hasExtension(name) && fileExists(prefix + name))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool fileExists(const std::string& path)
{
    struct stat info
    {
    };
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool directoryExists(const std::string& path)
{
    struct stat info
    {
    };
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace rampello
