/*
 * Reads, writes and steps through autopoint lists. LoadAutopointsFile checks that the file exists,
 * decodes the whole of it, then passes the text to LoadAutopoints. LoadAutopoints splits the text
 * into lines, skips short and comment lines, and parses the first three fields. It gathers entries
 * through AddAutopoint into a local list, which replaces the caller's only when it is not empty.
 * provideDefaultAutopoints writes autopointsFileText(builtInAutopoints()) into an empty folder so
 * that a later load finds a file. chooseAutopointsFile decides whether a picked file lies in that
 * folder before it is loaded by name.
 */
#include "correction/Autopoints.h"

#include "TextFile.h"
#include "TextRules.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace rampello {
namespace {

// Characters, not bytes: continuation bytes of UTF-8 are not counted.
size_t characterCount(std::string_view line)
{
    // Bytes of the form 10xxxxxx are continuation bytes. A line of five two-byte letters is 10
    // bytes but counts as 5.
    return size_t(std::count_if(line.begin(), line.end(),
                                [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool isBlankOrTab(char c)
{
    return c == ' ' || c == '\t';
}

// The fields of a trimmed line. The file format reduces every run of blanks and tabs to one
// separator and then splits at blanks and tabs, which is splitting at the runs.
std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> result;
    size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && isBlankOrTab(line[pos]))
            ++pos;
        const size_t start = pos;
        while (pos < line.size() && !isBlankOrTab(line[pos]))
            ++pos;
        // This guards the last pass, where only blanks remain and no field starts. Example: "128\t
        // 64  64" gives "128", "64" and "64".
        if (pos > start)
            result.push_back(line.substr(start, pos - start));
    }
    return result;
}

} // namespace

TAutoPoints builtInAutopoints()
{
    // The seven entries are multiples of 32, the next eight are odd multiples of 16 (16..240), and
    // the last sixteen are odd multiples of 8 (8..248). That makes 31 entries with no Point
    // repeated. The first entry's shoulders, 128 and 127, reach from 128 down to 0 and up to 255.
    TAutoPoints list{{128, 128, 127}, {64, 64, 64},  {192, 64, 64}, {32, 32, 32},
                     {96, 32, 32},    {160, 32, 32}, {224, 32, 32}};
    for (int32_t i = 0; i < 8; ++i)
        list.push_back({32 * i + 16, 16, 16});
    for (int32_t i = 0; i < 16; ++i)
        list.push_back({16 * i + 8, 8, 8});
    return list;
}

bool isCurvePoint(int32_t Point)
{
    return Point >= 0 && Point <= kLastCurvePoint;
}

bool AddAutopoint(TAutoPoints& AutoPoints, int32_t Point, int32_t Left, int32_t Right)
{
    // Refusing here keeps every Point in any list a valid curve index, whichever caller adds it.
    if (!isCurvePoint(Point))
        return false;
    AutoPoints.push_back({Point, Left, Right});
    return true;
}

int32_t GetCountAutopoint(const TAutoPoints& AutoPoints, bool NullAnd255)
{
    int32_t count = int32_t(AutoPoints.size());
    if (NullAnd255) {
        const auto has = [&](int32_t point) {
            return std::any_of(AutoPoints.begin(), AutoPoints.end(),
                               [point](const AutoPoint& entry) { return entry.Point == point; });
        };
        // Repeated Points each count. Example: the built-in list has 31 entries and neither 0 nor
        // 255, so with NullAnd255 the count is 33.
        count += (has(0) ? 0 : 1) + (has(kLastCurvePoint) ? 0 : 1);
    }
    return count;
}

AutopointsLoad LoadAutopoints(std::string_view text, TAutoPoints& AutoPoints)
{
    AutopointsLoad load;
    TAutoPoints read;
    int32_t lineNumber = 0;
    for (const std::string& rawLine : splitLines(text)) {
        // Every line is counted, including skipped ones, so a refused entry's number is its line
        // in the file.
        ++lineNumber;
        const std::string_view line = trim(rawLine);
        // The count is taken after trimming. "1 2 3" has exactly 5 characters and is read; "1 2"
        // is skipped.
        if (characterCount(line) < 5 || line.starts_with("//"))
            continue;
        const std::vector<std::string_view> parts = fields(line);
        if (parts.size() < 3)
            continue;
        const auto Point = parseInteger(parts[0]);
        const auto Left = parseInteger(parts[1]);
        const auto Right = parseInteger(parts[2]);
        // A line whose first three fields are not all integers is skipped silently; it is not
        // reported as refused.
        if (!Point || !Left || !Right)
            continue;
        // Refused lines are kept even when no line is taken. The result can then say
        // NotAutopointsFile and still list them.
        if (!AddAutopoint(read, *Point, *Left, *Right))
            load.refused.push_back({lineNumber, *Point});
    }
    if (read.empty())
        load.message = AutopointsMessage::NotAutopointsFile;
    else
        AutoPoints = std::move(read);
    return load;
}

AutopointsLoad LoadAutopointsFile(const std::string& folder, const std::string& name, TAutoPoints& AutoPoints,
                                  std::string& AutopointsFilename)
{
    const std::string path = folder + name;
    AutopointsLoad load;
    if (!fileExists(path)) {
        load.message = AutopointsMessage::FileNotFound;
        load.path = path;
        return load;
    }
    std::string text;
    try {
        text = decodeText(readFileBytes(path));
    } catch (const FileError&) {
        // The whole file is read before any line is used: a read error leaves the list as it was
        // rather than with a part of the file.
        load.message = AutopointsMessage::ReadError;
        load.path = path;
        return load;
    }
    // LoadAutopoints leaves the path empty, so it is filled in here for every outcome.
    load = LoadAutopoints(text, AutoPoints);
    load.path = path;
    if (load.taken())
        AutopointsFilename = name;
    return load;
}

std::string autopointsFileText(const TAutoPoints& AutoPoints)
{
    // The header lines begin with "//", and every entry line has at least 5 characters
    // ("0\t0\t0"). So LoadAutopoints reads a written list back unchanged.
    std::string text = "// Autopoints: one key point of the curves per line.\r\n"
                       "// Point (0..255), then the widths of its left and right shoulders, separated by "
                       "blanks or tabs.\r\n"
                       "// Lines beginning with // and lines shorter than 5 characters are skipped.\r\n";
    for (const AutoPoint& entry : AutoPoints) {
        text += std::to_string(entry.Point);
        text += '\t';
        text += std::to_string(entry.Left);
        text += '\t';
        text += std::to_string(entry.Right);
        text += "\r\n";
    }
    return text;
}

bool provideDefaultAutopoints(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // When exists() fails, it returns false and sets `error`. When is_empty() fails, `error` is
    // set as well. Both cases end in false below; a folder that simply does not exist goes on to
    // be created.
    if (fs::exists(folder, error) && !fs::is_empty(folder, error))
        return true;
    if (error)
        return false;
    try {
        fs::create_directories(folder);
        // The throwing overload of create_directories is used, so a failure to make the folder
        // also lands in the catch.
        writeFileAtomically(folder + kDefaultAutopointsFileName, autopointsFileText(builtInAutopoints()));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

AutopointsChoice chooseAutopointsFile(const std::string& folder, const std::string& pickedPath)
{
    namespace fs = std::filesystem;
    AutopointsChoice choice;
    const fs::path picked(pickedPath);
    choice.name = picked.filename().string();
    // pathShown is built from the autopoint folder even for a file picked elsewhere, so the
    // message names the file that would be used.
    choice.pathShown = folder + choice.name;
    fs::path autopointsFolder(folder);
    // A trailing '/' gives an empty filename. Taking the parent turns "/p/Autopoints/" into
    // "/p/Autopoints", which compares as a folder.
    if (!autopointsFolder.has_filename()) // "…/Autopoints/"
        autopointsFolder = autopointsFolder.parent_path();
    // Both sides resolved to absolute paths without links and "..", so that any spelling of the
    // autopoint folder counts as that folder.
    const auto resolved = [](const fs::path& path, bool& ok) {
        std::error_code error;
        fs::path result = fs::absolute(path, error);
        if (!error)
            result = fs::weakly_canonical(result, error);
        ok = ok && !error;
        return result;
    };
    // An empty picked name can never count as inside the folder.
    bool ok = !choice.name.empty();
    const fs::path pickedFolder =
        resolved(picked.parent_path().empty() ? fs::path(".") : picked.parent_path(), ok);
    autopointsFolder = resolved(autopointsFolder, ok);
    choice.inFolder = ok && pickedFolder == autopointsFolder;
    return choice;
}

int32_t steppedAutopoint(const TAutoPoints& AutoPoints, int32_t currentPoint, bool forward)
{
    const int32_t count = int32_t(AutoPoints.size());
    if (count == 0)
        return -1;
    const auto found =
        std::find_if(AutoPoints.begin(), AutoPoints.end(),
                     [currentPoint](const AutoPoint& entry) { return entry.Point == currentPoint; });
    // With repeated Points, find_if takes the first match, so stepping from such a Point always
    // starts from its first entry.
    if (found == AutoPoints.end())
        return 0;
    const int32_t index = int32_t(found - AutoPoints.begin());
    // Example: with 31 entries, forward from index 30 gives 0, and backward from 0 gives (0 + 31 −
    // 1) % 31 = 30.
    return forward ? (index + 1) % count : (index + count - 1) % count;
}

} // namespace rampello
