#pragma once
// Reading and writing the program's text files.
//
// Readers accept LF or CR LF line ends and UTF-8 or Windows-1251 text (UTF-8 when the bytes are
// valid UTF-8), so files made on Windows keep their captions. Writers replace the whole file
// atomically: the text goes to a temporary file in the same folder, which is then renamed over
// the target, so a crash or a full disk never leaves a torn file.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rampello {

// A file that cannot be read or written; the message names the file and the reason.
class FileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Files larger than this are refused rather than read into memory.
constexpr size_t kMaxTextFileSize = 64u << 20;

// The raw bytes of a file. Throws FileError when it is missing, a folder, unreadable or too large.
std::string readFileBytes(const std::string& path);
// The first `limit` bytes of a regular file of any size (all of it when it is shorter), for a
// reader that needs only a file's beginning. Throws FileError as readFileBytes does.
std::string readFileStart(const std::string& path, size_t limit);

bool isValidUtf8(std::string_view bytes);
std::string windows1251ToUtf8(std::string_view bytes);
// UTF-8 when the bytes are valid UTF-8 (a byte-order mark is dropped), else Windows-1251.
std::string decodeText(std::string_view bytes);

// Lines of a text: split at LF, one trailing CR removed from each. A final line end gives no
// extra empty line.
std::vector<std::string> splitLines(std::string_view text);

// The decoded lines of a text file. Throws FileError.
std::vector<std::string> readTextLines(const std::string& path);

// Replaces `path` with `content` atomically. A symbolic link stays: its target is replaced, in
// the target's folder. The new file keeps the permissions of the one it replaces, and the rename
// is synced to the folder. Throws FileError naming the file when it fails; the previous file is
// then left as it was.
void writeFileAtomically(const std::string& path, std::string_view content);

// Creates the folder together with its missing parents. Throws FileError "Unable to create
// directory <path>" with the reason.
void createFolders(const std::string& path);

// The names of the regular files (or links to them) in `folder` whose names end with
// `extension` (".csp"), letter case of ASCII letters aside, in byte order of the names. Nothing
// when the folder cannot be listed.
std::vector<std::string> filesWithExtension(const std::string& folder, std::string_view extension);

bool fileExists(const std::string& path); // a regular file (or a link to one)
bool directoryExists(const std::string& path);

} // namespace rampello
