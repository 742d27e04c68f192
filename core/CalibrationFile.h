#pragma once
// Calibrations kept by colour-managed desktops and tools, as LUTs:
//
//   ".icc", ".icm"  a display profile's calibration tag ("vcgt"): a table of any entry count,
//                   8 or 16 bits, one curve or three, resampled to 256 points; or the formula
//                   kind (gamma, minimum, maximum per channel), evaluated
//   ".cal"          CGATS text with the columns RGB_I RGB_R RGB_G RGB_B (values 0..1), as
//                   ArgyllCMS writes and loads it
//
// Both are outside input: anything that breaks their rules is refused as a whole with a
// CalibrationFormatError (the ramp is left as it was), never read in part.

#include "CurveFile.h"
#include "Ramp.h"

#include <string>
#include <string_view>

namespace rampello {

class CalibrationFormatError : public CurveFormatError
{
public:
    using CurveFormatError::CurveFormatError;
};

// A sound display profile that holds no calibration tag.
class NoCalibrationTagError : public CalibrationFormatError
{
public:
    NoCalibrationTagError() : CalibrationFormatError("the profile holds no calibration (vcgt) tag") {}
};

enum class LutFileKind
{
    Curve,      // ".crv3", ".txt" and anything else: the curve file readers
    IccProfile, // ".icc", ".icm"
    ArgyllCal   // ".cal"
};

// By the extension, letter case aside.
LutFileKind lutFileKind(const std::string& path);

// The ramp of a profile's calibration tag. Throws CalibrationFormatError (NoCalibrationTagError
// for a profile without the tag).
tramparray parseVcgtProfile(std::string_view bytes);
tramparray readVcgtProfile(const std::string& path); // and FileError

// The ramp of a ".cal" text: its first table, rows sorted by RGB_I from 0 to 1, interpolated
// linearly at i/255.
tramparray parseCalText(std::string_view text);
tramparray readCalFile(const std::string& path); // and FileError

// A ".cal" file of 256 rows holding `ramp` exactly (each value reads back as itself).
// `created` goes into the CREATED keyword.
std::string calFileText(const tramparray& ramp, const std::string& created);
void writeCalFile(const std::string& path, const tramparray& ramp, const std::string& created);

// Reads a profile's calibration or a ".cal" file into `ramp` as a whole; false for a curve file,
// which is left to the curve readers.
bool readCalibrationIntoRamp(const std::string& path, tramparray& ramp);

} // namespace rampello
