#pragma once
// Autopoints: the key points of a curve, each with its own left and right shoulder width. The
// correction tool steps through them and builds its smoothing splines through them.
//
// Autopoint files (".ap", ".txt" is accepted too) sit in the folder "Autopoints" of the program
// folder, one autopoint per line:
//   - each line is trimmed; lines shorter than 5 characters and lines beginning with "//" are skipped;
//   - the line is split at runs of blanks and tabs; when its first three fields are integers it
//     gives the autopoint (Point, Left, Right), and further fields are ignored; other lines are skipped;
//   - a Point outside the curve (0..255) is refused: the line adds nothing and is reported, so no
//     node of a spline or step of the tool can index outside the curves.

#include "Ramp.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rampello {

inline constexpr char kAutopointsFolder[] = "Autopoints/"; // inside the program folder
inline constexpr char kDefaultAutopointsFileName[] = "Default.ap";
inline constexpr int32_t kLastCurvePoint = kRampPoints - 1;

struct AutoPoint
{
    int32_t Point = 0; // curve index, 0..255
    int32_t Left = 0;  // shoulder widths set together with the point
    int32_t Right = 0;

    bool operator==(const AutoPoint&) const = default;
};

// In file order, not sorted.
using TAutoPoints = std::vector<AutoPoint>;

// The list a tool window starts with, before its file is read: 31 entries, none at 0 or 255.
TAutoPoints builtInAutopoints();

// Whether `Point` indexes a curve point (0..255).
bool isCurvePoint(int32_t Point);

// Appends one entry. An entry whose Point lies outside the curve is refused (false).
bool AddAutopoint(TAutoPoints& AutoPoints, int32_t Point, int32_t Left, int32_t Right);

// The number of autopoints; with NullAnd255, plus one when no entry has Point 0 and plus one
// when none has Point 255: the number of nodes a spline through them uses.
int32_t GetCountAutopoint(const TAutoPoints& AutoPoints, bool NullAnd255);

// What a load tells the user. The window words them:
//   FileNotFound:      "Файл автоточек не найден: " + path
//   NotAutopointsFile: "Это не файл с автоточками: " + CR LF CR LF + path in double quotes
//   ReadError:         "Ошибка чтения данных из файла автоточек" + CR LF CR LF + path in double quotes
enum class AutopointsMessage
{
    None,
    FileNotFound,
    NotAutopointsFile,
    ReadError,
};

// A line whose Point lies outside the curve; it added nothing.
struct RefusedAutopoint
{
    int32_t line = 0; // 1-based line number in the file
    int32_t Point = 0;

    bool operator==(const RefusedAutopoint&) const = default;
};

struct AutopointsLoad
{
    AutopointsMessage message = AutopointsMessage::None;
    std::string path;                      // the file the message names
    std::vector<RefusedAutopoint> refused; // shown to the user too, also when the file was taken

    // The list was replaced by the file's.
    bool taken() const { return message == AutopointsMessage::None; }
};

// Reads the autopoints of a file's decoded text into `AutoPoints`. When the text holds none,
// the result says NotAutopointsFile (without a path) and `AutoPoints` stays as it was.
AutopointsLoad LoadAutopoints(std::string_view text, TAutoPoints& AutoPoints);

// Reads the file `name` of the autopoint folder `folder` (ending with '/') into `AutoPoints`
// and, when it is taken, sets `AutopointsFilename` to `name`. A missing, unreadable or empty
// file leaves both as they were and says so, naming the path.
AutopointsLoad LoadAutopointsFile(const std::string& folder, const std::string& name, TAutoPoints& AutoPoints,
                                  std::string& AutopointsFilename);

// The text of an autopoint file holding `AutoPoints` (CR LF lines, fields separated by tabs, a
// short comment first): for the built-in list, what the program folder's Default.ap holds.
std::string autopointsFileText(const TAutoPoints& AutoPoints);

// A program folder whose autopoint folder `folder` holds no file at all (a fresh folder, or one
// emptied) gets the built-in list as Default.ap, as an installation has it, so the window opens
// without a message. A folder with any file in it is left alone. False when the file could not
// be written (a read-only program folder); the load then reports the missing file.
bool provideDefaultAutopoints(const std::string& folder);

// The file picked in the "Автоточки" dialog. Only files of the autopoint folder are used: the
// name of the picked file is returned for LoadAutopointsFile, or nothing when the file lies in
// another folder (the window then reports FileNotFound for folder + the picked file's name, so a
// file of the same name in the autopoint folder is never loaded in its place).
struct AutopointsChoice
{
    bool inFolder = false;
    std::string name;      // file name without folder
    std::string pathShown; // folder + name: the path a FileNotFound message names
};
AutopointsChoice chooseAutopointsFile(const std::string& folder, const std::string& pickedPath);

// Autopoint stepping: the index of the autopoint to go to from `currentPoint`. The autopoint
// whose Point equals currentPoint is looked up in list order; forward goes to the next one
// (after the last: the first), backward to the previous one (before the first: the last). When
// currentPoint is no autopoint, both directions go to the first. -1 for an empty list.
int32_t steppedAutopoint(const TAutoPoints& AutoPoints, int32_t currentPoint, bool forward);

} // namespace rampello
