/*
 * Reads colour-space files into TColorSpace records and builds the list the program offers.
 * LoadColorSpaces lists the ".csp" files, writes the default file through ExtractToFile when there
 * are none, and passes each name to readColorSpaceFile. That function feeds every trimmed line to
 * applyLine, which fills one record in place, and then derives MaxDin and MaxDout from the
 * finished table. GetkRGB later finds a monitor's colour space in the built list by its caption.
 */
#include "ColorSpace.h"

#include "CurveFile.h"
#include "TextFile.h"
#include "TextRules.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

namespace rampello {
namespace {

// Pairs each numeric key with the double field it fills, through a member pointer, so that one
// loop in applyLine handles all eighteen keys. The keys are matched as line prefixes in this
// order, and the first match wins.
constexpr std::pair<std::string_view, double TColorSpace::*> kNumberKeys[] = {
    {"WtPt_X:", &TColorSpace::WtPt_X}, {"WtPt_Y:", &TColorSpace::WtPt_Y}, {"WtPt_Z:", &TColorSpace::WtPt_Z},
    {"BkPt_X:", &TColorSpace::BkPt_X}, {"BkPt_Y:", &TColorSpace::BkPt_Y}, {"BkPt_Z:", &TColorSpace::BkPt_Z},
    {"rXYZ_X:", &TColorSpace::rXYZ_X}, {"rXYZ_Y:", &TColorSpace::rXYZ_Y}, {"rXYZ_Z:", &TColorSpace::rXYZ_Z},
    {"gXYZ_X:", &TColorSpace::gXYZ_X}, {"gXYZ_Y:", &TColorSpace::gXYZ_Y}, {"gXYZ_Z:", &TColorSpace::gXYZ_Z},
    {"bXYZ_X:", &TColorSpace::bXYZ_X}, {"bXYZ_Y:", &TColorSpace::bXYZ_Y}, {"bXYZ_Z:", &TColorSpace::bXYZ_Z},
    {"rTRC:", &TColorSpace::rTRC},     {"gTRC:", &TColorSpace::gTRC},     {"bTRC:", &TColorSpace::bTRC},
};

// Applies one line of a colour-space file to `space`. Returns false when the line breaks the format.
bool applyLine(TColorSpace& space, std::string_view line)
{
    // An empty string_view means the key is present with no value; nullopt means the line does not
    // start with the key.
    const auto valueAfter = [&](std::string_view key) -> std::optional<std::string_view> {
        if (!line.starts_with(key))
            return std::nullopt;
        return trim(line.substr(key.size()));
    };

    if (const auto value = valueAfter("CAPTION:")) {
        space.Caption = *value;
    } else if (const auto hint = valueAfter("HINT:")) {
        // The lines "HINT: a" and then "HINT:" give "a<br> <br>".
        space.Hint += hint->empty() ? std::string(" <br>") : std::string(*hint) + "<br>";
    } else if (const auto description = valueAfter("TWP:")) {
        space.TWP = *description;
    } else if (const auto gamma = valueAfter("G128:")) {
        if (gamma->empty())
            return true;
        const auto number = parseDecimal(*gamma);
        // A value beyond the float range is refused instead of being stored in the float field.
        if (!number || std::fabs(*number) > FLT_MAX) // G128 is single precision
            return false;
        space.G128 = float(*number);
    } else if (!line.empty() && line.front() >= '0' && line.front() <= '9') {
        // A table row: N, In, Out, Gamma.
        const auto row = parseCurveLine(line);
        // A line that starts with a digit but is not a data line, such as a lone "5", breaks the
        // format. "128 33000 32768 2.2" gives point 128 with four fields.
        if (!row)
            return false;
        // Points outside 0..255 are skipped before the field count is checked, so they never index
        // the 256-entry arrays.
        if (row->point < 0 || row->point > 255)
            return true;
        if (row->fields.size() < 4)
            return false;
        const auto in = parseInteger(row->fields[1]);
        const auto out = parseInteger(row->fields[2]);
        const auto pointGamma = parseDecimal(row->fields[3]);
        if (!in || !out || !pointGamma)
            return false;
        const auto point = size_t(row->point);
        space.GraphIn[point] = *in;
        space.GraphOut[point] = *out;
        space.GraphGamma[point] = *pointGamma;
    } else {
        // A line that matches none of the keys reaches the final return true and is ignored.
        for (const auto& [key, field] : kNumberKeys) {
            if (const auto text = valueAfter(key)) {
                if (text->empty())
                    return true;
                const auto number = parseDecimal(*text);
                if (!number)
                    return false;
                space.*field = *number;
                return true;
            }
        }
    }
    return true;
}

int32_t clampedToInt32(int64_t value)
{
    return int32_t(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

} // namespace

TColorSpace readColorSpaceFile(const std::string& folder, const std::string& FileName)
{
    TColorSpace space;
    space.FileName = FileName;
    for (const std::string& text : readTextLines(folder + FileName)) {
        const std::string_view line = trim(text);
        // The first bad line ends the read and reports the path and the trimmed line, so no
        // half-filled record is returned.
        if (!applyLine(space, line))
            throw ColorSpaceFormatError(folder + FileName, line);
    }
    int64_t maxDin = 0;
    int64_t maxDout = 0;
    // GraphIn[128] = 33000 adds 33000 − 32768 = 232 as a candidate for MaxDin. The int64_t
    // arithmetic holds 256 * 255 minus a GraphOut near the int32 minimum, and clampedToInt32 caps
    // that result. Both maxima start at 0, so only the upper bound needs a clamp.
    for (int i = 0; i < 256; ++i) {
        maxDin = std::max(maxDin, int64_t(space.GraphIn[size_t(i)]) - 256 * i);
        maxDout = std::max(maxDout, 256 * i - int64_t(space.GraphOut[size_t(i)]));
    }
    space.MaxDin = clampedToInt32(maxDin);
    space.MaxDout = clampedToInt32(maxDout);
    return space;
}

ColorSpacesLoad LoadColorSpaces(const std::string& programFolder)
{
    ColorSpacesLoad load;
    const std::string folder = programFolder + kColorSpacesFolder;
    std::vector<std::string> files = filesWithExtension(folder, ".csp");
    // The default file is written only when the folder holds no ".csp" file. A failed write goes
    // to the error log, and the folder is listed again so that a written default is loaded like
    // any other file.
    if (files.empty()) {
        std::string error;
        if (!ExtractToFile(defaultColorSpaceResource(), folder, kDefaultColorSpaceFileName, error))
            load.errorLog.push_back(error);
        files = filesWithExtension(folder, ".csp");
        if (files.empty())
            load.problems.push_back(
                {ColorSpaceProblem::Kind::DefaultNotCreated, folder + kDefaultColorSpaceFileName, {}});
    }

    // The user entry is pushed first, so it is entry 0, which GetkRGB skips.
    TColorSpace user;
    user.Caption = kUserColorSpaceCaption;
    load.ColorSpacesArr.push_back(user);
    // A file that fails is left out: its half-read entry would show a profile the user was told
    // was not loaded, and its values would leak into the next file's entry.
    for (const std::string& name : files) {
        // ColorSpaceFormatError is caught before std::exception, its base, so that a format error
        // keeps its own kind.
        try {
            load.ColorSpacesArr.push_back(readColorSpaceFile(folder, name));
        } catch (const ColorSpaceFormatError& error) {
            load.problems.push_back({ColorSpaceProblem::Kind::FormatError, error.path(), error.line()});
        } catch (const std::exception& error) {
            load.problems.push_back({ColorSpaceProblem::Kind::Unreadable, folder + name, error.what()});
        }
    }
    return load;
}

bool ExtractToFile(std::string_view Resource, const std::string& Path, const std::string& FileName,
                   std::string& error)
{
    // "ColorSpaces" becomes "ColorSpaces/". An empty Path stays empty, so the file name is used as
    // given.
    const std::string folder = Path.empty() || Path.ends_with('/') ? Path : Path + "/";
    try {
        createFolders(folder);
        writeFileAtomically(folder + FileName, Resource);
        return true;
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
}

double GetkRGB(char C, const TVisCalVal& VisCalVal, const TColorSpacesArr& ColorSpacesArr)
{
    // The search starts at entry 1, which skips the user entry. min(1, size) keeps the start at
    // begin for an empty list; the search then finds nothing, and the monitor's own weights are
    // used.
    const auto found =
        std::find_if(ColorSpacesArr.begin() + std::min<std::ptrdiff_t>(1, std::ssize(ColorSpacesArr)),
                     ColorSpacesArr.end(),
                     [&](const TColorSpace& space) { return space.Caption == VisCalVal.ColorSpaceName; });
    const bool fromColorSpace = found != ColorSpacesArr.end();
    switch (C) {
    case 'R':
        return fromColorSpace ? found->rXYZ_Y : VisCalVal.k_Red;
    case 'G':
        return fromColorSpace ? found->gXYZ_Y : VisCalVal.k_Green;
    case 'B':
        return fromColorSpace ? found->bXYZ_Y : VisCalVal.k_Blue;
    default:
        return 0;
    }
}

} // namespace rampello
