#pragma once
// Curve files: a LUT of 256 points per channel as text.
//
//   ".crv3", ".txt"  video-card line, monitor line, empty line, column headings, then 256 lines
//                    "point TAB red TAB green TAB blue"
//   ".crv1"          one file per channel ("name_r_.crv1", "name_g_.crv1", "name_b_.crv1"):
//                    "Data_Type: curv", "Count: 256", then 256 lines "point TAB value"
//
// Every line that does not look like a data line is skipped, so headers need no markers. The
// readers differ in what they accept; all of them throw on failure, with a message for the user,
// and keep the points read before the failure.

#include "Ramp.h"

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rampello {

// A data line that breaks the rules of its reader.
class CurveFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A one-channel read whose channel the user did not choose.
class NoChannelChosenError : public CurveFormatError
{
public:
    NoChannelChosenError() : CurveFormatError("no colour channel was chosen for a one-channel file") {}
};

struct CurveDataLine
{
    int32_t point;                   // the leading integer; its range is the reader's business
    std::vector<std::string> fields; // field 0 is the point's text; the rest are the values
};

// The line rules every reader shares: TABs become spaces, the line is trimmed, and it is a data
// line only when the text before its first space is an integer. Nothing for any other line.
std::optional<CurveDataLine> parseCurveLine(std::string_view line);

// Rampello's and the console loader's reader: points 0..255 (others skipped), red, green and blue
// in fields 1..3 stored as their low 16 bits, further fields ignored.
void readCurveIntoRamp(const std::string& path, tramparray& ramp);

// The overseer's reader: a leading integer outside 0..255 fails, values must lie in 0..65535.
void readCurveStrict(const std::string& path, tramparray& ramp);

// The main window's reader. A two-field line goes into one channel: `kanal` (0 none, 1 red,
// 2 green, 3 blue) is asked once per read through `chooseChannel` when still 0, and a refusal
// fails with NoChannelChosenError. Three fields fail. The brightness of each point read is
// recomputed with the fixed weights.
void readCurveIntoTable(const std::string& path, tramparray& ramp, tramparrayX& brightness, int& kanal,
                        const std::function<int()>& chooseChannel);

enum class CurveFileKind
{
    Crv3 = 1,
    Crv1 = 2,
    Txt = 3
}; // in the order of the save dialog's filters

// The texts of the main window's table as they will be written.
struct CurveTableText
{
    std::string videocard;
    std::string monitor;
    std::array<std::string, 3> headings;          // red, green, blue column headings
    std::vector<std::array<std::string, 3>> rows; // point i in rows[i]
};

std::string_view curveFileExtension(CurveFileKind kind); // ".crv3", ".crv1", ".txt"
// The extension of a file name (".crv3"), empty when it has none.
std::string fileExtension(const std::string& name);
// The name with its extension replaced by (or extended with) `extension`.
std::string changeFileExtension(const std::string& name, std::string_view extension);

struct CurveSaveTarget
{
    CurveFileKind kind;
    std::string path;
};

// Which kind of file a confirmed save dialog writes, and under which name. An extension of the
// three kinds (letter case counts) decides; another extension leaves the filter to decide and
// the name as it is; without an extension the filter's extension is appended.
CurveSaveTarget resolveCurveSaveTarget(const std::string& chosenName, CurveFileKind filter);

// The three files of a one-channel save of `path`: name without extension + "_r_" / "_g_" /
// "_b_" + extension.
std::array<std::string, 3> crv1FileNames(const std::string& path);

std::string crv3FileText(const CurveTableText& table);
std::string crv1FileText(const CurveTableText& table, Channel channel);

// Writes the kind of file the target names, replacing existing files. Returns the name the save
// dialog shows afterwards: the target, or the blue file of a one-channel save.
std::string writeCurveFile(const CurveSaveTarget& target, const CurveTableText& table);

} // namespace rampello
