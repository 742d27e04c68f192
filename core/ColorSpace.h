#pragma once
// Colour-space files (".csp" in the folder "ColorSpaces" of the program folder): a caption, a
// description, the white and black points, the primaries and a table of 256 reference values.
// The list of them starts with the user entry "Пользовательское"; the brightness weights of a
// monitor are the Y values of the primaries of its colour space.
//
// A file is read line by line; each line is trimmed and then is a key line when it starts with
// one of the keys ("CAPTION:", "HINT:", "G128:", ...; letter case counts), a table row
// "N In Out Gamma" when it starts with a digit, and ignored otherwise. Numbers use "." as the
// decimal separator.

#include "VisCalVal.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rampello {

inline constexpr char kUserColorSpaceCaption[] = "Пользовательское";
inline constexpr char kColorSpacesFolder[] = "ColorSpaces/"; // inside the program folder
inline constexpr char kDefaultColorSpaceFileName[] = "Adobe_RGB.csp";

struct TColorSpace
{
    std::string FileName; // without folder
    std::string Caption;  // entry text of the colour-space boxes; stored as a monitor's colour-space name
    std::string Hint;     // HTML description, one "<br>" after each "HINT:" line
    double WtPt_X = 0, WtPt_Y = 0, WtPt_Z = 0; // white point
    double BkPt_X = 0, BkPt_Y = 0, BkPt_Z = 0; // black point
    std::string TWP;                           // white point description
    float G128 = 0;                            // nominal gamma (at point 128)
    double rXYZ_X = 0, rXYZ_Y = 0, rXYZ_Z = 0; // primaries
    double gXYZ_X = 0, gXYZ_Y = 0, gXYZ_Z = 0;
    double bXYZ_X = 0, bXYZ_Y = 0, bXYZ_Z = 0;
    double rTRC = 0, gTRC = 0, bTRC = 0;  // channel gammas
    std::array<int32_t, 256> GraphIn{};   // reference "In" curve, 16-bit LUT units
    std::array<int32_t, 256> GraphOut{};  // reference "Out" curve
    std::array<double, 256> GraphGamma{}; // gamma per point
    int32_t MaxDin = 0;                   // largest excess of GraphIn over the identity curve, at least 0
    int32_t MaxDout = 0; // largest shortfall of GraphOut below the identity curve, at least 0
};

// Entry 0 is the user entry; the files follow in name order.
using TColorSpacesArr = std::vector<TColorSpace>;

// A line that breaks the format of a colour-space file. The windows word it from its path and
// line; what() is a plain description for logs.
class ColorSpaceFormatError : public std::runtime_error
{
public:
    ColorSpaceFormatError(const std::string& path, std::string_view line)
        : std::runtime_error("format error in the colour-space file \"" + path + "\": " + std::string(line)),
          m_path(path), m_line(line)
    {
    }
    const std::string& path() const { return m_path; }
    const std::string& line() const { return m_line; }

private:
    std::string m_path;
    std::string m_line;
};

// Reads one colour-space file; `folder` ends with '/'. Throws ColorSpaceFormatError for a value
// that is not a number or a table row with a missing field, FileError when it cannot be read.
TColorSpace readColorSpaceFile(const std::string& folder, const std::string& FileName);

// A problem of the list to show to the user.
struct ColorSpaceProblem
{
    enum class Kind
    {
        FormatError,       // a line breaks the format: path, detail = the line
        DefaultNotCreated, // the folder holds no file and the default could not be written: path
        Unreadable         // the file cannot be read: path, detail = the reason
    };
    Kind kind;
    std::string path;
    std::string detail;

    bool operator==(const ColorSpaceProblem&) const = default;
};

struct ColorSpacesLoad
{
    TColorSpacesArr ColorSpacesArr;
    std::vector<ColorSpaceProblem> problems; // to show to the user, in order
    std::vector<std::string> errorLog;       // entries for the error log
};

// Rebuilds the list from programFolder + "ColorSpaces/" (programFolder ends with '/'). When the
// folder holds no ".csp" file, the default "Adobe_RGB.csp" is written there first. A file that
// cannot be read or breaks the format is left out of the list, with a message.
ColorSpacesLoad LoadColorSpaces(const std::string& programFolder);

// Writes the program's resource `Resource` unchanged to Path + FileName, creating the folder when
// missing. On failure nothing is left at the target, `error` gets the reason and the result is false.
bool ExtractToFile(std::string_view Resource, const std::string& Path, const std::string& FileName,
                   std::string& error);

// The program's default colour-space file, "Adobe RGB (1998)".
std::string_view defaultColorSpaceResource();

// The brightness weight of channel C ('R', 'G' or 'B'): the Y value of that primary of the
// monitor's colour space (list entries from 1 on, caption equal to ColorSpaceName), else the
// monitor's own k_Red, k_Green or k_Blue. Any other letter gives 0.
double GetkRGB(char C, const TVisCalVal& VisCalVal, const TColorSpacesArr& ColorSpacesArr);

} // namespace rampello
